#pragma once

#include "ui/windows/Window.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// The base of the tabbed windows: a row of bookmarks over a strip of tabs that slides sideways.
// It sends BOOKMARK_CHANGING and BOOKMARK_CHANGED as a slide starts and ends.
class TabNavigator : public Window {
public:
    static constexpr double TAB_PITCH = 700;

    explicit TabNavigator(IContext& context, BlendeType blendeType = BlendeType::FULL);

    void closeWindow() override;
    // Hides the tabs that are off the screen.
    void tick(double elapsedMillis) override;
    void destroy() override;

    int currentIndex() const { return _currentIndex; }
    virtual void setCurrentIndex(int index);
    virtual void gotoBookmark(int index);

protected:
    // Empties the window, makes tab 0, calls setupGraphics, puts the strip on top and goes to the current tab.
    void init();
    // Where a subclass builds its skin, its bookmarks, `_selectedBookmark` and its further tabs.
    virtual void setupGraphics() {}
    // The current tab is about to change.
    virtual void onTabLeft(int /*index*/) {}
    virtual void onBookmarkTouch(TouchEvent& event);

    // Puts a tab after the last one on the strip.
    SkelSprite* addTab(const Ref<SkelSprite>& tab);
    // Makes a sprite, which the subclass has placed, the next bookmark.
    void registerBookmark(const Ref<SkelSprite>& bookmark);
    // The sliding half of gotoBookmark. Unless `announced` it sends no events.
    void slideToCurrentTab(bool announced = true);

    std::vector<Ref<SkelSprite>> _bookmarks;
    // The marker that slides to the chosen bookmark, and how far left of it it stops.
    Ref<SkelSprite> _selectedBookmark;
    double _markerInset = 13;
    std::vector<Ref<SkelSprite>> _tabs;
    // For the bookmarks' decoration; the subclass adds it where it belongs.
    Ref<SkelSprite> _bookmarkCanvas;
    // The strip, and its holder, which a subclass may mask.
    Ref<SkelSprite> _verticalCanvas;
    Ref<SkelSprite> _verticalContainer;
    // Pictures on the bookmarks, destroyed as the window closes. Entries may be empty.
    std::vector<Ref<SkelSprite>> _tabAvatars;
    // Where a subclass detects swipes, and whether one is held.
    Ref<Quad> _quad;
    bool _isHolding = false;
    int _currentIndex = 0;
};

}  // namespace skv
