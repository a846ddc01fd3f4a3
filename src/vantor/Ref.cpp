#include "vantor/Ref.h"

#include <stdexcept>
#include <vector>

namespace vantor {
namespace {

constinit std::size_t liveCount = 0;

std::vector<const RefCounted*>& unreferenced() {
    // Never destroyed: objects may be let go of while the program exits.
    static auto& objects = *new std::vector<const RefCounted*>();
    return objects;
}

}  // namespace

RefCounted::RefCounted() noexcept {
    ++liveCount;
}

RefCounted::~RefCounted() {
    --liveCount;
    if (_watch) releaseWatch(_watch);
    // Only when a constructor threw, or a destructor took a passing Ref to its own object.
    if (_awaitingFreeing) std::erase(unreferenced(), this);
}

void RefCounted::releaseWatch(Watch* watch) {
    watch->object = nullptr;
    if (watch->watchers == 0) delete watch;
}

void RefCounted::awaitFreeing() const {
    if (!std::exchange(_awaitingFreeing, true)) unreferenced().push_back(this);
}

void RefCounted::freeUnreferenced() {
    auto& objects = unreferenced();
    while (!objects.empty()) {
        const RefCounted* object = objects.back();
        objects.pop_back();
        object->_awaitingFreeing = false;
        if (object->_count > 0) continue;
        // Watchers lose sight of the object before its first destructor runs.
        if (Watch* watch = std::exchange(object->_watch, nullptr)) releaseWatch(watch);
        delete object;
    }
}

std::size_t RefCounted::liveObjects() {
    return liveCount;
}

WeakLink::WeakLink(const RefCounted* object) {
    if (!object) return;
    if (!object->_watch) object->_watch = new RefCounted::Watch{object, 0};
    _watch = object->_watch;
    ++_watch->watchers;
}

// A watch that nobody uses any more stays with a living object, for the next Weak to it.
WeakLink::~WeakLink() {
    if (_watch && --_watch->watchers == 0 && !_watch->object) delete _watch;
}

void throwEmptyReference() {
    throw std::logic_error("an empty reference was followed");
}

}  // namespace vantor
