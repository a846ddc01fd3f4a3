#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// The look of a floor under construction. It sends TOUCH_FAP when its speed-up button is tapped.
class BuildingFloor : public EventDispatcher {
public:
    // A floor that has just been bought comes in with a flash.
    BuildingFloor(IContext& context, Point floor, bool canFinishNow, int finishNowPrice, bool justBuilt);

    void onTimeChange(int seconds);
    // Takes the button and the texts away, and leaves the bare site.
    void onFloorBuilt();
    // Takes the site off the layers.
    void dispose();
    void highlight();
    void greyOut();
    void onLanguageChanged();
    // Null for a floor that cannot be hurried, or is built. In a tutorial it starts hidden.
    SkelButton* getSpeedUpButton() const { return _speedUpButton; }

private:
    std::string speedUpLabel() const;
    void playEntry(double floorY);
    void showTexts(bool shown);

    IContext& _context;
    int _floorFinishNowPrice;
    Ref<SkelSprite> _buildingFloorBack;
    Ref<SkelSprite> _buildingFloorFront;
    Ref<SkelSprite> _buildingFloorHeader;
    Ref<StyledTextField> _floorBuildTimeTextField;
    Ref<StyledTextField> _buildingTF;
    Ref<SkelButton> _speedUpButton;
};

}  // namespace skv
