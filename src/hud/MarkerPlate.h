#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// The look of an action marker, on a floor or on the to-do button: an icon on a plate.
class MarkerPlate : public SkelSprite {
public:
    // From one marker to the next in a row.
    static constexpr double PITCH = 83;

    explicit MarkerPlate(IContext& context);

    void loadIcon(std::string_view name);
    // Null before the first loadIcon.
    SkelSprite* icon() const { return _icon; }
    const std::string& iconName() const { return _iconName; }

private:
    Ref<SkelSprite> _bg;
    Ref<SkelSprite> _icon;
    std::string _iconName;
};

}  // namespace skv
