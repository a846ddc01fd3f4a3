#pragma once

#include <cstdint>
#include <optional>

#include "context/IContext.h"
#include "ui/TapTracker.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

class SkelSprite;
class StyledTextField;

// The board on the street that counts down to the next resident, or says that the shelters are full. Sends TOUCH_FAP.
class NextKeeplingSign final : public EventDispatcher {
public:
    explicit NextKeeplingSign(IContext& context);

    // Takes the epoch milliseconds of the next arrival, or none when nobody is on the way.
    void tick(std::optional<std::int64_t> nextArrival);
    bool hasRoomInShelters() const { return _hasRoomInShelters; }
    void setHasRoomInShelters(bool hasRoom);
    void hide();
    void show();
    void blockForTouching() { _allowToTouch = false; }
    void allowToTouch() { _allowToTouch = true; }
    void onLanguageChanged();
    void destroy() override;

    SkelSprite& board() const { return *_nextKeeplingSign; }

private:
    void onTouch(TouchEvent& event);

    IContext& _context;
    Ref<SkelSprite> _nextKeeplingSign;
    Ref<StyledTextField> _nextKeeplingInfoTf;
    Ref<StyledTextField> _nextKeeplingTimeTf;
    TapTracker _tap;
    bool _hasRoomInShelters = false;
    bool _allowToTouch = true;
};

}  // namespace skv
