/*
 * Builds the updater, connector and save manager on a test platform, so that a test can run them
 * again on the same storage, release network replies and inspect stored files. start() must come
 * before http(), saves() and game(), which go through the context it creates; network(), stored()
 * and storedPath() need only the platform. Prompts are recorded instead of shown, in one object
 * shared by all runs of a device.
 */
#pragma once

#include <gtest/gtest.h>

#include "context/Config.h"
#include "data/DataPrompts.h"
#include "data/net/ContentUpdater.h"
#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "support/BareContext.h"
#include "support/EventRecorder.h"
#include "support/TestPlatform.h"

namespace test {

// Notes each prompt by name and keeps the callback of the latest one that has any, so a test can
// respond by calling answer. The no-connection prompt has none and leaves an earlier callback in
// place.
class RecordedPrompts final : public skv::DataPrompts {
public:
    void showNoConnection() override { shown.emplace_back("no connection"); }
    void showContentError(std::function<void()> onContinue) override { show("content error", std::move(onContinue)); }
    void showUpdate(const std::string& version, const std::vector<std::string>&,
                    std::function<void()> onClosed) override {
        show("update " + version, std::move(onClosed));
    }

    std::vector<std::string> shown;
    std::function<void()> answer;

private:
    void show(std::string name, std::function<void()> onAnswer) {
        shown.push_back(std::move(name));
        answer = std::move(onAnswer);
    }
};

// One device that runs the data layer and nothing above it.
class Device {
public:
    explicit Device(const std::string& id = "device-a") : platform({}, {.uid = id}) {}

    // A fresh run on the same storage.
    void start() {
        // Held by its concrete type because load() belongs to Services, while the rest of the
        // device uses the interface.
        const auto running = skv::makeRef<Services>(platform, prompts);
        context = running;
        running->load({.onNewGame = [this] { ++newGames; }});
        // Comes last because the device id is read from the player state, which load() sets.
        http().startServerCommunication(*context->getConfigParam(skv::Config::SERVER_ADDRESS), game().deviceId);
    }

    // Enough turns for any chain of requests.
    void settle() {
        // A fixed number of turns ends even if tasks keep posting others, but a longer chain of
        // requests would need more than eight.
        for (int i = 0; i < 8; ++i) platform.turn();
    }

    skv::HttpConnector& http() const { return context->http(); }
    skv::SaveManager& saves() const { return context->saveManager(); }
    skv::PlayerState& game() const { return context->playerState(); }
    TestHttp& network() const { return platform.testHttp(); }
    std::optional<std::string> stored(std::string_view name) const {
        return platform.files->read(platform::Folder::STORAGE, name);
    }
    std::string storedPath(std::string_view name) const {
        return *platform.files->path(platform::Folder::STORAGE, name);
    }

    // Declared before the context, so that it is destroyed after the services that use it.
    TestPlatform platform;
    skv::Ref<RecordedPrompts> prompts = skv::makeRef<RecordedPrompts>();
    skv::Ref<skv::IContext> context;
    int newGames = 0;

private:
    // The services receive this context while it is still being built, so a constructor can reach
    // only those made before it.
    struct Services final : BareContext {
        Services(platform::Platform& platform, const skv::Ref<skv::DataPrompts>& prompts) : BareContext(platform) {
            _contentUpdater = skv::makeRef<skv::ContentUpdater>(*this, prompts);
            _httpConnector = skv::makeRef<skv::HttpConnector>(*this, prompts);
            _saveManager = skv::makeRef<skv::SaveManager>(*this);
        }
        // The player state is what the save manager returns, so it is not set until the load has
        // finished.
        void load(const skv::SaveManager::LoadListener& listener) { _playerState = _saveManager->load(listener); }
    };
};

}  // namespace test
