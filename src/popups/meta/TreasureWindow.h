#pragma once

#include "popups/meta/WallPost.h"
#include "ui/windows/Window.h"

namespace skv {

// Shows what a new floor has dug up. The treasure manager dims the screen, and pays when the window has closed.
class TreasureWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::TREASURE_WINDOW;

    explicit TreasureWindow(IContext& context);

    void init(int descriptionId, const std::string& icon, int diamonds, int supplies, int gold);

private:
    void centreFind();
    void addAmounts(int diamonds, int supplies, int gold);
    void onShare();

    Ref<SkelSprite> _icon;
    Ref<StyledTextField> _description;
    WallPost _post;
};

}  // namespace skv
