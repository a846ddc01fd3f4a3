#include "vantor/tween/Tweener.h"

#include <algorithm>

namespace vantor {

void Tweener::add(Tween* tween) {
    if (!tween) return;
    _objects.emplace_back(tween);
    tween->addEventListener(Event::TWEEN_END, this, &Tweener::onTweenEnd);
}

void Tweener::remove(Tween* tween) {
    const auto found = std::find(_objects.begin(), _objects.end(), tween);
    if (found == _objects.end()) return;
    tween->removeEventListener(Event::TWEEN_END, this, &Tweener::onTweenEnd);
    _objects.erase(found);
}

void Tweener::removeTweens(const RefCounted* target) {
    if (target) std::erase_if(_objects, [target](const Ref<Tween>& tween) { return tween->target() == target; });
}

void Tweener::advanceTime(double seconds) {
    _elapsedTime += seconds;
    // A completion that fails ends the frame there, as any other error of the frame does: the later tweens step
    // in the next one.
    for (Tween* tween : _stepping.over(_objects)) tween->advanceTime(seconds);
}

void Tweener::onTweenEnd(Event& event) {
    remove(as<Tween>(event.currentTarget));
}

}  // namespace vantor
