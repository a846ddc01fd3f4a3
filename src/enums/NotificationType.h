#pragma once

namespace skv {

// The ids of the notification rows of the content database.
enum class NotificationType {
    FIRST_REMINDER = 1,
    SECOND_REMINDER = 2,
    FLOOR_IS_READY = 3,
    COLLECT_GOLD_AND_BUILD = 4,
    PRODUCTION_COMPLETED = 5,
    READY_TO_COLLECT = 6,
};

}  // namespace skv
