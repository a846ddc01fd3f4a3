#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace vantor {

// The base of every object held by Ref. Make one with makeRef, never on the stack or as a plain member.
// An object that loses its last Ref is freed at the end of the frame, unless it has been taken up again by then,
// so `this` stays valid through any handler.
class RefCounted {
public:
    RefCounted() noexcept;
    // A copy is a new object, with its own count and observers.
    RefCounted(const RefCounted&) noexcept : RefCounted() {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }
    virtual ~RefCounted();

    // Frees what nobody holds any more. Called between frames, when no handler is running.
    static void freeUnreferenced();
    static std::size_t liveObjects();
    // Whether more than one Ref holds the object.
    bool shared() const { return _count > 1; }

private:
    friend class StrongLink;
    friend class WeakLink;

    // Made for the first Weak to the object, it lasts as long as the object, and after it for as long as a Weak
    // watches it.
    struct Watch {
        const RefCounted* object;
        int watchers;
    };

    void awaitFreeing() const;
    // The object is going: its watchers lose sight of it, and a watch without watchers goes too.
    static void releaseWatch(Watch* watch);

    mutable int _count = 0;
    mutable bool _awaitingFreeing = false;
    mutable Watch* _watch = nullptr;
};

// The counting half of a Ref. It knows only RefCounted, so a Ref<T> member needs no more than a declaration of T.
class StrongLink {
public:
    StrongLink() = default;
    explicit StrongLink(const RefCounted* object) noexcept : _object(object) {
        if (_object) ++_object->_count;
    }
    StrongLink(const StrongLink& other) noexcept : StrongLink(other._object) {}
    StrongLink& operator=(StrongLink other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~StrongLink() {
        if (_object && --_object->_count == 0) _object->awaitFreeing();
    }

    const RefCounted* object() const noexcept { return _object; }

private:
    const RefCounted* _object = nullptr;
};

// The watching half of a Weak.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const RefCounted* object);
    WeakLink(const WeakLink& other) noexcept : _watch(other._watch) {
        if (_watch) ++_watch->watchers;
    }
    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(_watch, other._watch);
        return *this;
    }
    ~WeakLink();

    const RefCounted* object() const noexcept { return _watch ? _watch->object : nullptr; }

private:
    RefCounted::Watch* _watch = nullptr;
};

// Following an empty Ref or Weak throws, so the slip costs one logged frame instead of the player's game.
[[noreturn]] void throwEmptyReference();

template <class T>
class Weak;

// Keeps an object alive. It converts to and from a plain pointer, which is safe to pass around within a frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) noexcept : _object(object), _link(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
    noexcept : _object(other._object), _link(other._link) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Weak<U>& other)
    noexcept : _object(other.get()), _link(other._link.object()) {}

    T* get() const noexcept { return _object; }
    operator T*() const noexcept { return _object; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_object) throwEmptyReference();
        return _object;
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    T* _object = nullptr;
    StrongLink _link;
};

// Watches an object without keeping it alive, and reads as empty once it is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) noexcept {}
    Weak(T* object) : _object(object), _link(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other)
        : _object(other._object), _link(other._link.object()) {}

    T* get() const noexcept { return _link.object() ? _object : nullptr; }
    operator T*() const noexcept { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_link.object()) throwEmptyReference();
        return _object;
    }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    WeakLink _link;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// The object as a T, or null when it is something else.
template <class T, class Pointer>
T* as(const Pointer& object) {
    return object ? dynamic_cast<T*>(&*object) : nullptr;
}

// A call of a method that keeps its object alive, for pending work. The call's own arguments follow the bound ones.
template <class Object, class Method, class... Bound>
auto strongCall(Object* object, Method method, Bound... bound) {
    return [held = Ref<Object>(object), method, bound...](auto&&... args) {
        (held.get()->*method)(bound..., std::forward<decltype(args)>(args)...);
    };
}

// A call of a method that does nothing once its object is gone.
template <class Object, class Method, class... Bound>
auto weakCall(Object* object, Method method, Bound... bound) {
    return [watched = Weak<Object>(object), method, bound...](auto&&... args) {
        if (Object* alive = watched) (alive->*method)(bound..., std::forward<decltype(args)>(args)...);
    };
}

}  // namespace vantor
