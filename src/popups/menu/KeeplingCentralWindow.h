#pragma once

#include "ui/windows/SwipeTabNavigator.h"

namespace skv {

class KeeplingLingoTab;

// The guide: a tab about the season and a glossary, switched by their bookmarks or by a swipe.
class KeeplingCentralWindow final : public SwipeTabNavigator {
public:
    static constexpr WindowName NAME = SkelWindows::KEEPLING_CENTRAL_WINDOW;

    explicit KeeplingCentralWindow(IContext& context);

    // Sends none of the base's events.
    void gotoBookmark(int index) override;
    void tick(double elapsedMillis) override;

private:
    enum class Lock { UNDECIDED, VERTICAL, HORIZONTAL };

    void setupGraphics() override;
    bool followsMove(Point step, bool first) override;

    Ref<KeeplingLingoTab> _glossary;
    Lock _lock = Lock::UNDECIDED;
};

}  // namespace skv
