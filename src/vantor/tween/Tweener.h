#pragma once

#include <vector>

#include "vantor/Lists.h"
#include "vantor/Ref.h"
#include "vantor/tween/Tween.h"

namespace vantor {

// Owns the running tweens and steps them in the order they were added. A tween leaves before its completion runs.
class Tweener : public RefCounted {
public:
    void add(Tween* tween);
    void remove(Tween* tween);
    // The target's tweens stop where they are, and do not complete.
    void removeTweens(const RefCounted* target);
    void purge() { _objects.clear(); }

    // Steps the tweens that were running when the call began, whatever their completions add or remove.
    void advanceTime(double seconds);
    double elapsedTime() const { return _elapsedTime; }

private:
    void onTweenEnd(Event& event);

    std::vector<Ref<Tween>> _objects;
    // Kept between frames for its capacity.
    WalkBuffer<Ref<Tween>> _stepping;
    double _elapsedTime = 0;
};

}  // namespace vantor
