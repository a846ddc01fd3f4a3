#pragma once

#include "ui/SkelSprite.h"
#include "ui/TapTracker.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class PriceSlot;

// The dig slot under the lowest floor, which shows what the next floor costs. It sends TOUCH_FAP for a tap.
class ConstructFloor : public SkelSprite {
public:
    explicit ConstructFloor(IContext& context);

    // Sets the three prices and shows those that are not 0.
    void setConstructTextField(int gold, int supplies, int diamonds);
    // Under the floor at that y, or else right under the street.
    void positionFloor(bool belowFloor, double floorY = 0);
    void setFloorsLeftToAssessment(int floors);
    void setAsBlackedOut();
    void setNotAsBlackedOut();
    void onLanguageChanged();

    SkelSprite* constructionFloorBack() const { return _constructionFloorBack; }
    SkelSprite* constructionFloorFront() const { return _constructionFloorFront; }
    SkelSprite* constructionFloorHeader() const { return _constructionFloorHeader; }
    std::vector<Ref<DisplayObject>> getConstructFloor() { return {this, _constructionFloorFront}; }

    int goldPrice = 0;
    int suppliesPrice = 0;
    int premiumPrice = 0;

private:
    void onTouch(TouchEvent& event);
    // In the words of the language now chosen, as the last prices laid it out.
    void writeLabel();

    Ref<SkelSprite> _constructionFloorBack;
    Ref<SkelSprite> _constructionFloorFront;
    Ref<SkelSprite> _constructionFloorHeader;
    int _floorsLeftToAssessment = 0;
    Ref<StyledTextField> _floorsLeftToAssessmentTextField;
    Ref<PriceSlot> _goldSlot;
    Ref<PriceSlot> _suppliesSlot;
    Ref<PriceSlot> _premiumSlot;
    Ref<StyledTextField> _newFloorText;
    // The prices were all 0 outside a tutorial when they were laid out.
    bool _showsFreeFloor = false;
    Ref<Quad> _blackoutQuad;
    TapTracker _tap;
};

}  // namespace skv
