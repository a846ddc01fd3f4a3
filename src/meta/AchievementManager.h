#pragma once

#include <initializer_list>
#include <vector>

#include "context/IContext.h"
#include "enums/SkelAchievements.h"
#include "meta/Achievement.h"

namespace skv {

class AchievementBanners;
class AchievementSlot;
struct AchievementRow;

// Takes progress reports from all over the game, and completes and announces achievements.
// It sends NEW_WINDOW for the achievements window when a banner is tapped.
class AchievementManager : public EventDispatcher {
public:
    explicit AchievementManager(IContext& context);

    void init(const std::vector<Ref<AchievementState>>& states);
    // The completed ones first, the most recent at the front.
    const std::vector<Ref<Achievement>>& achievements() const { return _achievements; }
    std::vector<Ref<AchievementState>> achievementsStates() const;
    // Null for an id that the list does not hold.
    Achievement* find(int id) const;

    // A counter that has reached its requirement no longer changes. An unknown id or counter is ignored.
    void progressAchievement(int id, int counter, double delta);
    void setAchievementProgress(int id, int counter, double value);
    // The same for counter 1 of each tier of one goal.
    void progressTiers(std::initializer_list<int> ids, double delta = 1);
    void setTiers(std::initializer_list<int> ids, double value);
    // Advances every counter that is tied to the good.
    void progressProductionAchievement(int goodId);

    void tick(double elapsedMillis);

    // While it is set, completions make no banner.
    bool blockAchievmentPopup() const { return _blockAchievmentPopup; }
    void setBlockAchievmentPopup(bool block) { _blockAchievmentPopup = block; }
    // Banners stand lower while an offer's teaser is up.
    void promotionPopupIsUp();
    void promotionPopupRemoved();

private:
    void onRows(const std::vector<AchievementRow>& rows);
    void awardIfMet(Achievement& achievement);
    void onButtonTapped();
    void onBannerGone();
    void onBannerTapped();

    IContext& _context;
    std::vector<Ref<Achievement>> _achievements;
    Ref<AchievementBanners> _banners;
    std::vector<Ref<AchievementSlot>> _iconHolders;
    bool _blockAchievmentPopup = false;
};

}  // namespace skv
