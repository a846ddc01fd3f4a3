#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "vantor/tween/Tween.h"

namespace vantor {

// A call that keeps an object alive: of one of its methods, or of a lambda that uses it.
template <class Object, class Call, class... Args>
std::function<void()> heldCall(Object* object, Call call, Args... args) {
    if constexpr (std::is_member_function_pointer_v<Call>) {
        return strongCall(object, call, args...);
    } else {
        return [held = Ref<Object>(object), call, args...]() mutable { call(args...); };
    }
}

// Fills in a tween that has just been started. Each step names a property of the target and its end value:
//     engine.tween(sprite, 0.5, Transitions::EASE_OUT).x(10).alpha(0).onComplete(this, &Window::onHidden);
// Scales and alpha start from the target's own values, whatever its parents do.
template <class Target>
class Tweening {
public:
    Tweening(Tween* tween, Target* target) : _tween(tween), _target(target) {}

    Tweening x(double end) const { return property(&Target::x, &Target::setX, end); }
    Tweening y(double end) const { return property(&Target::y, &Target::setY, end); }
    Tweening moveTo(double endX, double endY) const { return x(endX).y(endY); }
    Tweening alpha(double end) const { return property(&Target::baseAlpha, &Target::setAlpha, end); }
    Tweening scaleX(double end) const { return property(&Target::baseScaleX, &Target::setScaleX, end); }
    Tweening scaleY(double end) const { return property(&Target::baseScaleY, &Target::setScaleY, end); }
    Tweening scale(double end) const { return scaleX(end).scaleY(end); }
    Tweening rotation(double end) const { return property(&Target::rotation, &Target::setRotation, end); }
    Tweening width(double end) const { return property(&Target::width, &Target::setWidth, end); }
    Tweening height(double end) const { return property(&Target::height, &Target::setHeight, end); }
    Tweening pivotX(double end) const { return property(&Target::pivotX, &Target::setPivotX, end); }
    Tweening pivotY(double end) const { return property(&Target::pivotY, &Target::setPivotY, end); }
    Tweening clipTop(double end) const { return property(&Target::clipTop, &Target::setClipTop, end); }
    Tweening clipBottom(double end) const { return property(&Target::clipBottom, &Target::setClipBottom, end); }
    Tweening clipLeft(double end) const { return property(&Target::clipLeft, &Target::setClipLeft, end); }

    // Any other number, by its getter and setter: `.property(&Panel::gold, &Panel::setGold, 500)`.
    template <class Getter, class Setter>
    Tweening property(Getter get, Setter set, double end) const {
        _tween->animate([target = _target, get] { return static_cast<double>(std::invoke(get, target)); },
                        [target = _target, set](double value) { std::invoke(set, target, value); }, end);
        return *this;
    }

    // Calls the method or lambda with the arguments at the end, and keeps the object alive until then.
    template <class Object, class Method, class... Args>
    Tweening onComplete(Object* object, Method method, Args... args) const {
        return onComplete(heldCall(object, method, args...));
    }
    // Whatever the function uses, it must hold itself.
    Tweening onComplete(std::function<void()> call) const {
        _tween->setOnComplete(std::move(call));
        return *this;
    }

    // The tween itself, to listen to.
    Tween* get() const { return _tween; }

private:
    Tween* _tween;
    Target* _target;
};

}  // namespace vantor
