#pragma once

#include <optional>

#include "enums/ProductionStateType.h"
#include "enums/SlotType.h"
#include "ui/SkelSprite.h"

namespace skv {

class AnimatedSlot;
class ProductionInfo;
class TimerWithReload;

// One row of the production window: a good, its reward, a countdown and the one action that is open.
// The button sends UNLOCK, PRODUCE, BUY, SELL, COLLECT or REQUEST_HIRE. A countdown that has run out sends INVALIDATED,
// which bubbles, every second.
class ProductionSlot : public SkelSprite {
public:
    explicit ProductionSlot(IContext& context);

    // A busy floor has a good in production or ready to sell. The note is the text id that a blocked row shows.
    void init(const Ref<ProductionInfo>& info, bool busy, SlotType type, std::optional<int> note);
    void tick();
    void destroy() override;

    int getSpeedCost() const;
    int getUnlockCost() const;
    ProductionStateType getState() const;
    SlotType getType() const { return _type; }
    // Null on a blocked row.
    SkelButton* getButton() const { return _button; }

private:
    void addGood();
    void addAction(bool busy, std::optional<int> note);
    void addActionForState(bool busy);
    void addActionButton(const Caption& caption, EventType action);
    void addPricedButton(std::string_view art, std::string_view icon, double iconScale, const std::string& words,
                         EventType action);
    void showAsFinished();
    void showTime(int seconds);
    int secondsLeft() const;
    void onButton();
    void onTimer();

    Ref<AnimatedSlot> _slot;
    Ref<SkelSprite> _content;
    Ref<SkelSprite> _clock;
    Ref<StyledTextField> _timeText;
    Ref<TimerWithReload> _timer;
    Ref<SkelButton> _button;
    // What the button sends.
    EventType _action;
    Ref<ProductionInfo> _info;
    SlotType _type = SlotType::NORMAL;
};

}  // namespace skv
