#pragma once

#include "ui/SkelSprite.h"
#include "ui/TimerWithReload.h"

namespace skv {

// The splash screen's loading bar, centred on its position. It fills at its own pace, whatever the loading does.
class LoaderProgressBar : public SkelSprite {
public:
    explicit LoaderProgressBar(IContext& context);

    // Hurries the bar, and calls back when it is complete.
    void finish(std::function<void()> callback);
    void dispose() { destroy(); }
    void destroy() override;

private:
    void onTimer();

    Ref<TimerWithReload> _timer;
    Ref<SkelSprite> _stripes;
    std::function<void()> _callback;
    double _progressValue = 0;
    double _diff = 0.05;
    bool _completed = false;
};

}  // namespace skv
