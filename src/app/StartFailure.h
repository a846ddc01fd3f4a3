#pragma once

#include <exception>

#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace skv {

// Runs a stage of the start-up, and answers whether it went through. One that throws would leave the splash up for
// ever, so it ends the program.
template <class Stage>
bool runOrFail(platform::Host& host, Stage stage) {
    try {
        stage();
        return true;
    } catch (const std::exception& error) {
        platform::logUncaught(error);
        host.fail(platform::concat("the game could not start: ", error.what()));
        return false;
    }
}

}  // namespace skv
