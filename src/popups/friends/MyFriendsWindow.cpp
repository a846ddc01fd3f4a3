/*
 * Puts five tabs side by side in a strip, loads the friends' data and hands each tab its part.
 * initFriends builds the window and calls reload, which has two answers: onInfo fills the ranking,
 * onData the other four tabs. A tab that changes something dispatches FRIENDS_RELOAD, which runs
 * reload again, and SAVE_GAME, which the window relays. The tabs are made in the constructor,
 * since the header, the strip and the bookmarks all read from them.
 */
#include "popups/friends/MyFriendsWindow.h"

#include "enums/LanguageType.h"
#include "events/NewRequestsEvent.h"
#include "hud/NotificationBadge.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "popups/friends/AddNeighbourByCodeWindow.h"
#include "popups/friends/FriendsCodeTab.h"
#include "popups/friends/FriendsGridTabs.h"
#include "popups/friends/FriendsRankingTab.h"
#include "popups/friends/FriendsRequestsTab.h"
#include "popups/menu/FullPage.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr Point FIRST_TAB{40, 230};
constexpr Point FIRST_BOOKMARK{90, 145};
constexpr double BOOKMARK_PITCH = 90;
// The strip reaches a little beyond the last tab's start.
constexpr double STRIP_LENGTH = 4 * TabNavigator::TAB_PITCH + 500;
// A touch that travels less than this share of an inch is a tap.
constexpr double TAP_INCHES = 1 / 4.5;

}  // namespace

void registerFriendsWindows(WindowFactory& factory) {
    factory.add<MyFriendsWindow, AddNeighbourByCodeWindow>();
}

MyFriendsWindow::MyFriendsWindow(IContext& context) : SwipeTabNavigator(context, BlendeType::FULL_NOT_ON_IPOD) {
    setOffset(FullPage::X, FullPage::y(context));
    _markerInset = 9;
    // In dots: at 180 dots per inch a touch has to travel 40 to count as a flick.
    _shortestFlick = context.platform().device->dotsPerInch * TAP_INCHES;

    // Made first because the code tab takes the field by reference.
    InputTextField* input = addInputOnStage(FriendsCodeTab::inputArea(context), FriendsCodeTab::INPUT_FONT_SIZE);
    _rankingTab = makeRef<FriendsRankingTab>(context);
    _facebookTab = makeRef<FriendsFacebookTab>(context);
    _codeTab = makeRef<FriendsCodeTab>(context, *input);
    _requestsTab = makeRef<FriendsRequestsTab>(context);
    _invitationsTab = makeRef<FriendsInvitationsTab>(context);
    _badge = makeRef<NotificationBadge>(context);
}

void MyFriendsWindow::initFriends() {
    init();
    FriendManager& friends = _context.friendManager();
    friends.addEventListener(SkelEvents::SET_NEW_REQUESTS, this, &MyFriendsWindow::onNewRequests);
    // Heard once only, so a later failure does not empty tabs that have been filled.
    friends.addEventListenerOnce(SkelEvents::CONNECTION_ERROR, this, &MyFriendsWindow::onConnectionError);
    _badge->show(friends.newRequestsCount);
    reload();
}

void MyFriendsWindow::setupGraphics() {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    addCloseButton();
    addHeader();
    addTabs();
    addBookmarks();
    _quad = addTouchArea({0, 232, IContext::DESIGN_WIDTH, 700});
    swipeOn(*_quad);
    // It lies over the touch area and would otherwise take the touches meant for swipes.
    add(_context.windowFactory().getBlueBackground(FriendsTab::TAB_WIDTH), FIRST_TAB)->setTouchable(false);
    // Shows x from 45 to 585, which hides the neighbours of the chosen tab.
    _verticalContainer->setMask({45, 0, 540, 950});
}

void MyFriendsWindow::addHeader() {
    const std::string language = _context.languageName();
    Box box{60, 35, 480, 90};
    double scale = 0.95;
    if (language == LanguageType::IT_IT) {
        box = {15, box.y, 550, box.height};
    } else if (language == LanguageType::JA_JA) {
        box = {85, box.y, 400, box.height};
    } else if (language == LanguageType::DE_DE || language == LanguageType::ES_ES) {
        // The box moves from 60, 35 to 120, 55 at the same size, together with the smaller scale.
        box = {box.x + 60, box.y + 20, box.width, box.height};
        scale = 0.8;
    }
    _headerText = onPaper(addLabel(_rankingTab->headerName, FontStyle::WINDOW_TITLE_BIG, box));
    _headerText->setScale(scale);
}

// The order of the list has to match the enum Tab, whose values serve as indices into _tabs and
// _bookmarks, for example to clear the badges when REQUESTS is chosen.
void MyFriendsWindow::addTabs() {
    _tabs.clear();
    _verticalCanvas->destroyChildren();
    for (FriendsTab* tab :
         std::initializer_list<FriendsTab*>{_rankingTab, _facebookTab, _codeTab, _requestsTab, _invitationsTab}) {
        addTab(tab);
        // Keeps the x that the tab has after addTab and shifts it by 40, while y becomes 230.
        tab->setPosition(FIRST_TAB + Point{tab->x(), 0});
        tab->addEventListener(SkelEvents::SAVE_GAME, this, &MyFriendsWindow::relay);
        tab->addEventListener(SkelEvents::FRIENDS_RELOAD, this, &MyFriendsWindow::reload);
        // The ranking has its own use for sideways drags.
        if (tab != _rankingTab) swipeOn(*tab);
    }
}

void MyFriendsWindow::addBookmarks() {
    for (int i = 0; i < TAB_COUNT; ++i) {
        registerBookmark(addThreePieces("request_bookmark", FIRST_BOOKMARK + Point{BOOKMARK_PITCH * i, 0}, 45));
    }
    // Added after the bookmarks so that the marker, the icons and the badge lie over them, and not
    // touchable so that taps still reach them.
    addChild(_bookmarkCanvas);
    _bookmarkCanvas->setTouchable(false);
    _selectedBookmark = _bookmarkCanvas->addThreePieces("request_piece", {FIRST_BOOKMARK.x - _markerInset, 138}, 40);
    // A second loop, because the icons have to come after the marker to be drawn above it.
    for (int i = 0; i < TAB_COUNT; ++i) _bookmarkCanvas->addCentred(tab(i).iconName, boxOf(*_bookmarks[i]));
    _bookmarkCanvas->add(_badge, {_bookmarks[REQUESTS]->x() + 50, FIRST_BOOKMARK.y - 15});
}

FriendsTab& MyFriendsWindow::tab(int index) const {
    return *as<FriendsTab>(_tabs.at(index));
}

void MyFriendsWindow::gotoBookmark(int index) {
    // An index beyond either end is ignored, which leaves the window on its present tab.
    if (index < 0 || index >= count(_tabs)) return;
    TabNavigator::gotoBookmark(index);
    // Choosing the present tab again still runs the base's part, but leaves focus, badges and
    // header alone.
    if (index == _previousIndex) return;
    if (index == REQUESTS) _context.friendManager().hideNotificationBadges();
    // Stores the new index and takes the focus from the old tab in one step.
    tab(std::exchange(_previousIndex, index)).setFocus(false);
    _headerText->setText(tab(index).headerName);
}

void MyFriendsWindow::closeWindow() {
    // Done whichever tab is open, before the base begins to close the window.
    _codeTab->setFocus(false);
    TabNavigator::closeWindow();
}

void MyFriendsWindow::setVisible(bool visible) {
    TabNavigator::setVisible(visible);
    // A window that is sliding out is not touchable.
    if (_currentIndex == FRIEND_CODE) _codeTab->setFocus(visible && touchable());
}

void MyFriendsWindow::tick(double elapsedMillis) {
    // Until addTabs has run there is no tab to look up. Later only the chosen tab is ticked; the
    // others neither scroll nor animate.
    if (_tabs.empty()) return;
    TabNavigator::tick(elapsedMillis);
    tab(_currentIndex).tick(elapsedMillis);
}

void MyFriendsWindow::destroy() {
    // The friend manager is not part of the window, so its listeners have to be removed by hand.
    _context.friendManager().removeListenersOf(this);
    TabNavigator::destroy();
}

void MyFriendsWindow::reload() {
    _context.friendManager().reloadFriendsData(weakCall(this, &MyFriendsWindow::onInfo),
                                               weakCall(this, &MyFriendsWindow::onData));
}

void MyFriendsWindow::onInfo(const FriendIds& ids) {
    if (destroyed()) return;
    // Ids found in both lists do no harm, as the ranking skips a record that shares an id with an
    // earlier one: A, B and then B, C rank A, B, C.
    FriendIds ranked = ids;
    ranked.insert(ranked.end(), _accepted.begin(), _accepted.end());
    _rankingTab->setFriends(ranked);
}

void MyFriendsWindow::onData(const FriendRequests& data) {
    if (destroyed()) return;
    _facebookTab->setFriends(data.socialFriends);
    _codeTab->setFriendCode(data.code, data.sent);
    _requestsTab->setRequests(data.requests);
    _invitationsTab->setSentRequests(data.sent);
    // The ranking is rebuilt here only if someone has newly accepted. They are kept in _accepted,
    // so every later onInfo includes them too, in whichever order the two answers arrive.
    if (data.accepted.empty()) return;
    _accepted.insert(_accepted.end(), data.accepted.begin(), data.accepted.end());
    onInfo(data.friendIds);
}

void MyFriendsWindow::onConnectionError() {
    // Without ids the ranking falls back on the friends in the save. The empty data then fill the
    // other tabs, which ends their busy icons.
    _rankingTab->setFriends({});
    onData({});
}

void MyFriendsWindow::onNewRequests(NewRequestsEvent& event) {
    _badge->show(event.count);
}

double MyFriendsWindow::stripLength() const {
    return STRIP_LENGTH;
}

}  // namespace skv
