#pragma once

#include <vector>
#include "popups/meta/DailyRewardWindow.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

class ScrollContainer;

// The week as a carousel of cards. The claim button and the close button both close it and send CLAIM_DAILY_REWARD.
class DailyRewardStandardWindow : public DailyRewardWindow {
public:
    static constexpr WindowName NAME = SkelWindows::DAILY_REWARD_STANDARD_WINDOW;

    explicit DailyRewardStandardWindow(IContext& context);

    void init(const DailyRewards& rewards, int lastClaimedDay, int dueDay);
    // Where the due reward's icon is on the screen; nothing when it has been scrolled out of the window.
    std::optional<Point> getItemPosition() const;

    void tick(double elapsedMillis) override;
    void onAnimationCompleted() override;
    void closeWindow() override;

private:
    void addCards(const DailyRewards& rewards);
    // Returns the day whose card is the largest.
    int layOutCards();
    void scrollTo(int day, double seconds);
    void onCardTouch(TouchEvent& event);
    void claim();

    Ref<ScrollContainer> _scroll;
    Ref<SkelSprite> _canvas;
    std::vector<Ref<DailyRewardSlot>> _cards;
    int _dueDay = 0;
    bool _closed = false;
};

}  // namespace skv
