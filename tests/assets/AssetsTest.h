/*
 * Gives each test a temporary asset folder, with real directories and links to the built files,
 * and a context that reads from it. Tests change the folder through putPng and putAsset, which
 * replace a link and leave the built file alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "events/SkelEvents.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "ui/SkelSprite.h"

namespace test {

// A context on a copy of the built assets, which a test may add to or spoil. Nothing runs until the test steps it.
class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(assetsFolder())) {
            const fs::path copy = assets.path() / entry.path().lexically_relative(assetsFolder());
            if (entry.is_directory()) {
                // The iterator visits a directory before its contents, so the parent exists when a
                // link is made in it.
                fs::create_directory(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        *platform.files = platform::Files(assets.path(), storage.path());
        // Made only after the platform's files point at the copy.
        context = vantor::makeRef<TestContext>(platform);
    }
    // Runs before the members go, so the engine still has its platform and folders while it shuts
    // down.
    ~AssetsTest() override { context->engine().destroy(); }

    void removeAsset(const std::string& name) { std::filesystem::remove(assets.path() + "/" + name); }
    void putAsset(const std::string& name, std::string_view bytes) {
        // Writing through the link would overwrite the built asset itself. Removing a name that
        // doesn't exist does nothing, so new files work too.
        removeAsset(name);
        writeFile(assets.path() + "/" + name, bytes);
    }
    // A white picture below "images_mobile/".
    void putPng(const std::string& name, int width, int height) {
        putAsset("images_mobile/" + name + ".png", platform::Bitmap(width, height, WHITE).encodePng());
    }
    skv::IImageManager& images() const { return context->imageManager(); }

    static constexpr platform::Pixel WHITE{255, 255, 255, 255};

    TempFolder assets;
    TempFolder storage;
    TestPlatform platform;
    vantor::Ref<TestContext> context;
};

}  // namespace test
