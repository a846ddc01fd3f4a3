#pragma once

#include <optional>

#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// A labelled switch whose whole row takes the tap. It sends ON or OFF once its value has flipped.
class SettingSlot final : public SkelSprite {
public:
    SettingSlot(IContext& context, bool value, int labelId);

    bool value() const { return _value; }
    void setValue(bool value);
    void refreshLockits();

private:
    void onTouch(TouchEvent& event);

    bool _value = false;
    int _labelId;
    Ref<StyledTextField> _label;
    Ref<SkelSprite> _valueButton;
    // Where the press began, while it still counts as a tap.
    std::optional<Point> _press;
};

}  // namespace skv
