#pragma once

#include <map>
#include <optional>
#include <string>

#include "context/IContext.h"
#include "enums/GiftCodeResult.h"
#include "platform/Clock.h"
#include "shelter/Lists.h"

namespace skv {

// The codes that open gift floors, and the wait between two of them.
class GiftCodeManager : public RefCounted {
public:
    struct Check {
        GiftCodeResult result = GiftCodeResult::WRONG_ID;
        // For OK only: the floor's design, and the post that tells of it.
        int id = -1;
        int idFeed = 0;
    };

    explicit GiftCodeManager(IContext& context) : _context(context) {}

    void init(const Ref<FloorList>& floors, std::optional<platform::Millis> lastUse);
    // A good code counts as used. Keeping to the wait is left to the window.
    Check checkCode(std::string_view code);
    // In hours, rounded up.
    int getLeftTime() const;
    std::optional<platform::Millis> getGiftCodeUseTime() const { return _lastUse; }

private:
    IContext& _context;
    std::map<std::string, Check, std::less<>> _codes;
    Ref<FloorList> _floors;
    std::optional<platform::Millis> _lastUse;
    int _waitingHours = 0;
};

}  // namespace skv
