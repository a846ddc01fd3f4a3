#pragma once

#include <optional>
#include <vector>

#include "context/IContext.h"

namespace skv {

class Achievement;
class AchievementUnlockedPopup;

// Shows the banners of completed achievements one after another. It sends TOUCH_FAP when one is tapped.
class AchievementBanners : public EventDispatcher {
public:
    // A banner has left the screen.
    static constexpr EventType GONE = "BANNER_GONE";

    explicit AchievementBanners(IContext& context) : _context(context) {}

    // While a window is open the banner waits for the last one to close, and a later one takes its place.
    void announce(const Ref<Achievement>& achievement);
    void tick(double elapsedMillis);
    void makeRoomForTeaser(bool teaserIsUp);

private:
    void announceHeld();
    void requestShow();
    void removeShown();
    void onTapped();
    void onWindowAdded();

    IContext& _context;
    std::vector<Ref<AchievementUnlockedPopup>> _queue;
    // None while no banner is on the screen.
    std::optional<double> _millisLeft;
    Ref<Achievement> _held;
    double _bannerY = 0;
};

}  // namespace skv
