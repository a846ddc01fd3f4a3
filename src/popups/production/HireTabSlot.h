#pragma once

#include "enums/FloorType.h"
#include "ui/SkelSprite.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// One candidate in the list of a hire tab. It sends TOUCH_FAP for a tap.
class HireTabSlot : public SkelSprite {
public:
    HireTabSlot(IContext& context, const Ref<Keepling>& keepling, FloorType type, int floorName,
                bool showWorkaholicPrice);

    // The floor is the candidate's speciality.
    bool isPerfectMatch() const { return _isPerfectMatch; }
    Keepling* keepling() const { return _keepling; }
    double rowHeight() const { return _isPerfectMatch ? 160 : 120; }
    // Not once the row has scrolled away above the list.
    bool touchable() const override;
    void destroy() override;

private:
    // How far the row's top lies below the top of the list's view.
    double topInView() const;
    void addWorkaholicPrice();
    void onTouch(TouchEvent& event);

    Ref<Keepling> _keepling;
    bool _isPerfectMatch;
    bool _theFingerIsOnTheButton = false;
};

}  // namespace skv
