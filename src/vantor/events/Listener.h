/*
 * Packs an object and a member function of any class into one plain value. The constructor stores
 * the method as bytes and picks the invoke that knows its real types; a call restores the method
 * from those bytes and checks the event's class before passing it on. The call does not test
 * whether the owner still exists, so callers ask alive first.
 */
#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "vantor/Ref.h"
#include "vantor/events/Event.h"

namespace vantor {

// An object and one of its methods. The method takes the event class that it expects, or nothing.
// A listener does not keep its object alive.
class Listener {
public:
    template <class Object, class Class, class... Parameter>
    Listener(Object* object, void (Class::*method)(Parameter...))
        : _owner(object), _object(static_cast<Class*>(object)), _invoke(&invoke<Class, Parameter...>) {
        static_assert(sizeof...(Parameter) <= 1, "a handler takes one event or nothing");
        // Method pointers differ in size between classes on some compilers, and the byte copy
        // needs an exact fit.
        static_assert(sizeof(method) == sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
    }

    bool alive() const { return _owner.object(); }
    const RefCounted* owner() const { return _owner.object(); }
    void drop() { _owner = {}; }
    void operator()(Event& event) const { _invoke(_object, _method, event); }
    bool operator==(const Listener& other) const { return owner() == other.owner() && _method == other._method; }

private:
    using MethodBytes = std::array<char, sizeof(void (Event::*)())>;

    [[noreturn]] static void throwWrongClass(const Event& event, const std::type_info& wanted);

    template <class Wanted>
    static Wanted& checked(Event& event) {
        // The pointer form of the cast yields null on a mismatch, which lets the error name both
        // classes.
        auto* typed = dynamic_cast<Wanted*>(&event);
        if (!typed) throwWrongClass(event, typeid(Wanted));
        return *typed;
    }

    template <class Class, class... Parameter>
    static void invoke(void* object, MethodBytes bytes, [[maybe_unused]] Event& event) {
        void (Class::*method)(Parameter...) = nullptr;
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<Class*>(object)->*method)(checked<std::remove_reference_t<Parameter>>(event)...);
    }

    WeakLink _owner;
    // The object's address as the class that the method belongs to. Under multiple inheritance it
    // can differ from the owner's address, and invoke must cast back to that same class.
    void* _object;
    void (*_invoke)(void*, MethodBytes, Event&);
    MethodBytes _method{};
};

}  // namespace vantor
