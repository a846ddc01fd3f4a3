/*
 * Registers eleven window classes with the factory, grouped by subject. The classes are passed as
 * template arguments, so a further window needs both its header among the includes above and a
 * place in one of these lists.
 */
#include "popups/meta/MetaWindows.h"

#include "popups/meta/AchievementRewardWindow.h"
#include "popups/meta/AchievementsWindow.h"
#include "popups/meta/DailyRewardInfoWindow.h"
#include "popups/meta/DailyRewardKeeplingWindow.h"
#include "popups/meta/DailyRewardStandardWindow.h"
#include "popups/meta/GiftCodeRewardWindow.h"
#include "popups/meta/GiftCodeWindow.h"
#include "popups/meta/MarketingPopup.h"
#include "popups/meta/RatePopup.h"
#include "popups/meta/TreasureWindow.h"
#include "popups/meta/TurnOnNotificationsPopup.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerMetaWindows(WindowFactory& factory) {
    factory.add<AchievementsWindow, AchievementRewardWindow, TreasureWindow>();
    factory.add<DailyRewardStandardWindow, DailyRewardKeeplingWindow, DailyRewardInfoWindow>();
    factory.add<GiftCodeWindow, GiftCodeRewardWindow>();
    factory.add<RatePopup, MarketingPopup, TurnOnNotificationsPopup>();
}

}  // namespace skv
