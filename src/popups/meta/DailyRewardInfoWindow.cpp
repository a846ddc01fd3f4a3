#include "popups/meta/DailyRewardInfoWindow.h"

#include "enums/LanguageType.h"
#include "popups/meta/DailyRewardSlot.h"
#include "ui/windows/WindowManager.h"

namespace skv {

void DailyRewardInfoWindow::init(int daysLeft, const DailyReward& lastReward) {
    addHeadline(translate(text::DailyRewardDaysLeft, daysLeft), FontStyle::INSTANT_KEPL, FontFormat::DIST_XML_FORMAT,
                1);
    onPaper(addLabel(text::DailyRewardInfoLine, FontStyle::WINDOW_TITLE_SMALL, SUBTITLE));
    const double belowCard = bottomOf(*addResidentCard(lastReward, 4)) + 12;
    SkelButton* ok = addButton(DailyRewardSlot::BUTTON_ART, text::Ok, {0, belowCard}, DailyRewardSlot::BUTTON_FILL);
    centreAcross(*ok, WIDTH);
    ok->onFirstTap(this, &DailyRewardInfoWindow::onOk);
    addBottomLine(text::DailyRewardInfoFooter, _context.languageName() == LanguageType::JA_JA ? 40 : 0);
}

void DailyRewardInfoWindow::onOk() {
    closeWindow();
    _context.windowManager().dispatch(SkelEvents::DAILY_REWARD_INFO_WINDOW_DISPOSED);
}

}  // namespace skv
