#pragma once

#include <optional>

#include "lang/Texts.h"
#include "social/FriendRequests.h"
#include "ui/SkelButton.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class FriendManager;
class Throbber;

// The base of the friends window's tabs. It shows a busy icon until its data arrives, and asks the window for
// SAVE_GAME and FRIENDS_RELOAD.
class FriendsTab : public SkelSprite {
public:
    // That of the blue background behind the tabs.
    static constexpr double TAB_WIDTH = 550;

    FriendsTab(IContext& context, std::string_view iconName, int titleId);

    virtual void tick(double elapsedMillis);
    virtual void setFocus(bool /*focus*/) {}
    void addThrobber();
    void removeThrobber();

    // The bookmark's picture, and the window's title while the tab is chosen.
    const std::string iconName;
    const std::string headerName;

protected:
    FriendManager& friendManager() const { return _context.friendManager(); }
    bool japanese() const;
    // "Invited: 2/5".
    std::string invitationProgress() const;
    bool rewardIsOpen() const;
    // The diamond and "x1".
    static void addReward(SkelSprite& holder, Point diamond, Point amount);
    void saveAndReload();

    Ref<Throbber> _throbber;
};

// A tab whose slots lie on a canvas that can be dragged and flung, and springs back from beyond its ends.
class FriendsListTab : public FriendsTab {
public:
    static constexpr double MARGIN = 60;

    void tick(double elapsedMillis) override;

protected:
    struct Scrolling {
        bool sideways = false;
        Point start;
        // How much of the list is in view; a shorter list stays put.
        double span = 0;
        // The furthest that the list's start may come into the tab, and the speed at which it springs back.
        double limit = 0;
        double bounce = 0;
    };

    FriendsListTab(IContext& context, std::string_view iconName, int titleId, Scrolling scrolling);

    // Hides the busy icon, and empties the canvas and the page.
    void startAfresh();
    void scrollByDragsOn(DisplayObject& surface);
    // Centred across the page.
    SkelButton* addWideButton(std::string_view art, int textId, double y);
    // Whether a slot at this place in the tab is shown.
    virtual bool inView(const Box& slot) const = 0;

    // All but the slots, which lie over it.
    Ref<SkelSprite> _page;
    Ref<SkelSprite> _canvas;

private:
    void onDrag(TouchEvent& event);
    double length() const { return _scrolling.sideways ? _canvas->width() : _canvas->height(); }
    double position() const { return _scrolling.sideways ? _canvas->x() : _canvas->y(); }
    void moveBy(double distance);

    Scrolling _scrolling;
    double _distance = 0;
    double _velocity = 0;
    // Of the last movement of the drag.
    std::optional<std::int64_t> _slideTime;
};

}  // namespace skv
