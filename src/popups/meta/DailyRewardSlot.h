#pragma once

#include "meta/DailyReward.h"
#include "ui/SkelSprite.h"

namespace skv {

// The card of one day's reward. Its claim button sends CLAIM_DAILY_REWARD, once.
class DailyRewardSlot : public SkelSprite {
public:
    static constexpr double WIDTH = 230;
    static constexpr std::string_view BUTTON_ART = "btn_daily_reward";
    static constexpr double BUTTON_FILL = 130;

    using SkelSprite::SkelSprite;

    void init(const DailyReward& reward, const Caption& label, std::string_view style, int middlePieces = 6);
    void setCompleted();
    void setReadyToClaim();
    // Moves the top of the icon.
    void setSpriteY(double y) { _item->setY(y); }
    // On the screen.
    Point getItemPosition() const { return {_item->globalX(), _item->globalY()}; }

private:
    void addItem(const DailyReward& reward, Point centre);
    // The strip near the bottom that holds the mark or the button.
    Box foot() const { return {0, _height - 88, WIDTH, 60}; }
    void onClaim();

    Ref<SkelSprite> _item;
    double _height = 0;
};

}  // namespace skv
