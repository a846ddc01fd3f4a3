#pragma once

#include <cstdint>

#include "ui/windows/Window.h"

namespace skv {

// Offers to bring the next resident at once. It sends OK or CANCEL, and cancels itself when the wait is all but over.
class SpeedUpMoveInKeeplingWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::SPEED_UP_MOVE_IN_KEEPLING_WINDOW;

    explicit SpeedUpMoveInKeeplingWindow(IContext& context);

    // The arrival time is in epoch milliseconds.
    void init(Keepling* keepling, std::int64_t arrivalTime, int cost);
    const Ref<Keepling>& getKeeplingThatIsSpeededUp() const { return _keepling; }
    void tick(double elapsedMillis) override;
    void closeWindow() override;

private:
    double secondsLeft() const;
    void showTimeLeft();

    Ref<Keepling> _keepling;
    std::int64_t _arrivalTime = 0;
    Ref<StyledTextField> _countdown;
    bool _closed = false;
};

}  // namespace skv
