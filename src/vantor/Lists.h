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
