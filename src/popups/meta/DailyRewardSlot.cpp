#include "popups/meta/DailyRewardSlot.h"

#include <algorithm>
#include <cmath>

#include "enums/LanguageType.h"
#include "lang/Texts.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr double ITEM_SIZE = 100;
constexpr Box LABEL{10, 14, DailyRewardSlot::WIDTH - 20, 44};

std::string_view iconOf(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::GOLD: return "shop_icons_gold_1";
        case DailyRewardType::DIAMOND: return "shop_icons_diamonds_1";
        case DailyRewardType::SUPPLIES: return "shop_icons_supplies_1";
        case DailyRewardType::KEEPLING: break;
    }
    return "bang";
}

}  // namespace

void DailyRewardSlot::init(const DailyReward& reward, const Caption& label, std::string_view style, int middlePieces) {
    _height = bottomOf(*add(_context.windowFactory().getDailySlot(middlePieces), {}));
    onPaper(addLabel(label, style, LABEL));

    const std::string language = _context.languageName();
    const bool portuguese = language == LanguageType::PT_PT || language == LanguageType::PT_BR;
    // A short card keeps its icon clear of the label.
    const double y = std::max(_height / 2 - 20, LABEL.bottom() + ITEM_SIZE / 2) + (portuguese ? 25 : 0);
    addItem(reward, {std::floor(WIDTH / 3), y});
    onPaper(addLabel(concat('x', Utils::formatAmount(reward.amount, _context)), FontStyle::WINDOW_TITLE_SMALL,
                     {WIDTH / 2 + 14, y - 20, 0, 40}));
}

void DailyRewardSlot::addItem(const DailyReward& reward, Point centre) {
    constexpr Box AREA{0, 0, ITEM_SIZE, ITEM_SIZE};
    _item = addGroup(centre - Point{ITEM_SIZE / 2, ITEM_SIZE / 2});
    if (reward.type) _item->addCentred(iconOf(*reward.type), AREA);
    if (!reward.keepling) return;
    SkelSprite* portrait = _item->add(reward.keepling->avatar(), {});
    portrait->whenLoaded(portrait, [portrait, AREA] { centreIn(*portrait, AREA); });
}

void DailyRewardSlot::setCompleted() {
    addCentred("friend_selection", foot());
}

void DailyRewardSlot::setReadyToClaim() {
    SkelButton* button = addButton(BUTTON_ART, text::DailyRewardClaim, {0, foot().y}, BUTTON_FILL);
    centreAcross(*button, WIDTH);
    button->onFirstTap(this, &DailyRewardSlot::onClaim);
}

void DailyRewardSlot::onClaim() {
    dispatch(SkelEvents::CLAIM_DAILY_REWARD);
}

}  // namespace skv
