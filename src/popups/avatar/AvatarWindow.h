#pragma once

#include <array>
#include <memory>

#include "enums/HouseTypes.h"
#include "enums/SexType.h"
#include "ui/windows/Window.h"

namespace skv {

class Hud;
class SceneryCarousel;
class SexButton;
struct FlagRow;

// Where the player chooses the scenery, a flag, a figure and a name. It changes nothing itself. Its opener answers
// NEXT_FLAG and PREVIOUS_FLAG with `setFlag`, and NEW_PLAYER_ANIMATION with `setNewPlayerAnimation`.
// It ends with CANCEL, or with OK and then CHANGE_AVATAR.
class AvatarWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::AVATAR_WINDOW;

    explicit AvatarWindow(IContext& context);

    // At the first start there is no way to cancel.
    void init(HouseTypes houseType, const std::shared_ptr<const FlagRow>& flag, SkelSprite& avatar, SexType sex,
              const std::string& nickname, Hud& nameBubble, bool firstStart);
    void setFlag(const std::shared_ptr<const FlagRow>& flag);
    void setNewPlayerAnimation(SkelSprite& avatar);
    // Offers a default name, which the first keystroke replaces.
    void onIntroFinished();

    SkelButton* getRandomButton() const { return _randomButton; }
    SkelButton* getConfirmButton() const { return _confirmButton; }

    void tick(double elapsedMillis) override;
    void setVisible(bool visible) override;
    void closeWindow() override;
    void destroy() override;

private:
    enum Side { LEFT, RIGHT };

    SkelSprite* addArrow(Side side, Point tip, double scale, Point tapSize);
    void addSceneryArrow(Side side, double x);
    void bob(const Ref<DisplayObject>& picture, double distance);
    void addFigureChoice();
    void addFlagChoice();
    void addNameField(const std::string& nickname);
    void markSex(SexType sex);
    // Takes away what the window keeps outside itself.
    void leaveStreet();

    void onSexTapped(Event& event);
    void askForNewLook();
    void onNextFlag();
    void onPreviousFlag();
    void onFirstNameChange();
    void onConfirm();

    // Where the slide in ends.
    double _restingY;
    Ref<SceneryCarousel> _carousel;
    Ref<Hud> _nameBubble;
    Ref<InputTextField> _nameField;
    Ref<SkelSprite> _figure;
    Ref<SkelSprite> _flagIcon;
    Ref<StyledTextField> _flagName;
    std::array<Ref<SexButton>, 2> _sexButtons;
    Ref<SkelButton> _randomButton;
    Ref<SkelButton> _confirmButton;
    std::vector<Ref<RefCounted>> _tapMediators;
    SexType _sex = SexType::FEMALE;
    std::shared_ptr<const FlagRow> _flag;
};

}  // namespace skv
