/*
 * Writes a full shelter into a platform's save file for a game to load, and scrolls a running
 * game's level to a chosen floor.
 */
#pragma once

#include "app/Game.h"
#include "app/Main.h"
#include "data/save/SaveFile.h"
#include "platform/Log.h"
#include "play/FullShelter.h"
#include "shelter/Level.h"

namespace bench {

constexpr int DEEP = 100;
constexpr int SHALLOW = 10;

inline void showErrors(platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::ERROR) std::fprintf(stderr, "%s\n", line.c_str());
}

inline void saveFullShelter(platform::Platform& platform, int floors) {
    const test::SavedShelter shelter = test::fullShelter(floors, platform.clock->epochMillis());
    shelter->deviceId = platform.device->uid.value();
    skv::SaveFile file(platform);
    file.open();
    file.write(*shelter);
}

inline void lookAtFloor(skv::Game& game, double number) {
    using skv::IContext;
    // Floor 1 takes off half a tile, so that the point half a tile below the house stands at half
    // the screen's height.
    game.level->setY(game.context.bounds().height / 2 - IContext::HOUSE_HEIGHT - IContext::TILE_SIZE * (number - 0.5));
}

}  // namespace bench
