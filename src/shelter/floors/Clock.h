#pragma once

#include "ui/SkelSprite.h"

namespace skv {

class TimerWithReload;

// A floor's countdown, hidden at 0. After the game has been in the background it sends INVALIDATED instead of
// counting, to be set again from the real deadline.
class Clock : public SkelSprite {
public:
    explicit Clock(IContext& context, std::string_view textStyle = FontStyle::PRODUCT_LABEL);

    // In seconds.
    int time() const { return _time; }
    void setTime(int seconds);
    // Shows a good's picture beside the clock until it stops.
    void addSymbol(std::string_view asset);
    void destroy() override;

private:
    void onTick();
    void showTime();
    void stop();

    int _time = 0;
    Ref<StyledTextField> _text;
    Ref<TimerWithReload> _timer;
    Ref<SkelSprite> _good;
};

}  // namespace skv
