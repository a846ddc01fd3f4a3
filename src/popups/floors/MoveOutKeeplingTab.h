#pragma once

#include "lang/Texts.h"
#include "popups/production/KeeplingTab.h"
#include "ui/SkelButton.h"

namespace skv {

// A resident's card in his home's window. It sends TOUCH_FAP when its move-out button is tapped.
class MoveOutKeeplingTab : public KeeplingTab {
public:
    using KeeplingTab::KeeplingTab;

protected:
    void setButton() override { addActionButton(text::MoveOut)->onTap(this, &MoveOutKeeplingTab::relay); }
};

}  // namespace skv
