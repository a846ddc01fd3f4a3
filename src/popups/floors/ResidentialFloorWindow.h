#pragma once

#include "popups/floors/MoveInOffer.h"
#include "popups/production/FloorWindow.h"
#include "shelter/Lists.h"

namespace skv {

class Eviction;

// The five places of a residential floor, one tab each: a resident's card, or the ways to fill the place.
// The requests of its tabs reach its listeners: MOVE_OUT_KEEPLING, ELEVATOR_MODE, ADD_SKILLED_KEEPLING,
// MOVE_IN_FRIEND, FRIENDS_LOADED, PREMIUM_CURRENCY and NOT_ENOUGH_FUNDS.
class ResidentialFloorWindow : public FloorWindow {
public:
    static constexpr WindowName NAME = SkelWindows::RESIDENTIAL_FLOOR_WINDOW;

    using FloorWindow::FloorWindow;

    // Fills the window afresh, on the same tab, and sends INIT.
    void initResidentialFloorWindow(std::vector<Ref<Keepling>> keeplings, const Ref<FloorList>& floors,
                                    MoveInOffer offer);
    void setFirstFreeTab() { gotoFirstMoveInBookmark(); }
    // Answers the tab's index, or -1 when there is none.
    int gotoFirstMoveInBookmark();
    void gotoBookmark(int index) override;
    void tick(double elapsedMillis) override;
    void destroy() override;

    // What tutorials point at, on the first free place or in the open friend grid. Null or empty without one.
    SkelButton* getMoveInButton() const;
    std::vector<Ref<DisplayObject>> getMoveInFriendSlot() const;
    std::vector<Ref<DisplayObject>> getMoveInInstantlySlot() const;
    SkelButton* getMoveInInstantly() const;
    SkelSprite* getFriend() const;
    bool friendsLoaded() const;
    int getInstantKeeplingPrice() const { return _offer.instantPrice; }

protected:
    void setupGraphics() override;

private:
    void initTabs();
    void sizePortraits(int current);
    void onMoveOutWanted(Event& event);
    void onFriendGridWanted(Event& event);
    template <class Tab>
    Tab* firstTab() const;

    std::vector<Ref<Keepling>> _keeplings;
    Ref<FloorList> _floors;
    MoveInOffer _offer;
    Ref<Eviction> _eviction;
};

}  // namespace skv
