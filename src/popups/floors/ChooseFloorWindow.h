#pragma once

#include <map>
#include <memory>

#include "enums/FloorType.h"
#include "popups/floors/FloorChoiceWindow.h"

namespace skv {

struct FloorPremiumRow;

// Asks what the next floor is to be, and sends CREATE_NEW_FLOOR. A player who cannot pay for an ordinary floor sees the
// premium ones alone, and a button that sends NEW_WINDOW for the shop.
class ChooseFloorWindow : public FloorChoiceWindow {
public:
    static constexpr WindowName NAME = SkelWindows::CHOOSE_FLOOR_WINDOW;

    explicit ChooseFloorWindow(IContext& context) : FloorChoiceWindow(context, BlendeType::FULL_NOT_ON_IPOD) {}

    // A production type that is not marked available is sold out. With a portrait, that expert's floor is offered too.
    // Ends by sending INIT.
    void init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors, bool canAffordNormalFloor,
              const std::map<FloorType, bool>& typeAvailable = {}, SkelSprite* celebrityAvatar = nullptr,
              FloorType celebritySpeciality = {}, int celebrityId = -1);

    // Null before init, and without the ordinary floors.
    SkelButton* getShelterButton() const { return buttonOf(FloorType::SHELTER); }
    SkelButton* getFoodButton() const { return buttonOf(FloorType::FOOD); }
    SkelButton* buttonOf(FloorType type) const;

private:
    void addExpertButton(SkelSprite& avatar, FloorType speciality, int celebrityId);
    void addTypeButtons(const std::map<FloorType, bool>& typeAvailable, double top);
    void onTypeButton(Event& event);
    void onShop();

    std::map<FloorType, Ref<SkelButton>> _buttons;
};

}  // namespace skv
