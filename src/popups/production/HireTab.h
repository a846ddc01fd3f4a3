#pragma once

#include <vector>

#include "enums/FloorType.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class HireTabSlot;
class ScrollContainer;

// Whom a production floor can take on, each group with its best first.
struct Candidates {
    std::vector<Ref<Keepling>> unemployed;
    // Empty when none is on offer.
    Ref<Keepling> workaholic;
    std::vector<Ref<Keepling>> employed;
};

// The tab of an empty work place: an invitation, which unfolds into the list of candidates.
// It sends HIRE_KEEPLING when one is tapped, whose row is then `currentSlot`.
class HireTab : public SkelSprite {
public:
    using SkelSprite::SkelSprite;

    void init(FloorType floorType, const Candidates& candidates, int floorName, Box bounds);
    // Unfolds the list, and folds it away.
    void showKeeplings();
    void lostFocus() { setUnfolded(false); }
    void tick();
    void enableSlide();
    void disableSlide();
    void destroy() override;

    // Each is null when there is no such row.
    HireTabSlot* getSlot() const { return _slots.empty() ? nullptr : _slots.front().get(); }
    HireTabSlot* getSlotWithKeepling(const Keepling* keepling) const;
    HireTabSlot* getSlotWithWorkaholic() const { return getSlotWithKeepling(_workaholic); }
    // These scroll the row to the place of the first one.
    void selectSlotWithKeepling(const Keepling* keepling);
    void selectSlotWithWorkaholic() { selectSlotWithKeepling(_workaholic); }

    Ref<HireTabSlot> currentSlot;

private:
    void addList(FloorType floorType, const Candidates& candidates, int floorName);
    void setUnfolded(bool unfolded);
    void onRowTouch(TouchEvent& event);
    void onRowTapped(Event& event);

    Ref<SkelSprite> _invitation;
    Ref<StyledTextField> _nobodyText;
    Ref<SkelButton> _hireButton;
    Ref<ScrollContainer> _scroller;
    Ref<SkelSprite> _list;
    Ref<SkelSprite> _fades;
    std::vector<Ref<HireTabSlot>> _slots;
    Ref<Keepling> _workaholic;
    // How far the finger has wandered since it came down.
    double _touchPath = 0;
    bool _askedForTutorial = false;
};

}  // namespace skv
