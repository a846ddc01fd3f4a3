#pragma once

#include <optional>
#include <string>
#include <utility>

#include "enums/Prelude.h"
#include "enums/SexType.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

class KeeplingState;

// A change of the player's figure or name. Whoever relays it may fill in what is missing.
class ChangePlayerAvatarEvent final : public Event {
public:
    ChangePlayerAvatarEvent(EventType type, const Ref<KeeplingState>& avatar, std::optional<std::string> nickname,
                            SexType sex)
        : Event(type), avatar(avatar), nickname(std::move(nickname)), sex(sex) {}

    Ref<KeeplingState> avatar;
    std::optional<std::string> nickname;
    SexType sex;
};

}  // namespace skv
