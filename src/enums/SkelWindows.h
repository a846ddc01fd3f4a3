/*
 * Supplies the vocabulary for opening windows: the names they are known by, and three enums for
 * the button holder, the windows beneath and the darkening. A name is plain text that is compared
 * by content, so two windows must not share a value. The enums are independent of each other and
 * of the name, and nothing here says which of them a window uses. A window also needs code that
 * answers to its name, since a constant alone opens nothing.
 */
#pragma once

#include <string_view>

namespace skv {

// What a window is opened and found by: always one of the constants below.
using WindowName = std::string_view;

namespace SkelWindows {

// Being inline, each constant is one object for the whole program, however many sources include
// this header.
inline constexpr WindowName CHOOSE_FLOOR_WINDOW = "CHOOSE_FLOOR_WINDOW";
inline constexpr WindowName CHOOSE_PREMIUM_FLOOR_WINDOW = "CHOOSE_PREMIUM_FLOOR_WINDOW";
inline constexpr WindowName CELEBRITY_FLOOR_WINDOW = "CELEBRITY_FLOOR_WINDOW";
// The endings _POPUP and _WINDOW make no difference to the type: both are a WindowName and can be
// passed to the same functions.
inline constexpr WindowName KEEPLING_EVICTING_POPUP = "KEEPLING_EVICTING_POPUP";
inline constexpr WindowName MENU_WINDOW = "MENU_WINDOW";
inline constexpr WindowName CASH_SHOP_WINDOW = "CASH_SHOP_WINDOW";
inline constexpr WindowName SETTINGS_WINDOW = "SETTINGS_WINDOW";
inline constexpr WindowName ACHIEVEMENTS_WINDOW = "ACHIEVEMENTS_WINDOW";
inline constexpr WindowName PRODUCTION_WINDOW = "PRODUCTION_WINDOW";
inline constexpr WindowName RESIDENTIAL_FLOOR_WINDOW = "RESIDENTIAL_FLOOR_WINDOW";
inline constexpr WindowName BUY_ELEVATOR_WINDOW = "BUY_ELEVATOR_WINDOW";
// This is a name of its own and not a group: the premium hire, celebrity and workaholic
// confirmations have separate names, and code that looks for this one won't match them.
inline constexpr WindowName CONFIRMATION_WINDOW = "CONFIRMATION_WINDOW";
inline constexpr WindowName PREMIUM_HIRE_CONFIRMATION_WINDOW = "PREMUIM_HIRE_CONFIRMATION_WINDOW";
inline constexpr WindowName CELEBRITY_WINDOW = "CELEBRITY_WINDOW";
inline constexpr WindowName CHOOSE_KEEPLING_TO_TRAIN_WINDOW = "CHOOSE_KEEPLING_TO_TRAIN_WINDOW";
inline constexpr WindowName ADD_FRIEND_WINDOW = "ADD_FRIEND_WINDOW";
inline constexpr WindowName ABOUT_WINDOW = "ABOUT_WINDOW";
inline constexpr WindowName EXPERT_ASSESSMENT_WINDOW = "EXPERT_ASSESSMENT_WINDOW";
// The three assessment names begin alike, so compare whole names; a test for the beginning
// EXPERT_ASSESSMENT would match them all.
inline constexpr WindowName EXPERT_ASSESSMENT_SCORE_WINDOW = "EXPERT_ASSESSMENT_SCORE_WINDOW";
inline constexpr WindowName EXPERT_ASSESSMENT_TIME_AND_REWARD_WINDOW = "EXPERT_ASSESSMENT_TIME_AND_REWARD_WINDOW";
inline constexpr WindowName MY_FRIENDS_WINDOW = "MY_FRIENDS_WINDOW";
inline constexpr WindowName AVATAR_WINDOW = "AVATAR_WINDOW";
inline constexpr WindowName NOT_ENOUGH_FUNDS_WINDOW = "NOT_ENOUGH_FUNDS_WINDOW";
// This name ends in neither _WINDOW nor _POPUP, so don't sort names by their ending.
inline constexpr WindowName NO_MORE_KEEPLINGS_TO_TRAIN = "NO_MORE_KEEPLINGS_TO_TRAIN";
inline constexpr WindowName YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW = "YOU_CANT_TRAIN_ON_SHELTER_FLOOR_WINDOW";
// Four tutorial names are modal and one is not. They are separate names, so code that asks whether
// a tutorial window is open has to check each, and TUTORIAL_SUMMARY_WINDOW further down if that
// counts too.
inline constexpr WindowName TUTORIAL_MODAL_WINDOW = "TUTORIAL_MODAL_WINDOW";
inline constexpr WindowName TUTORIAL_MODAL_REWARD_WINDOW = "TUTORIAL_MODAL_REWARD_WINDOW";
inline constexpr WindowName TUTORIAL_MODAL_COURIER_WINDOW = "TUTORIAL_MODAL_COURIER_WINDOW";
inline constexpr WindowName TUTORIAL_MODAL_BIG_TUTOR_WINDOW = "TUTORIAL_MODAL_BIG_TUTOR_WINDOW";
inline constexpr WindowName TUTORIAL_NONMODAL_WINDOW = "TUTORIAL_NONMODAL_WINDOW";
inline constexpr WindowName SAVE_CHOICE_WINDOW = "SAVE_CHOICE_WINDOW";
inline constexpr WindowName ADD_NEIGHBOUR_BY_CODE_WINDOW = "ADD_NEIGHBOUR_BY_CODE_WINDOW";
inline constexpr WindowName WARNING_WINDOW = "WARNING_WINDOW";
inline constexpr WindowName PROMOTION_FIRST_WINDOW = "PROMOTION_FIRST_WINDOW";
inline constexpr WindowName PROMOTION_SECOND_WINDOW = "PROMOTION_SECOND_WINDOW";
inline constexpr WindowName GITF_CODE_WINDOW = "GITF_CODE_WINDOW";
inline constexpr WindowName PARTNER_LOGOUT_POPUP = "PARTNER_LOGOUT_POPUP";
// Separate from the FIRST and SECOND promotion windows above; a check for one of the three doesn't
// cover the others.
inline constexpr WindowName PROMOTION_WINDOW = "PROMOTION_WINDOW";
inline constexpr WindowName RATE_POPUP = "RATE_POPUP";
inline constexpr WindowName TURNON_NOTIFICATIONS_POPUP = "TURNON_NOTIFICATIONS_POPUP";
inline constexpr WindowName EXIT_NOTIFICATION_POPUP = "EXIT_NOTIFICATION_POPUP";
// Easily mixed up with EXIT_NOTIFICATION_POPUP just above, which differs in one word and has the
// same type.
inline constexpr WindowName EXIT_CONFIRMATION_POPUP = "EXIT_CONFIRMATION_POPUP";
inline constexpr WindowName ACHIEVEMENT_REWARD_WINDOW = "ACHIEVEMENT_REWARD_WINDOW";
inline constexpr WindowName DEBUG_WINDOW = "DEBUG_WINDOW";
inline constexpr WindowName TUTORIAL_SUMMARY_WINDOW = "TUTORIAL_SUMMARY_WINDOW";
inline constexpr WindowName KEEPLING_CENTRAL_WINDOW = "KEEPLING_CENTRAL_WINDOW";
inline constexpr WindowName UPDATE_WINDOW = "UPDATE_WINDOW";
inline constexpr WindowName NO_CONNECTION_POPUP = "NO_CONNECTION_POPUP";
inline constexpr WindowName GIFT_CODE_REWARD_WINDOW = "GIFT_CODE_REWARD_WINDOW";
inline constexpr WindowName CELEBRITY_READY_TO_TRAIN_WINDOW = "CELEBRITY_READY_TO_TRAIN_WINDOW";
inline constexpr WindowName CONTENT_ERROR_WINDOW = "CONTENT_ERROR_WINDOW";
inline constexpr WindowName TREASURE_WINDOW = "TREASURE_WINDOW";
// The three daily windows don't pair off with the four values of DailyRewardType, so a reward's
// type can't simply be turned into a window name.
inline constexpr WindowName DAILY_REWARD_STANDARD_WINDOW = "DAILY_REWARD_STANDARD_WINDOW";
inline constexpr WindowName DAILY_REWARD_INFO_WINDOW = "DAILY_REWARD_INFO_WINDOW";
inline constexpr WindowName DAILY_REWARD_KEEPLING_WINDOW = "DAILY_REWARD_KEEPLING_WINDOW";
inline constexpr WindowName NO_ROOM_IN_SHELTER_WINDOW = "NO_ROOM_IN_SHELTER_WINDOW";
inline constexpr WindowName CELEBRITY_CONFIRMATION_WINDOW = "CELEBRITY_CONFIRMATION_WINDOW";
inline constexpr WindowName WORKAHOLIC_HIRE_CONFIRMATION_WINDOW = "WORKAHOLIC_HIRE_CONFIRMATION_WINDOW";
inline constexpr WindowName MOVE_IN_PREMIUM_KEEPLING_FROM_QUEUE_WINDOW = "MOVE_IN_PREMIUM_KEEPLING_FROM_QUEUE_WINDOW";
inline constexpr WindowName KEEPLING_FAMILY_WINDOW = "KEEPLING_FAMILY_WINDOW";
inline constexpr WindowName SPEED_UP_MOVE_IN_KEEPLING_WINDOW = "SPEED_UP_MOVE_IN_KEEPLING_WINDOW";
// StatisticSource has a MARKETING_POPUP too, with the value MarketingPopupOk. Both are string
// views, so a mix-up compiles and then finds no window.
inline constexpr WindowName MARKETING_POPUP = "MARKETING_POPUP";
// Separate from DEBUG_WINDOW, so a build or a check that deals with one must name the other as
// well.
inline constexpr WindowName CHEAT_WINDOW = "CHEAT_WINDOW";

// No window answers to these.
inline constexpr WindowName CELEBRITY_POPUP = "CELEBRITY_POPUP";
// The names in this group have the same type as those above, so passing one compiles, although no
// window will come of it.
inline constexpr WindowName TRAINING_CONFIRMATION_POPUP = "TRAINING_CONFIRMATION_POPUP";
inline constexpr WindowName NEIGHBOR_VISIT_POPUP = "NEIGHBOR_VISIT_POPUP";
inline constexpr WindowName SPECIAL_GUEST_POPUP = "SPECIAL_GUEST_POPUP";
inline constexpr WindowName CUSTOMIZATION_POPUP = "CUSTOMIZATION_POPUP";
inline constexpr WindowName TERMS_OF_USE_WINDOW = "TERMS_OF_USE_WINDOW";
inline constexpr WindowName PRODUCTION_POPUP_EMPTY = "PRODUCTION_POPUP_EMPTY";
// The name with a window behind it is NOT_ENOUGH_FUNDS_WINDOW.
inline constexpr WindowName NOT_ENOUGH_RESOURCES_POPUP = "NOT_ENOUGH_RESOURCES_POPUP";
// CHOOSE_FLOOR_WINDOW, without the ending, is the one in the group above.
inline constexpr WindowName CHOOSE_FLOOR_WINDOW_IPAD = "CHOOSE_FLOOR_WINDOW_IPAD";
inline constexpr WindowName CANT_AFFORD_FLOOR_WINDOW = "CANT_AFFORD_FLOOR_WINDOW";

}  // namespace SkelWindows

// The holder for buttons that hangs under a window's background: none, for one button, or for two.
enum class WindowType { NO_BUTTON, SMALL_BUTTON, BIG_BUTTON };

// Whether the windows under a newly opened one stay visible.
enum class WindowDisplayType { HIDE_BENEATH, SHOW_ALL };

// The shape in which the game is darkened behind a window. WINDOW leaves a strip clear for the floor that was tapped.
enum class BlendeType { NONE, FULL, WINDOW, AVATAR, FULL_NOT_ON_IPOD };

}  // namespace skv
