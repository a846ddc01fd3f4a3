#pragma once

#include <optional>
#include "data/content/Rows.h"
#include "popups/meta/WallPost.h"
#include "ui/windows/Window.h"

namespace skv {

// Shows the floor that a gift code has won. However it closes, it first sends a GiftCodeEvent with the design's id.
class GiftCodeRewardWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::GIFT_CODE_REWARD_WINDOW;

    explicit GiftCodeRewardWindow(IContext& context);

    void init(int designId, int feedId);
    void closeWindow() override;

private:
    void onAssets(const std::optional<FloorAssets>& assets);
    void onName(int feedId, int nameId);
    void onShare();

    int _designId = 0;
    std::optional<FloorAssets> _assets;
    Ref<SkelSprite> _miniature;
    // Until it has been read there is nothing to share.
    std::optional<WallPost> _post;
    bool _closed = false;
};

}  // namespace skv
