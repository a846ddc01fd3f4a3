#pragma once

#include <optional>

#include "platform/Clock.h"
#include "ui/windows/TabNavigator.h"

namespace skv {

class KeeplingLingoTab;

// The guide: a tab about the season and a glossary, switched by their bookmarks or by a swipe.
class KeeplingCentralWindow final : public TabNavigator {
public:
    static constexpr WindowName NAME = SkelWindows::KEEPLING_CENTRAL_WINDOW;

    explicit KeeplingCentralWindow(IContext& context);

    // Sends none of the base's events.
    void gotoBookmark(int index) override;
    void tick(double elapsedMillis) override;

private:
    enum class Lock { UNDECIDED, VERTICAL, HORIZONTAL };

    void setupGraphics() override;
    void onSwipe(TouchEvent& event);
    void drag(Point movement);
    void release();
    void step(int direction);

    Ref<KeeplingLingoTab> _glossary;
    // The first move of the touch, and when it came. There is no time once a flick is ruled out.
    Point _firstMove;
    std::optional<platform::Millis> _firstMoveTime;
    Lock _lock = Lock::UNDECIDED;
};

}  // namespace skv
