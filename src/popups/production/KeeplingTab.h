#pragma once

#include <vector>

#include "ui/SkelSprite.h"

namespace skv {

class Window;

// A resident's card, as a tab of a floor's window, where it stands 120 below the top.
// Its button sends FIRE_KEEPLING, which bubbles.
class KeeplingTab : public SkelSprite {
public:
    using SkelSprite::SkelSprite;

    // `floorNames` holds the name id of every floor, from the top down.
    virtual void init(const Ref<Keepling>& keepling, const std::vector<int>& floorNames, bool perfectMatchInfoEnabled);
    Keepling* keepling() const { return _keepling; }
    void setKeepling(const Ref<Keepling>& keepling) { _keepling = keepling; }
    void destroy() override;

protected:
    // Makes the card's one button, with addActionButton.
    virtual void setButton();
    SkelButton* addActionButton(const Caption& caption);
    // The caller listens for its answers, and closes it.
    Window* openEvictionPopup();

    Ref<Keepling> _keepling;

private:
    void onButton();
    void requestFire();
    void onEvictionAnswer(Event& event);
};

}  // namespace skv
