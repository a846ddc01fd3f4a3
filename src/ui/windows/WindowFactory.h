#pragma once

#include <map>

#include "enums/FloorType.h"
#include "ui/windows/Window.h"

namespace skv {

// Builds windows by name, from a table that each feature adds its own to, and the skins that windows are made of.
class WindowFactory : public RefCounted {
public:
    // The heights of a background's pieces.
    static constexpr double TOP_HEIGHT = 60;
    static constexpr double MIDDLE_HEIGHT = 76;
    static constexpr double BOTTOM_HEIGHT = 67;
    // How far the button holder reaches up into the background.
    static constexpr double HOLDER_OVERLAP = 5;

    // Knows the general windows from the start.
    explicit WindowFactory(IContext& context);

    template <class... Windows>
    void add() {
        ((_makers[Windows::NAME] = [](IContext& context) -> Ref<Window> { return makeRef<Windows>(context); }), ...);
    }
    std::vector<WindowName> names() const;
    // A new window with its dimmer raised. An unknown name is logged and gives none.
    Ref<Window> createWindow(WindowName name) const;

    // The height that a background comes to when `height` is asked for.
    static double backgroundHeight(double height);
    Ref<SkelSprite> getBackground(Skin skin, double height, WindowType type) const;
    Ref<SkelSprite> getGreyBackground(double height, WindowType type) const {
        return getBackground(Skin::GREY, height, type);
    }
    Ref<SkelSprite> getGoldBackground(double height, WindowType type) const {
        return getBackground(Skin::GOLD, height, type);
    }

    // A framed slot that is 32 pixels higher for each middle piece.
    Ref<SkelSprite> getFramedSlot(int middlePieces) const;
    Ref<SkelSprite> getSmallSlot_1() const { return getFramedSlot(1); }
    Ref<SkelSprite> getSmallSlot() const { return getFramedSlot(2); }
    Ref<SkelSprite> getExpertSlot1() const { return getFramedSlot(3); }
    Ref<SkelSprite> getAvatarSlot() const { return getFramedSlot(4); }
    Ref<SkelSprite> getAchievementDescriptionSlot() const { return getFramedSlot(6); }
    Ref<SkelSprite> getElevatorSlot() const { return getFramedSlot(7); }
    Ref<SkelSprite> getExpertSlot2() const { return getFramedSlot(8); }
    Ref<SkelSprite> getPremiumCurrencyPromotionSlot() const { return getFramedSlot(9); }
    Ref<SkelSprite> getWorkaholicPresentationStatisticsSlot() const { return getFramedSlot(9); }
    Ref<SkelSprite> getBigSlot() const { return getFramedSlot(12); }
    Ref<SkelSprite> getBigExpertSlot() const { return getFramedSlot(13); }

    Ref<SkelSprite> getBlueBackground(double width) const;
    Ref<SkelSprite> getSlot() const;
    Ref<SkelSprite> getWideSlot(double height) const;
    Ref<SkelSprite> getDailySlot(double factor) const;
    Ref<SkelSprite> getCodeSlot(double width) const;
    // For a code input that stands lower than the slot's top.
    Ref<SkelSprite> getTallCodeSlot(double width) const;
    Ref<SkelSprite> getTalkBalloon(double width) const;
    // Lays the words out on the face of the talk balloon in `balloon`, from their field at `at` scaled by `scale`:
    // their drawn shapes are centred across the face, and drawn smaller about the field's middle where they would not
    // keep clear of its edges. A field may reach past the face, and a text's last row past its field, since its last
    // two characters never begin a row. The rows stay as they are.
    static void fitInTalkBalloon(TextField& words, const Box& balloon, Point at, double scale = 1);
    // Empty for a type that is not one of production.
    Ref<SkelSprite> getBtnPremiumFloor(FloorType floorType) const;

    Ref<SkelButton> getXBtn() const;
    Ref<SkelButton> getXBtnDisabled() const;

    // Only the production types have an icon.
    static std::optional<std::string_view> getIconName(FloorType floorType);

private:
    Ref<SkelSprite> band(std::string_view end, std::string_view middle, double middleX, double middleWidth,
                         double width) const;

    IContext& _context;
    std::map<WindowName, Ref<Window> (*)(IContext&)> _makers;
};

}  // namespace skv
