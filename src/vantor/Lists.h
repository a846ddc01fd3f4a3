#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "vantor/Ref.h"

namespace vantor {

// A list that several owners share as one object.
template <class T>
class SharedList : public RefCounted, public std::vector<T> {
public:
    using std::vector<T>::vector;

    // The list as it is now, for a walk during which a handler may change it.
    std::vector<T> snapshot() const { return *this; }
};

// Room for a copy of a list, for a walk during which a handler may change the list. The room is kept from one walk to
// the next, so that walking a list of a steady length allocates nothing; the copy is let go of when the walk ends, so
// it keeps nothing alive. One walk at a time.
template <class T>
class WalkBuffer {
public:
    class Walk {
    public:
        explicit Walk(std::vector<T>& items) : _items(items) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { _items.clear(); }

        auto begin() const { return _items.cbegin(); }
        auto end() const { return _items.cend(); }

    private:
        std::vector<T>& _items;
    };

    template <class List>
    Walk over(const List& list) {
        _items.assign(list.begin(), list.end());
        return Walk(_items);
    }

private:
    std::vector<T> _items;
};

template <class List>
int count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List, class Value>
std::optional<int> indexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Answers whether the value was there.
template <class List, class Value>
bool removeFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace vantor
