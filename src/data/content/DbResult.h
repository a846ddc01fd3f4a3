#pragma once

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

// The answer to one query of Content. It is empty at first and sends COMPLETE on a later turn of the loop, once.
// A query for one row that finds none never completes.
template <class Value>
class DbResult : public EventDispatcher {
public:
    // The short way to wait for the answer. The object is kept alive until then, also past its destroy().
    //     content.getGood(id)->then(this, &Slot::onGood);            // void onGood(const GoodRow&)
    //     content.getGood(id)->then(this, &Shop::onGood, index);     // void onGood(int index, const GoodRow&)
    //     content.getGood(id)->then(this, [this](const GoodRow& good) { ... });
    template <class Object, class Handler, class... Bound>
    void then(Object* object, Handler handler, Bound... bound) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            _waiting.emplace_back(strongCall(object, handler, bound...));
        } else {
            _waiting.emplace_back(
                [held = Ref<Object>(object), handler, bound...](const Value& value) { handler(bound..., value); });
        }
    }

    // Nothing before completion and after cleanup().
    const std::optional<Value>& getResult() const { return _result; }

    void cleanup() {
        _result.reset();
        target.reset();
    }

    // The caller's own, to tell a COMPLETE listener what the answer belongs to.
    std::any target;

private:
    friend class Content;

    void setResult(const Value& value) {
        _result = value;
        for (const auto& handler : std::exchange(_waiting, {})) handler(value);
        dispatch(Event::COMPLETE);
    }

    // No answer will come, so nobody is kept alive for it any longer.
    void abandon() { _waiting.clear(); }

    std::optional<Value> _result;
    std::vector<std::function<void(const Value&)>> _waiting;
};

}  // namespace skv
