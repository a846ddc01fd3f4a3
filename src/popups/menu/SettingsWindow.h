#pragma once

#include <array>

#include "ui/windows/Window.h"

namespace skv {

class AccountButton;
class SettingSlot;

// The player's three switches. It changes nothing itself, but sends SOUND_, MUSIC_ and NOTIFICATIONS_ ON or OFF, and
// TRY_TO_LOAD_ONLINE after a login.
class SettingsWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::SETTINGS_WINDOW;

    explicit SettingsWindow(IContext& context);

    // The language follows the device, so it is not shown.
    void init(bool sound, bool music, bool notifications, std::string_view language = {});
    void refreshData(bool sound, bool music, bool notifications, std::string_view language = {});
    void refreshLockits();

private:
    void onSwitch(Event& event);

    Ref<StyledTextField> _title;
    std::array<Ref<SettingSlot>, 3> _rows;
    Ref<AccountButton> _accountButton;
};

}  // namespace skv
