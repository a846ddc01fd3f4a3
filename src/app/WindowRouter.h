#pragma once

#include "app/Game.h"
#include "events/WindowEvents.h"

namespace skv {

class ChangePlayerAvatarEvent;
class GiftCodeEvent;
class NewWindowEvent;

// Opens the game's central windows on request, and acts on what the player does in them.
class WindowRouter : public GameConcern {
public:
    using GameConcern::GameConcern;

    // Takes a source's window requests.
    void serve(EventDispatcher& source);
    void connect();

private:
    void onNewWindow(NewWindowEvent& request);
    void onWindowModeOn();
    void onWindowModeOff();
    void onShowWindow(ShowWindowEvent& shown);
    // Opens a window that takes the panel's place until it closes.
    template <class WindowClass>
    Ref<WindowClass> openOverPanel();

    void openMenu();
    void openFriends(int tab);

    void openAvatar();
    void onChangeAvatar(ChangePlayerAvatarEvent& event);
    void onWindowDisposed(Event& event);

    void openAchievements();
    void onAchievementWindowDisposed();
    void onAchievementRewardWindow(NewWindowEvent& request);
    void onAchievementRewardWindowDisposed(Event& event);

    void openSettings();
    void onSwitch(Event& event);

    void openGiftCode();
    void onGiftCode(GiftCodeEvent& event);
    void onGiftCodeRewardWindowClosed(GiftCodeEvent& event);

    void onRatePopupOk(Event& event);
    void onMarketingPopupOk(Event& event);
    void onTurnOnNotificationsPopupOk();
    // Pays the diamond for following a prompt's link, and opens it.
    void rewardVisit(const DisplayObject& diamond, std::string_view source, const std::string& url);
};

}  // namespace skv
