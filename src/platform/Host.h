#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The application host: what starts, pauses and ends the program.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string applicationId() const = 0;
    virtual void setKeepAwake(bool awake) = 0;
    // Hands a web or store link to the system. Any other scheme is refused.
    virtual void openUrl(std::string_view url) = 0;
    // Ends the program once the running frame is over.
    virtual void exit() = 0;
    // Ends the program with one line for the player and a failure status.
    virtual void fail(std::string_view message) = 0;

    // Activation and deactivation come strictly in turn, starting from active.
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onBackKey;
};

}  // namespace platform
