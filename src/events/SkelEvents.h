/*
 * Gives senders and listeners one shared set of strings by which an event is recognised. An event
 * class puts one of them in its type, either fixed in its constructor, as PurchaseEvent does, or
 * chosen by the caller, as with FloorEvent, so one class can stand for several happenings. The
 * constants are views on literals, ready at compile time, and static constexpr members are
 * implicitly inline, so many sources can include the header. A mistyped constant fails to compile,
 * while a mistyped literal is just another string that matches nothing.
 */
#pragma once

#include <string_view>

namespace skv {

// The event types of the game. A few strings differ from their names, so always write the constant.
struct SkelEvents {
    // Touch, images, effects and sound
    static constexpr std::string_view TOUCH_FAP = "TOUCH_FAP";
    static constexpr std::string_view IMAGE_LOADED = "IMAGE_LOADED";
    static constexpr std::string_view ANIMATION_LOADED = "ANIMATION_LOADED";
    static constexpr std::string_view ANIMATION_COMPLETE = "ANIMATION_COMPLETE";
    static constexpr std::string_view FX_STARTED = "FX_STARTED";
    static constexpr std::string_view FX_FINISHED = "FX_FINISHED";
    static constexpr std::string_view TIMED_HUD_HIDDEN = "TIMED_HUD_HIDDEN";
    static constexpr std::string_view SOUND_FINISHED = "SOUND_FINISHED";

    // Windows
    static constexpr std::string_view NEW_WINDOW = "MENU_WINDOW_BUTTON_CLICKED";
    // The constant before this one, NEW_WINDOW, has the text MENU_WINDOW_BUTTON_CLICKED, so a
    // search of logs for its name finds nothing.
    static constexpr std::string_view WINDOW_ADDED = "WINDOW_ADDED";
    static constexpr std::string_view WINDOW_DISPOSED = "WINDOW_DISPOSED";
    static constexpr std::string_view WINDOW_IN_PLACE = "WINDOW_IN_PLACE";
    static constexpr std::string_view WINDOW_MODE_ON = "WINDOW_MODE_ON";
    static constexpr std::string_view WINDOW_MODE_OFF = "WINDOW_MODE_OFF";
    static constexpr std::string_view SHOW_WINDOW = "SHOW_WINDOW";
    static constexpr std::string_view HIDE_WINDOW = "HIDE_WINDOW";
    // Short general words such as OK, CANCEL and INIT say nothing about their sender; a listener
    // has to know which object it registered on.
    static constexpr std::string_view OK = "OK";
    static constexpr std::string_view CANCEL = "CANCEL";
    static constexpr std::string_view INIT = "INIT";
    static constexpr std::string_view BOOKMARK_CHANGING = "BOOKMARK_CHANGING";
    static constexpr std::string_view BOOKMARK_CHANGED = "BOOKMARK_CHANGED";
    // Lower case, unlike its neighbours. The comparison is case-sensitive, so a literal "CHANGE"
    // would not match.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view UPDATE_WINDOW_CLOSED = "UPDATE_WINDOW_CLOSED";
    static constexpr std::string_view DAILY_REWARD_INFO_WINDOW_DISPOSED = "DAILY_REWARD_INFO_WINDOW_DISPOSED";
    static constexpr std::string_view SHOW_GOLD_TOP_PANEL = "SHOW_GOLD_TOP_PANEL";
    static constexpr std::string_view SHOW_SOCIAL_TOP_PANEL = "SHOW_SOCIAL_TOP_PANEL";

    // Settings
    static constexpr std::string_view SOUND_ON = "SOUND_ON";
    // On and off are two separate types, so a listener that follows the setting needs both. The
    // same goes for music and notifications.
    static constexpr std::string_view SOUND_OFF = "SOUND_OFF";
    static constexpr std::string_view MUSIC_ON = "MUSIC_ON";
    static constexpr std::string_view MUSIC_OFF = "MUSIC_OFF";
    static constexpr std::string_view NOTIFICATIONS_ON = "NOTIFICATIONS_ON";
    static constexpr std::string_view NOTIFICATIONS_OFF = "NOTIFICATIONS_OFF";
    static constexpr std::string_view ON = "ON";
    static constexpr std::string_view OFF = "OFF";
    static constexpr std::string_view LANGUAGE_CHANGED = "LANGUAGE_CHANGED";

    // Currencies, purchases and rewards
    static constexpr std::string_view GOLD = "GOLD";
    static constexpr std::string_view PREMIUM_CURRENCY = "PREMIUM_CURRENCY";
    static constexpr std::string_view SOCIAL_CURRENCY = "SOCIAL_CURRENCY";
    // A different type from SOCIAL_CURRENCY above: a listener for one does not hear the other.
    static constexpr std::string_view SOCIAL = "SOCIAL";
    static constexpr std::string_view KEPL_OUT_PREM = "KEPL_OUT_PREM";
    // NotEnoughFundsEvent brings the currency and the full price. With a price of 50 and 30 in
    // hand its cost is 50, so the missing 20 has to be worked out by the listener.
    static constexpr std::string_view NOT_ENOUGH_FUNDS = "NOT_ENOUGH_FUNDS";
    static constexpr std::string_view BUY_CURRENCY = "BUY_CURRENCY";
    // The request to buy, sent as a PurchaseEvent with a product id and a quantity that defaults
    // to 1. The answer comes as one of the next two types.
    static constexpr std::string_view PURCHASE = "PURCHASE";
    static constexpr std::string_view ON_PURCHASED = "ON_PURCHASED";
    // Its event class is not the one used for success: this one holds a product id and a
    // connection flag, ON_PURCHASED an item. A handler shared by both must look at the type before
    // it casts.
    static constexpr std::string_view ON_PURCHASE_FAILURE = "ON_PURCHASE_FAILURE";
    static constexpr std::string_view DESCRIPTION_READY = "DESCRIPTION_READY";
    static constexpr std::string_view PRODUCT_PURCHASED = "PRODUCT_PURCHASED";
    // PromotionEvent carries the whole offer, whose unused fields stay zero, so a receiver can go
    // by what is filled in, such as a diamondBonus of 0 for no diamonds.
    static constexpr std::string_view PROMOTION_BOUGHT = "PROMOTION_BOUGHT";
    static constexpr std::string_view TREASURE_EVENT = "TREASURE_EVENT";
    static constexpr std::string_view TREASURE_EVENT_COMPLETED = "TREASURE_EVENT_COMPLETED";
    static constexpr std::string_view CLAIM_DAILY_REWARD = "CLAIM_DAILY_REWARD";
    // Serves two steps: the typed code on its way to be checked, and the reward being taken. The
    // string inside means a different thing in each, so the listener must know which window sent
    // it.
    static constexpr std::string_view GIFT_CODE = "GIFT_CODE";

    // Floors
    static constexpr std::string_view CREATE_NEW_FLOOR = "CREATE_NEW_FLOOR";
    static constexpr std::string_view START_BUILDING_FLOOR = "START_BUILDING_FLOOR";
    // FloorBuildFinishedEvent fixes this type. Its premiumCost is 0 by default, and a higher value
    // is the price in diamonds for ending the work early.
    static constexpr std::string_view FLOOR_BUILT = "FLOOR_BUILT";
    static constexpr std::string_view FLOOR_OPENING = "FLOOR_OPENING";
    static constexpr std::string_view FLOOR_OPENED = "FLOOR_OPENED";
    static constexpr std::string_view GATES_CLOSED = "GATES_CLOSED";
    static constexpr std::string_view FLOOR_CLICKED = "FLOOR_CLICKED";
    static constexpr std::string_view FLOOR_NAME_LOADED = "FLOOR_NAME_LOADED";
    static constexpr std::string_view HURRY = "HURRY";
    // SetClockEvent holds a remaining time in seconds, not a moment on the clock: 90 means a
    // minute and a half from now.
    static constexpr std::string_view SET_CLOCK = "SET_CLOCK";
    // MarkerStateChangeEvent starts with a floorId of -1, and the floor that relays it writes the
    // real one. A listener placed before that relay still sees -1.
    static constexpr std::string_view MARKER_STATE_CHANGED = "MARKER_STATE_CHANGED";
    static constexpr std::string_view CENTER_FLOOR = "CENTER_FLOOR";

    // Production
    static constexpr std::string_view PRODUCE = "PRODUCE";
    static constexpr std::string_view BUY = "BUY";
    static constexpr std::string_view SELL = "SELL";
    static constexpr std::string_view COLLECT = "COLLECT";
    static constexpr std::string_view UNLOCK = "UNLOCK";
    static constexpr std::string_view READY = "READY";
    // Types are compared as whole strings, so this one does not reach listeners for READY although
    // it begins with the same word.
    static constexpr std::string_view READY_TO_SELL = "READY_TO_SELL";
    static constexpr std::string_view INVALIDATED = "INVALIDATED";
    static constexpr std::string_view REQUEST_HIRE = "REQUEST_HIRE";
    static constexpr std::string_view HIRE_KEEPLING = "HIRE_KEEPLING";
    static constexpr std::string_view FIRE_KEEPLING = "FIRE_KEEPLING";

    // Elevator and street
    static constexpr std::string_view ELEVATOR_ON_FLOOR = "ELEVATOR_ON_FLOOR";
    static constexpr std::string_view ELEVATOR_READY_TO_START = "ELEVATOR_READY_TO_START";
    static constexpr std::string_view ELEVATOR_MODE = "ELEVATOR_MODE";
    // The counterpart of ELEVATOR_MODE, which has no _ON in its name, unlike WINDOW_MODE_ON.
    static constexpr std::string_view ELEVATOR_MODE_OFF = "ELEVATOR_MODE_OFF";
    static constexpr std::string_view ELEVATOR_BUTTON_PRESSED = "ELEVATOR_BUTTON_PRESSED";
    static constexpr std::string_view ELEVATOR_BUTTON_RELEASED = "ELEVATOR_BUTTON_RELEASED";
    static constexpr std::string_view ELEVATOR_BUTTON_SHOWED = "ELEVATOR_BUTTON_SHOWED";
    static constexpr std::string_view ELEVATOR_ACTION_BUTTON_CLICKED = "ELEVATOR_ACTION_BUTTON_CLICKED";
    static constexpr std::string_view ELEVATOR_CLICKED = "ELEVATOR_CLICKED";
    static constexpr std::string_view CAN_START_ELEVATOR = "CAN_START_ELEVATOR";
    static constexpr std::string_view ELEVATOR_UP = "ELEVATOR_UP";
    static constexpr std::string_view ELEVATOR_DOWN = "ELEVATOR_DOWN";
    static constexpr std::string_view OPEN_STREET = "OPEN_STREET";
    static constexpr std::string_view CLOSE_STREET = "CLOSE_STREET";
    static constexpr std::string_view BUY_ELEVATOR_BUTTON_CLICKED = "BUY_ELEVATOR_BUTTON_CLICKED";
    // The cost in a BuyElevatorEvent is a bare integer whose currency is told by the type alone,
    // so relaying it under the other type changes what the number means.
    static constexpr std::string_view BUY_SOCIAL_ELEVATOR = "BUY_SOCIAL_ELEVATOR";
    static constexpr std::string_view BUY_PREMIUM_ELEVATOR = "BUY_PREMIUM_ELEVATOR";
    static constexpr std::string_view UPGRADE_ELEVATOR = "UPGRADE_ELEVATOR";
    static constexpr std::string_view UPGRADE_ELEVATOR_TO_PREMIUM = "UPGRADE_ELEVATOR_TO_PREMIUM";
    static constexpr std::string_view ELEVATOR_UPGRADE_END = "ELEVATOR_UPGRADE_END";

    // Residents and arrivals
    static constexpr std::string_view KEEPLING_WALKED = "KEEPLING_WALKED";
    static constexpr std::string_view KEEPLING_STOPPED = "KEEPLING_STOPPED";
    // The default type of KeeplingOnFloorEvent, which carries the floor number as well.
    // KeeplingEvent has no floor field, so the two classes are not interchangeable for a listener
    // that reads it.
    static constexpr std::string_view KEEPLING_ON_FLOOR = "KEEPLING_ON_FLOOR";
    static constexpr std::string_view KEEPLING_REMOVED_FROM_FLOOR = "KEEPLING_REMOVED_FROM_FLOOR";
    static constexpr std::string_view KEEPLING_IN_QUEUE = "KEEPLING_IN_QUEUE";
    static constexpr std::string_view KEEPLING_IN_ELEVATOR = "KEEPLING_IN_ELEVATOR";
    static constexpr std::string_view KEEPLING_LEFT = "KEEPLING_LEFT";
    static constexpr std::string_view NEW_KEEPLING = "NEW_KEEPLING";
    static constexpr std::string_view CAR_ARRIVED = "CAR_ARRIVED";
    static constexpr std::string_view CAR_LEFT = "CAR_LEFT";
    static constexpr std::string_view OUT_OF_CAR = "OUT_OF_CAR";
    static constexpr std::string_view CELEBRITY_LOADED = "CELEBRITY_LOADED";
    static constexpr std::string_view ON_KEEPLING_LEFT_TO_THE_RIGHT = "ON_KEEPLING_LEFT_TO_THE_RIGHT";
    static constexpr std::string_view MOVE_OUT_KEEPLING = "MOVE_OUT_KEEPLING";
    static constexpr std::string_view ADD_SKILLED_KEEPLING = "ADD_SKILLED_KEEPLING";
    static constexpr std::string_view MOVED_IN_SKILLED_KEEPLING = "MOVED_IN_SKILLED_KEEPLING";
    static constexpr std::string_view MOVE_IN_FRIEND = "MOVE_IN_FRIEND";
    static constexpr std::string_view MOVE_IN_FRIEND_TAB = "MOVE_IN_FRIEND_TAB";
    static constexpr std::string_view MOVE_IN_PREMIUM_KEPL_FROM_QUEUE = "MOVE_IN_PREMIUM_KEPL_FROM_QUEUE";
    // The text is shorter than the name and stops at TELEPORT_KEEPLING.
    static constexpr std::string_view TELEPORT_KEEPLING_TO_PRODUCTION_FLOOR = "TELEPORT_KEEPLING";

    // Experts and training
    static constexpr std::string_view START_TRAINING_MODE = "START_TRAINING";
    static constexpr std::string_view KEEPLING_TO_TRAIN_CHOSEN = "KEEPLING_TO_TRAIN_CHOSEN";
    static constexpr std::string_view TRAINING_FINISHED = "TRAINING_FINISHED";
    // An end of training other than TRAINING_FINISHED, so code that must react to both endings has
    // to register twice.
    static constexpr std::string_view TRAINING_ABANDONED = "TRAINING_ABANDONED";

    // Level view, cutscenes and avatar
    static constexpr std::string_view SET_LEVEL_Y = "SET_LEVEL_Y";
    static constexpr std::string_view RESTORE_LEVEL_Y = "RESTORE_LEVEL_Y";
    static constexpr std::string_view LEVEL_ON_POSITION = "LEVEL_ON_POSITION";
    // CutsceneEvent::onTheStreet uses this type and derives the band from the screen width: a
    // width of 640 gives a half of 320, a centre at y 520 and the default gap of 270.
    static constexpr std::string_view CUTSCENE_ON = "CUTSCENE_ON";
    static constexpr std::string_view CUTSCENE_OFF = "CUTSCENE_OFF";
    static constexpr std::string_view CHANGE_AVATAR = "CHANGE_AVATAR";
    static constexpr std::string_view NEXT_FLAG = "NEXT_FLAG";
    // A FlagEvent holds just a flag row and no direction, so this type or NEXT_FLAG is what tells
    // which way to step.
    static constexpr std::string_view PREVIOUS_FLAG = "PREVIOUS_FLAG";
    // Fixed in NewPlayerAnimationEvent, which brings the sex and no finished figure; the receiver
    // has to find the new look itself.
    static constexpr std::string_view NEW_PLAYER_ANIMATION = "NEW_PLAYER_ANIMATION";

    // Tunnel
    static constexpr std::string_view SWITCH_TO_TUNNEL = "SWITCH_TO_TUNNEL";
    static constexpr std::string_view TUNNEL_LOADED = "TUNNEL_LOADED";
    static constexpr std::string_view LEAVE_TUNNEL = "LEAVE_TUNNEL";
    static constexpr std::string_view TUNNEL_LEFT = "TUNNEL_LEFT";
    static constexpr std::string_view TUNNEL_OPENED = "TUNNEL_OPENED";
    static constexpr std::string_view SHAFT_CLICKED = "SHAFT_CLICKED";
    static constexpr std::string_view SHAFT_CHANGED = "SHAFT_CHANGED";
    static constexpr std::string_view MIDDLE_SHAFT = "MIDDLE_SHAFT";
    static constexpr std::string_view FRIEND_LEFT_TUNNEL_FLOOR = "FRIEND_LEFT_TUNNEL_FLOOR";

    // Friends
    static constexpr std::string_view FRIENDS_LOADED = "FRIENDS_LOADED";
    static constexpr std::string_view FRIENDS_RELOAD = "FRIENDS_RELOAD";
    static constexpr std::string_view FRIEND_ADDED = "FRIEND_ADDED";
    static constexpr std::string_view SET_NEW_REQUESTS = "SET_NEW_REQUESTS";

    // Tutorials and guided promotions
    static constexpr std::string_view START_TUNNEL_TUTORIAL = "START_TUNNEL_TUTORIAL";
    static constexpr std::string_view START_CELEBRITY_TUTORIAL = "START_CELEBRITY_TUTORIAL";
    static constexpr std::string_view START_FRIENDS_TUTORIAL = "START_FRIENDS_TUTORIAL";
    // In this and the next two constants the text is in lower case and spelt differently from the
    // name, so code that writes the string by hand would miss the event.
    static constexpr std::string_view START_WORKAHOLIC_TUTORIAL = "start_workaholic_tutuorial";
    static constexpr std::string_view START_TUTORIAL = "start_tutuorial";
    static constexpr std::string_view STOP_TUTORIAL = "stop_tutuorial";
    static constexpr std::string_view INTRO_FINISHED = "INTRO_FINISHED";
    static constexpr std::string_view SHOW_TUTORIAL_ARROW = "SHOW_TUTORIAL_ARROW";
    static constexpr std::string_view HIDE_TUTORIAL_ARROW = "HIDE_TUTORIAL_ARROW";
    static constexpr std::string_view START_HIRE_PROMOTION = "START_HIRE_PROMOTION";
    static constexpr std::string_view START_CONSTRUCTION_PROMOTION = "START_CONSTRUCTION_PROMOTION";
    static constexpr std::string_view START_PRODUCTION_PROMOTION = "START_PRODUCTION_PROMOTION";
    static constexpr std::string_view START_SELLING_PROMOTION = "START_SELLING_PROMOTION";
    static constexpr std::string_view START_UNLOCK_PROMOTION = "START_UNLOCK_PROMOTION";

    // Save, server and content
    static constexpr std::string_view SAVE_GAME = "SAVE_GAME";
    static constexpr std::string_view SAVE_LOADED = "SAVE_LOADED";
    static constexpr std::string_view TRY_TO_LOAD_ONLINE = "TRY_TO_LOAD_ONLINE";
    static constexpr std::string_view DATA_LOADED = "DATA_LOADED";
    static constexpr std::string_view CONNECTION_ERROR = "CONNECTION_ERROR";
    static constexpr std::string_view CONTENT_UPDATED = "CONTENT_UPDATED";
    static constexpr std::string_view CONTENT_ERROR = "CONTENT_ERROR";
    static constexpr std::string_view EXIT_CONFIRMED = "EXIT_CONFIRMED";

    // Publisher services
    static constexpr std::string_view LANDING_PAGE_CLOSED = "LANDING_PAGE_CLOSED";
    static constexpr std::string_view WINDOW_OPENED = "WINDOW_OPENED";
    // Not the same as WINDOW_DISPOSED in the windows group; listening for one does not cover the
    // other.
    static constexpr std::string_view WINDOW_CLOSED = "WINDOW_CLOSED";
    // Mixed case in the text, upper case in the name; the two cannot be derived from each other.
    static constexpr std::string_view XPROMO_FAILD = "xpromoFaild";
};

}  // namespace skv
