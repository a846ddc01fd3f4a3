#pragma once

#include "ui/windows/Window.h"

namespace skv {

class Teaser;

// Where a gift code is typed, above a teaser from the static content host. It sends a GiftCodeEvent and stays open.
class GiftCodeWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::GITF_CODE_WINDOW;

    explicit GiftCodeWindow(IContext& context);

    // While hours are left, they are shown in place of the entry.
    void init(int hoursLeft = 0);

    void tick(double elapsedMillis) override;
    void onAnimationCompleted() override;

private:
    void onRedeem();

    Ref<InputTextField> _code;
    Ref<Teaser> _teaser;
};

}  // namespace skv
