#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skv {

class IContext;

inline constexpr std::string_view SHARE_BUTTON = "btn_blue";

// Something to tell the player's friends on the social network.
struct WallPost {
    std::string name;
    std::string caption;
    std::string description;
    // On the static content host, without ".png".
    std::string picture;

    // Opens the network's dialog. When that has gone again, whatever the outcome, `done` runs.
    void share(IContext& context, std::function<void()> done = {}) const;
};

}  // namespace skv
