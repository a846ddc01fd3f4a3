#pragma once

#include "ui/SkelButton.h"

namespace skv {

// The two steel gates of a floor that is built but not open, and the button that opens them.
class FloorGates : public RefCounted {
public:
    static constexpr double SLIDE_SECONDS = 2;

    // They start shut.
    FloorGates(IContext& context, double floorY);

    // Slides them in from the sides. The button is made at once, and shown when they have met.
    void slideShut(std::function<void()> onShut);
    // Slides them out, after which they are gone.
    void slideOpen();
    void remove();
    void onLanguageChanged();

    SkelSprite* left() const { return _left; }
    SkelSprite* right() const { return _right; }
    // Null unless the gates were slid shut and have not been opened.
    SkelButton* openButton() const { return _openButton; }

private:
    double leftOpenX() const;
    double rightOpenX() const;
    void makeButton();

    IContext& _context;
    double _floorY;
    Ref<SkelSprite> _left;
    Ref<SkelSprite> _right;
    Ref<SkelButton> _openButton;
};

}  // namespace skv
