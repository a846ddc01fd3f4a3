#pragma once

#include <vector>
#include "data/content/Rows.h"
#include "data/records/Bonus.h"
#include "meta/Achievement.h"
#include "ui/SkelSprite.h"

namespace skv {

// The panel that tells of the chosen achievement. Its collect button sends NEW_WINDOW for the reward window.
class AchievementDetail : public SkelSprite {
public:
    static constexpr EventType REFRESH_CHOSEN_SLOT = "refresh_chosen_slot";

    AchievementDetail(IContext& context, const Ref<Achievement>& achievement);

    void refresh(const Ref<Achievement>& achievement);
    // Marks the achievement as shared.
    void refreshAchiSlot();

    // What the reward window is opened with.
    Ref<Achievement> chosenAchi;
    AchievementRow achiData;
    // The rewards that are yet to be collected.
    std::vector<Ref<Bonus>> bonuses;
    std::string feedName;
    std::string feedDescription;

private:
    void build(const AchievementRow& row);
    void addTexts();
    void addRewards();
    void onCollect();
    void onShare();

    Ref<SkelButton> _shareButton;
};

}  // namespace skv
