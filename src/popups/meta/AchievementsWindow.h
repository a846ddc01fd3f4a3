#pragma once

#include <vector>
#include "popups/meta/AchievementDetail.h"
#include "ui/windows/Window.h"

namespace skv {

class AchievementSlot;
class ScrollContainer;

// The grid of all achievements, below a panel for the chosen one. It passes on the panel's NEW_WINDOW.
class AchievementsWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::ACHIEVEMENTS_WINDOW;

    explicit AchievementsWindow(IContext& context);

    void initAchievements(const std::vector<Ref<Achievement>>& achievements);
    // Shows the chosen achievement afresh, in the grid and in the panel.
    void refreshChosenSlot();
    AchievementDetail* achievementDetails() const { return _details; }

    void tick(double elapsedMillis) override;

private:
    void addGrid(const std::vector<Ref<Achievement>>& achievements);
    void onSlotTapped(Event& event);
    void redrawChosenSlot();
    void onRewardWindowRequest(Event& event);
    void onClose();

    Ref<ScrollContainer> _scroll;
    std::vector<Ref<AchievementSlot>> _slots;
    Ref<AchievementSlot> _chosen;
    Ref<AchievementDetail> _details;
};

}  // namespace skv
