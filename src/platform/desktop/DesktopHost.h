#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Host.h"

namespace platform {

class DesktopStage;
class Files;
class Http;
class LocalPages;
class Loop;

// Whether a link has a web or store scheme, and so may be handed to the system.
bool isOpenableUrl(std::string_view url);

// Says why the game ends, on stderr and, when there is a display, in a message box with the same words, which waits
// for the player to close it: a game started from its icon has nobody reading stderr. Every failure that ends the
// program is said here.
void tellFailure(std::string_view message);

// Runs the main loop. Minimising deactivates the game and restoring activates it; closing the window, SIGINT and
// SIGTERM deactivate it and end the loop.
class DesktopHost final : public Host {
public:
    DesktopHost();
    ~DesktopHost() override;

    // The local server's pages are fetched with `http` and kept among the storage's `files` for the browser, in
    // `storageFolder` as the player knows it.
    void keepLocalPages(Http& http, Files& files, const std::string& storageFolder);

    std::string applicationId() const override { return "com.zentrae.skelvane"; }
    void setKeepAwake(bool awake) override;
    void openUrl(std::string_view url) override;
    void exit() override { _ending = true; }
    void fail(std::string_view message) override;

    // False while minimised.
    bool active() const { return _active; }
    // Answers the program's exit status. `endOfFrame` is called whenever no handler is running.
    int run(DesktopStage& stage, Loop& loop, const std::function<void()>& endOfFrame);

private:
    void handleEvents(DesktopStage& stage);
    void setActive(bool active);

    std::unique_ptr<LocalPages> _localPages;
    bool _active = true;
    bool _ending = false;
    bool _failed = false;
};

}  // namespace platform
