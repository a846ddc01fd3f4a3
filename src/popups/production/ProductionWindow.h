#pragma once

#include <vector>

#include "enums/ProductionStateType.h"
#include "enums/SlotType.h"
#include "popups/production/FloorWindow.h"
#include "popups/production/HireTab.h"

namespace skv {

class ProductionInfo;
class ProductionSlot;

// The window of a production floor: its goods on the first tab, and its three work places on the others.
// It decides nothing. It sends UNLOCK, PRODUCE, BUY, SELL and COLLECT as ProductionEvents, HIRE_KEEPLING and
// FIRE_KEEPLING as KeeplingEvents, and INIT after every filling.
class ProductionWindow : public FloorWindow {
public:
    static constexpr WindowName NAME = SkelWindows::PRODUCTION_WINDOW;

    struct Filling {
        FloorType floorType;
        int floorName;
        std::vector<Ref<ProductionInfo>> productions;
        // No good can be started just now.
        bool busy;
        std::vector<Ref<Keepling>> workers;
        Candidates candidates;
        // The name id of every floor, from the top down.
        std::vector<int> floorNames;
    };

    using FloorWindow::FloorWindow;

    // Fills or refills the window, which stays on its tab. The workers' places are numbered afresh, without gaps.
    void initWindow(Filling filling);
    // Goes to the first empty place, with its list unfolded.
    void gotoHireTab();
    void tick(double elapsedMillis) override;
    void enableSlide() override;
    void disableSlide() override;
    void destroy() override;

    // For the tutorials. Each is null when nothing matches.
    ProductionSlot* getProductionSlot(int index) const;
    SkelButton* getHireButton(int index) const;
    ProductionSlot* getFirstHireSlot() const { return firstRowOf(SlotType::HIRE); }
    SkelButton* getFirstHireButton() const;
    ProductionSlot* getLastProductionSlot() const;
    SkelButton* getLastProductionButton() const;
    ProductionSlot* getFirstSlot(ProductionStateType state) const;
    ProductionSlot* getFirstLockedSlot() const { return firstRowOf(SlotType::LOCKED); }
    HireTabSlot* getHireSlot(int tabIndex) const;
    HireTabSlot* getHireSlotWithKeepling(const Keepling* keepling) const;
    HireTabSlot* getHireSlotWithWorkaholic() const;
    void selectHireSlotWithKeepling(const Keepling* keepling);
    void selectHireSlotWithWorkaholic();

protected:
    void setupGraphics() override;
    void onTabLeft(int index) override;
    bool followsMove(Point step, bool first) override;

private:
    void initTabs(Filling& filling);
    void addWorkerBookmark(Keepling& worker, int floorName);
    void initProductionTab(const Filling& filling);
    HireTab* hireTabAt(int index) const;
    std::vector<HireTab*> hireTabs() const;
    int getFreeTabIndex() const;
    ProductionSlot* firstRowOf(SlotType type) const;
    void onRowAction(Event& event);
    void onHire(Event& event);
    void onBookmarkChanging();

    FloorType _floorType{};
    std::vector<Ref<ProductionSlot>> _rows;
    // It rides on the marker, with the skill of the worker whose tab is shown.
    Ref<SkelSprite> _corner;
    Ref<SkelSprite> _avatarCanvas;
    bool _swipingSideways = false;
};

// Names the production window and its confirmations to the factory.
void registerProductionWindows(WindowFactory& factory);

}  // namespace skv
