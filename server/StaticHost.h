#pragma once

#include <optional>
#include <string>

#include "platform/Files.h"
#include "server/RouteGroup.h"

namespace server {

// Serves versions, content databases, the price list and the gift-code teaser from files. One in the data folder's
// "static" is served in place of the one that the build brings. It takes every GET that no earlier group has.
class StaticHost final : public RouteGroup {
public:
    StaticHost(const std::string& programFolder, const std::string& dataFolder);

    void addRoutes(Router& http) override;

private:
    std::optional<std::string> answer(const Request& request) const;
    std::optional<std::string> file(const std::string& name) const;
    std::optional<std::string> translated(const std::string& stem, const Request& request) const;

    platform::Files _files;
    platform::Files _gameAssets;
};

}  // namespace server
