#pragma once

#include "ui/windows/Window.h"

namespace skv {

// A small window that asks a favour. It sends OK or CANCEL and then closes.
class Prompt : public Window {
public:
    // The diamond that an OK earns, where there is one.
    SkelSprite* getCurrency() const { return _diamond; }

protected:
    explicit Prompt(IContext& context) : Window(context) { setOffset(3, 280); }

    void addFrame(double height, WindowType buttons);
    // The frame of a prompt that pays a diamond, with its two buttons. Returns the cancel button.
    SkelButton* addOffer(int okText);

private:
    Ref<SkelSprite> _diamond;
};

}  // namespace skv
