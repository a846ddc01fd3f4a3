#include "popups/meta/DailyRewardKeeplingWindow.h"

#include "enums/LanguageType.h"
#include "popups/meta/DailyRewardSlot.h"

namespace skv {

void DailyRewardKeeplingWindow::init(const DailyReward& reward) {
    onPaper(addHeadline(text::DailyRewardTitle, FontStyle::KEEPLING_TRAINING, FontFormat::XML_FORMAT, 0.9));
    onPaper(addLabel(text::DailyRewardResidentWon, FontStyle::WINDOW_TITLE_SMALL, SUBTITLE));
    DailyRewardSlot* card = addResidentCard(reward, 6);
    card->setReadyToClaim();
    card->setSpriteY(70);
    card->addEventListener(SkelEvents::CLAIM_DAILY_REWARD, this, &DailyRewardKeeplingWindow::onClaim);
    addBottomLine(text::DailyRewardCycleEnd, _context.languageName() == LanguageType::RU_RU ? 120 : 0);
}

}  // namespace skv
