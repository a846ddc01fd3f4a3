#pragma once

#include "ui/windows/SwipeTabNavigator.h"

namespace skv {

// The base of the windows of production and residential floors: tabs that can be swiped, at the foot of the screen,
// under a dimmer that leaves the floor clear.
class FloorWindow : public SwipeTabNavigator {
public:
    static constexpr double HEIGHT = 650;
    // Where the tabs of residents and free places begin, and the area below that takes swipes.
    static constexpr double TAB_TOP = 120;
    static constexpr Box SWIPE_AREA{0, TAB_TOP, 640, 550};

    explicit FloorWindow(IContext& context);

protected:
    struct BookmarkRow {
        std::string_view art;
        double fillWidth;
        double pitch;
        int count;
    };

    // For setupGraphics: the skin "tab_<colour>", the bookmarks, the marker "bookmark_<colour>", the close button and
    // the swipe area. Whatever stands on the bookmarks is added after it.
    void addFrame(std::string_view colour, const BookmarkRow& bookmarks);
    // Keeps the neighbouring tabs from showing beside the window, except in a tutorial.
    void clipToScreen();
};

}  // namespace skv
