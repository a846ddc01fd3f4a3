/*
 * Shows one row each for sounds, music and notifications, and turns a row's ON or OFF into the
 * event that SWITCHES names for it. That order links the arguments of init and refreshData, the
 * table and _rows, so a change to one must be made in all. init creates the rows and has to run
 * before refreshData or refreshLockits.
 */
#include "popups/menu/SettingsWindow.h"

#include "popups/menu/AccountButton.h"
#include "popups/menu/FullPage.h"
#include "popups/menu/SettingSlot.h"

namespace skv {
namespace {

struct Switch {
    int labelId;
    EventType on;
    EventType off;
};

constexpr Switch SWITCHES[] = {
    {text::SettingSounds, SkelEvents::SOUND_ON, SkelEvents::SOUND_OFF},
    {text::SettingMusic, SkelEvents::MUSIC_ON, SkelEvents::MUSIC_OFF},
    {text::SettingNotifications, SkelEvents::NOTIFICATIONS_ON, SkelEvents::NOTIFICATIONS_OFF},
};

constexpr double FIRST_ROW_Y = 150;
constexpr double ROW_PITCH = 170;

}  // namespace

SettingsWindow::SettingsWindow(IContext& context) : Window(context, BlendeType::FULL_NOT_ON_IPOD) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    addCloseButton();
    _title = onPaper(addTitle(text::SettingsTitle, FontStyle::WINDOW_TITLE_BIG));
    _accountButton = addNew<AccountButton>(FullPage::ACCOUNT_BUTTON, *this);
    setOffset(FullPage::X, FullPage::y(context));
}

void SettingsWindow::init(bool sound, bool music, bool notifications, std::string_view /*language*/) {
    for (int row = 0; const bool value : {sound, music, notifications}) {
        // The rows stand at 150, 320 and 490.
        _rows[row] = addNew<SettingSlot>({SLOT_X, FIRST_ROW_Y + ROW_PITCH * row}, value, SWITCHES[row].labelId);
        _rows[row]->addEventListener(SkelEvents::ON, this, &SettingsWindow::onSwitch);
        _rows[row]->addEventListener(SkelEvents::OFF, this, &SettingsWindow::onSwitch);
        ++row;
    }
}

void SettingsWindow::refreshData(bool sound, bool music, bool notifications, std::string_view /*language*/) {
    // setValue sends no event, so a refresh is not reported back as a change by the player.
    for (int row = 0; const bool value : {sound, music, notifications}) _rows[row++]->setValue(value);
}

void SettingsWindow::refreshLockits() {
    _title->setText(translate(text::SettingsTitle));
    _accountButton->refresh();
    for (const auto& row : _rows) row->refreshLockits();
}

void SettingsWindow::onSwitch(Event& event) {
    // The row's index picks the entry: index 1 gives MUSIC_ON or MUSIC_OFF. value() relies on the
    // sender being one of the rows, the only objects this handler is attached to.
    const Switch& flipped = SWITCHES[indexOf(_rows, as<SettingSlot>(event.currentTarget)).value()];
    dispatch(event.type == SkelEvents::ON ? flipped.on : flipped.off);
}

}  // namespace skv
