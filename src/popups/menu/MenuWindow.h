#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace skv {

class AccountButton;
class NewRequestsEvent;
class NotificationBadge;

// The main menu. It opens nothing itself, but sends NEW_WINDOW, and TRY_TO_LOAD_ONLINE after a login.
// The publisher's more-games overlay is asked for while it shows.
class MenuWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::MENU_WINDOW;

    explicit MenuWindow(IContext& context);

    // The button that asks for a window, or null.
    SkelButton* buttonFor(WindowName window) const;

    // The back key never closes the menu: the game asks whether to leave instead.
    void onAnimationCompleted() override {}
    void setVisible(bool visible) override;
    void closeWindow() override;
    void destroy() override;

private:
    void addGrid();
    void addRequestButton(SkelButton* button, WindowName window);
    void onButton(Event& event);
    void onNewRequests(NewRequestsEvent& event);
    void onLanguageChanged();

    std::vector<std::pair<Ref<SkelButton>, WindowName>> _requestButtons;
    std::vector<std::pair<Ref<StyledTextField>, int>> _labels;
    Ref<NotificationBadge> _badge;
    Ref<AccountButton> _accountButton;
};

}  // namespace skv
