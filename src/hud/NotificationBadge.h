#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// A red circle with a count of things that wait for the player. It starts hidden.
class NotificationBadge : public SkelSprite {
public:
    explicit NotificationBadge(IContext& context);

    // A count of 0 or less hides it.
    void show(int count);
    void hide() { setVisible(false); }

private:
    Ref<StyledTextField> _number;
};

}  // namespace skv
