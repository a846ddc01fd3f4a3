#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "enums/HttpRequestType.h"
#include "enums/Prelude.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Objects keep the order of their text.
using ReplyData = nlohmann::ordered_json;
// Travels with a request and comes back with its reply, together with whatever it has captured.
// The handler of the action decides whether it is called.
using ReplyCallback = std::function<void(const ReplyData&)>;

// One reply of the game server.
class HttpDataEvent final : public Event {
public:
    static constexpr std::string_view OK = "ok";
    static constexpr std::string_view CONFLICT = "conflict";

    HttpDataEvent(std::string action, std::string status, std::shared_ptr<const ReplyData> data, ReplyCallback callback)
        : Event(SkelEvents::DATA_LOADED, BUBBLES),
          callback(std::move(callback)),
          _action(std::move(action)),
          _status(std::move(status)),
          _data(std::move(data)) {}

    // An HttpRequestType.
    const std::string& action() const { return _action; }
    const std::string& status() const { return _status; }
    bool ok() const { return _status == OK; }
    // Outside input: it may be of any shape.
    const ReplyData& data() const { return *_data; }

    void runCallback() const {
        if (callback) callback(data());
    }

    ReplyCallback callback;

private:
    std::string _action;
    std::string _status;
    std::shared_ptr<const ReplyData> _data;
};

}  // namespace skv
