#pragma once

#include "meta/Achievement.h"
#include "ui/SkelSprite.h"
#include "vantor/events/TapMediator.h"

namespace skv {

// The tile of one achievement. It is empty until its row has been read, and sends TOUCH_FAP for a tap.
class AchievementSlot : public SkelSprite {
public:
    static constexpr double WIDTH = 101;
    static constexpr double HEIGHT = 102;

    // With `showInfo`, a badge tells of rewards that are yet to be collected.
    AchievementSlot(IContext& context, const Ref<Achievement>& achievement, bool chosen, bool showInfo = true);

    const Ref<Achievement>& achievement() const { return _achievement; }
    // Draws the achievement as it is now.
    void refresh(bool chosen);

private:
    void addIcon(const std::string& name);
    void addBadge();

    Ref<Achievement> _achievement;
    bool _chosen;
    bool _showInfo;
    std::string _iconName;
    std::string _shownIcon;
    Ref<SkelSprite> _icon;
    Ref<TapMediator> _taps;
};

}  // namespace skv
