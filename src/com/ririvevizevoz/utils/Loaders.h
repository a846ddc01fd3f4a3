#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "enums/Prelude.h"
#include "platform/Bitmap.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
struct Platform;
}

namespace pugi {
class xml_document;
}

namespace skv::native {

// A reader of packaged files. One that is missing or malformed is logged, and LOADED is not sent.
class Loader : public EventDispatcher {
public:
    static constexpr EventType LOADED = "complete";
    static constexpr EventType IO_ERROR = "ioError";

    explicit Loader(const platform::Platform& platform) : _platform(platform) {}

    // For the caller's own bookkeeping.
    std::string name;

protected:
    // Sends the outcome, and gives it back.
    bool report(bool success, std::string_view path);

    const platform::Platform& _platform;
};

// Reports before `load` returns.
class RawDataLoader final : public Loader {
public:
    using Loader::Loader;

    bool load(std::string_view path);

    std::string content;
};

// Reads ISO-8859-1 text, and reports before `load` returns.
class XmlLoader final : public Loader {
public:
    using Loader::Loader;

    bool load(std::string_view path);

    std::shared_ptr<pugi::xml_document> content;
};

// Reads a PNG picture, and reports on a later turn.
class ImageLoader final : public Loader {
public:
    using Loader::Loader;

    void load(std::string_view path);

    platform::Bitmap content;

private:
    void decode(const std::string& path);
};

}  // namespace skv::native
