#pragma once

#include <vector>
#include "data/content/Rows.h"
#include "data/records/Bonus.h"
#include "meta/Achievement.h"
#include "popups/meta/WallPost.h"
#include "ui/windows/Window.h"

namespace skv {

// Shows an achievement's rewards, and pays them as it closes: it sends a ResourceEvent for each, then the request for
// the view of the top panel that they fly to, and WINDOW_DISPOSED once they have landed.
class AchievementRewardWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::ACHIEVEMENT_REWARD_WINDOW;

    explicit AchievementRewardWindow(IContext& context);

    void init(const Ref<Achievement>& achievement, const AchievementRow& row, const std::vector<Ref<Bonus>>& bonuses,
              const std::string& feedName, const std::string& feedDescription);
    static std::optional<EventType> getResourceEventType(const Bonus& bonus);

    void closeWindow() override;
    void destroy() override;

private:
    enum class Phase { OPEN, PAYING, DISPOSED };

    void onShare();
    void onShared();
    void pay();
    void dispose();

    Ref<Achievement> _achievement;
    std::vector<Ref<Bonus>> _bonuses;
    std::vector<Point> _startPoints;
    WallPost _post;
    bool _shared = false;
    Phase _phase = Phase::OPEN;
};

}  // namespace skv
