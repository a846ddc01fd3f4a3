/*
 * Opens the library's "gthy" context on demand and wraps the platform object it answers with in a
 * `NativeGathery`. The integer codes beside it are grouped by prefix, and the groups reuse the
 * same numbers, so a code means something only within its own group: 1 is a network error, a lost
 * connection or a cancelled Facebook request.
 */
#pragma once

#include <memory>

#include "com/zentrae/gthy/NativeGathery.h"
#include "com/zentrae/xpromo/Interfaces.h"

namespace skv::zentrae {

// Makes the publisher's social platform, and names its states and results.
class GTHY : public NativeObject {
public:
    static constexpr int KEYBOARD_STATE_Inactive = 0;
    static constexpr int KEYBOARD_STATE_Active = 1;

    // Undefined lies below zero, which leaves 0 for OK as in the result groups.
    static constexpr int CONNECTION_STATE_UNDEFINED = -1;
    static constexpr int CONNECTION_STATE_OK = 0;
    static constexpr int CONNECTION_STATE_ERROR_NETWORK = 1;
    static constexpr int CONNECTION_STATE_ERROR_MAINTENANCE = 2;
    static constexpr int CONNECTION_STATE_ERROR_CREDENTIALS = 3;

    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_ERROR_CONNECTION_LOST = 1;
    static constexpr int RESULT_ERROR_INVALID_PARAM_VALUE = 2;
    static constexpr int RESULT_ERROR_VALUE_IN_USE = 3;
    static constexpr int RESULT_ERROR_INVALID_PLAYER_NAME = 4;
    static constexpr int RESULT_ERROR_INVALID_PASSWORD = 5;
    static constexpr int RESULT_ERROR_VISIT_ACTIONS_LIMIT = 6;
    static constexpr int RESULT_ERROR_INVALID_FRIEND_ACTION = 7;
    static constexpr int RESULT_ERROR_INVALID_PLAYER = 8;
    static constexpr int RESULT_ERROR_GIFT_LIMIT = 9;
    static constexpr int RESULT_ERROR_FRIEND_ALREADY = 10;
    static constexpr int RESULT_ERROR_INVITED_ALREADY = 11;
    static constexpr int RESULT_ERROR_GAME_EVENT_NOT_FOUND = 12;

    static constexpr int FACEBOOK_RESULT_OK = 0;
    static constexpr int FACEBOOK_RESULT_CANCELLED = 1;
    static constexpr int FACEBOOK_RESULT_ERROR = 2;

    using NativeObject::NativeObject;

    std::unique_ptr<IGathery> CreateGathery(const Text& configPath, IGraphicsDevice& graphics, ISystemDevice& system,
                                            IGatheryDelegate& delegate) {
        // Opened once; later calls reuse the context.
        if (!isOpen()) open("gthy");
        // The devices and the delegate go out as tables of methods and are not owned here, so the
        // caller must keep them alive to go on receiving calls. The result is null when the
        // library answers none, as it does where it is absent.
        return adopt<NativeGathery>(call("CreateGathery", configPath, graphics, system, delegate));
    }
};

}  // namespace skv::zentrae
