/*
 * Runs native calls through the script of a hosting page, which sees our values only as integer
 * handles. `createContext` asks the page for a context; a call on it reaches `PageBridge::call`,
 * which pushes the arguments on `_stack` and sends their places. While that call runs, the page
 * uses the callbacks offered in `connect` to read, make and change values on the same stack. Its
 * answer is a handle too, resolved before the stack shrinks to its earlier length.
 */
#include "com/zentrae/PageBridge.h"

#include <algorithm>
#include <stdexcept>

#include "com/zentrae/gthy/GatheryTypes.h"
#include "platform/Deflate.h"
#include "platform/Loop.h"
#include "utils/Base64.h"

namespace skv::zentrae {
namespace {

using platform::argumentAt;
using Kind = ScriptObject::Kind;

// Caps both bitmaps and inflated byte arrays at 16,777,216 bytes. A bitmap of 2048 by 2048 pixels,
// at 4 bytes each, just fits.
constexpr std::size_t MAX_BLOCK_BYTES = 16 << 20;
// With more values than this `NewObject` drops them all; it does not keep the first six.
constexpr std::size_t MAX_CONSTRUCTOR_ARGUMENTS = 6;
constexpr std::size_t BYTES_PER_PIXEL = 4;

// A class that the page may make, and the members that its constructor's arguments fill.
struct KnownClass {
    std::string_view name;
    Kind kind;
    std::vector<std::string> members;
};

// The table is built once and never changes, so the pointer stays good. The order of a row's
// members is the order of the constructor's arguments. For a record such as `Player` the names
// must match those its `from` reads.
const KnownClass* findClass(std::string_view name) {
    static const std::vector<KnownClass> CLASSES = {
        {"Object", Kind::PLAIN},
        {"Array", Kind::ARRAY},
        {"Vector", Kind::VECTOR},
        {"ByteArray", Kind::BYTES},
        {"BitmapData", Kind::BITMAP, {"width", "height"}},
        {"Matrix", Kind::PLAIN, {"a", "b", "c", "d", "tx", "ty"}},
        {"Rectangle", Kind::PLAIN, {"x", "y", "width", "height"}},
        {Player::CLASS_NAME, Kind::PLAIN, {"ID", "Name", "Email", "Stats", "WishlistItems"}},
        {PlayerStat::CLASS_NAME, Kind::PLAIN, {"Key", "Val"}},
        {Gift::CLASS_NAME, Kind::PLAIN, {"ID", "Name", "SenderID"}},
        {GiftTypeInfo::CLASS_NAME, Kind::PLAIN, {"LimitPerFriend", "LimitTotal", "Recipients"}},
        {GiftTypeInfoRecipient::CLASS_NAME, Kind::PLAIN, {"ID", "GiftCount"}},
    };
    const auto found = std::ranges::find(CLASSES, name, &KnownClass::name);
    return found == CLASSES.end() ? nullptr : &*found;
}

bool isList(const ScriptObject& object) {
    return object.kind == Kind::ARRAY || object.kind == Kind::VECTOR;
}

// The place in a list that a property names, if it names one.
std::optional<std::size_t> listIndex(const ScriptObject& object, const ScriptValue& name) {
    // The number must print back as the same text, so "2" is a place, while "02", "-1" and
    // "length" are left to be ordinary property names.
    const auto index = fromScript<unsigned>(name);
    if (!isList(object) || std::to_string(index) != name.text()) return std::nullopt;
    return index;
}

// Needs the width and height members already filled in.
void allocatePixels(ScriptObject& bitmap) {
    bitmap.width = fromScript<int>(bitmap.get("width"));
    bitmap.height = fromScript<int>(bitmap.get("height"));
    // Multiplied as a double, since 100000 by 100000 pixels would overflow an int before the limit
    // could be tested.
    const double size = 1.0 * bitmap.width * bitmap.height * BYTES_PER_PIXEL;
    // Each side is tested by itself because two negative sides give a positive size.
    if (bitmap.width < 1 || bitmap.height < 1 || size > MAX_BLOCK_BYTES) throw std::invalid_argument("bad bitmap size");
    bitmap.bytes.resize(static_cast<std::size_t>(size));
}

}  // namespace

class PageBridge::Context final : public platform::NativeContext {
public:
    // A context owns the bridge, while the bridge's map holds contexts weakly, so the two do not
    // keep each other alive.
    Context(std::shared_ptr<PageBridge> bridge, int handle) : _bridge(std::move(bridge)), _handle(handle) {}

    ScriptValue call(const std::string& function, const ScriptValues& arguments) override {
        return _bridge->call(_handle, function, arguments);
    }
    // The page is told first, while the handle can still be looked up; after the erase,
    // `contextAt` throws for it.
    void dispose() override {
        _bridge->_page.call("FREContextDispose", {_handle});
        _bridge->_contexts.erase(_handle);
    }

private:
    std::shared_ptr<PageBridge> _bridge;
    int _handle;
};

std::shared_ptr<PageBridge> PageBridge::connect(platform::HostingPage& page, platform::Loop& loop) {
    const std::shared_ptr<PageBridge> bridge(new PageBridge(page, loop));
    const auto offer = [&](const char* name, auto callback) {
        // The page's callbacks do not own the bridge. Once it is gone, making the shared pointer
        // throws; otherwise that pointer holds the bridge until the callback returns.
        page.addCallback(name, [watched = std::weak_ptr(bridge), callback](const ScriptValues& arguments) {
            return (*std::shared_ptr(watched).*callback)(arguments);
        });
    };
    offer("GetContextScriptData", &PageBridge::GetContextScriptData);
    offer("SetContextScriptData", &PageBridge::SetContextScriptData);
    offer("DispatchStatusEventAsync", &PageBridge::DispatchStatusEventAsync);
    offer("NewObject", &PageBridge::NewObject);
    offer("NewObjectFrom", &PageBridge::NewObjectFrom);
    offer("GetObject", &PageBridge::GetObject);
    offer("GetObjectType", &PageBridge::GetObjectType);
    offer("GetObjectProperty", &PageBridge::GetObjectProperty);
    offer("SetObjectProperty", &PageBridge::SetObjectProperty);
    offer("CallObjectMethod", &PageBridge::CallObjectMethod);
    offer("AcquireBitmapData", &PageBridge::AcquireBitmapData);
    offer("ReleaseBitmapData", &PageBridge::ReleaseBitmapData);
    offer("AcquireByteArray", &PageBridge::AcquireByteArray);
    offer("ReleaseByteArray", &PageBridge::ReleaseByteArray);
    return bridge;
}

std::shared_ptr<platform::NativeContext> PageBridge::createContext(const std::string& type) {
    const int handle = fromScript<int>(_page.call("FREContextNew", {type}));
    auto context = std::make_shared<Context>(shared_from_this(), handle);
    // The entry lets the page's callbacks find the context by the number that the page itself gave
    // out.
    _contexts[handle] = context;
    return context;
}

ScriptValue PageBridge::call(int context, const std::string& function, const ScriptValues& arguments) {
    // Whatever is pushed during the call goes when it ends, by return or by error.
    struct Frame {
        ~Frame() { stack.resize(length); }
        ScriptValues& stack;
        std::size_t length;
    };
    // Must be taken before the pushes. From a stack of one value, two arguments get handles 1 and
    // 2, the page's own pushes start at 3, and the length returns to 1. A nested call works above
    // this one in the same way.
    const Frame frame{_stack, _stack.size()};

    ScriptValues handles;
    for (const ScriptValue& argument : arguments) handles.push_back(push(argument));
    // The answer is copied out before `frame` is destroyed, so it may name a value pushed during
    // this call.
    return at(_page.call("FREContextCall", {context, function, ScriptObject::array(handles)}));
}

// The handle is the index of the new last value, and is good only until the enclosing call ends.
ScriptValue PageBridge::push(ScriptValue value) {
    _stack.push_back(std::move(value));
    return static_cast<int>(_stack.size()) - 1;
}

// A handle beyond the end throws, and so does a negative one, which turns into a huge index. Use
// the reference before the next `push`, which may move the values.
ScriptValue& PageBridge::at(const ScriptValue& handle) {
    return _stack.at(fromScript<int>(handle));
}

ScriptObject& PageBridge::objectAt(const ScriptValue& handle) {
    if (ScriptObject* object = at(handle).object()) return *object;
    throw std::invalid_argument("the handle names no object");
}

ScriptObject& PageBridge::objectAt(const ScriptValue& handle, Kind kind) {
    if (ScriptObject& object = objectAt(handle); object.kind == kind) return object;
    throw std::invalid_argument("the handle names another kind of object");
}

// Resolves the handles from `first` on; callers use it to skip a leading class name, or an object
// and a method name.
ScriptValues PageBridge::valuesAt(const ScriptValues& handles, std::size_t first) {
    ScriptValues values;
    for (std::size_t i = first; i < handles.size(); ++i) values.push_back(at(handles[i]));
    return values;
}

// Throws for an unknown handle and also for a context that has already been destroyed.
std::shared_ptr<PageBridge::Context> PageBridge::contextAt(const ScriptValue& handle) {
    return std::shared_ptr(_contexts.at(fromScript<int>(handle)));
}

ScriptValue PageBridge::GetContextScriptData(const ScriptValues& arguments) {
    return push(contextAt(arguments.at(0))->scriptData);
}

ScriptValue PageBridge::SetContextScriptData(const ScriptValues& arguments) {
    contextAt(arguments.at(0))->scriptData = at(arguments.at(1));
    return {};
}

ScriptValue PageBridge::DispatchStatusEventAsync(const ScriptValues& arguments) {
    // Posted, so the handler runs on a later turn of the loop and not inside the page's call. The
    // texts are read now, and the context is looked for again when the turn comes.
    _loop.post([watched = std::weak_ptr(contextAt(arguments.at(0))), code = arguments.at(1).text(),
                level = arguments.at(2).text()] {
        const auto context = watched.lock();
        // Works on a copy of the handler, since the handler may close its object, which clears
        // `onStatus` while it runs.
        if (const auto onStatus = context ? context->onStatus : nullptr) onStatus(code, level);
    });
    return {};
}

ScriptValue PageBridge::NewObject(const ScriptValues& arguments) {
    const KnownClass* known = findClass(arguments.at(0).text());
    // An unknown class is answered with handle 0, which is none, and not with an error.
    if (!known) return 0;
    ScriptValues values = valuesAt(arguments, 1);
    if (values.size() > MAX_CONSTRUCTOR_ARGUMENTS) values.clear();

    ScriptObject object{.kind = known->kind, .className = std::string(known->name)};
    // Values are matched to members by position: four values for "Rectangle" become x, y, width
    // and height. Lists have no such members and take all values as items.
    for (std::size_t i = 0; i < known->members.size(); ++i) object.members[known->members[i]] = argumentAt(values, i);
    if (isList(object)) object.items = values;
    // Comes after the members are set, because the size is read from them.
    if (object.kind == Kind::BITMAP) allocatePixels(object);
    return push(std::move(object));
}

ScriptValue PageBridge::NewObjectFrom(const ScriptValues& arguments) {
    return push(argumentAt(arguments, 0));
}

// Gives the value itself, where most other callbacks answer with a handle.
ScriptValue PageBridge::GetObject(const ScriptValues& arguments) {
    return at(arguments.at(0));
}

ScriptValue PageBridge::GetObjectType(const ScriptValues& arguments) {
    // The order is part of what the page receives, from 0 for OBJECT to 8 for NONE, so a new code
    // must not shift these.
    enum TypeCode { OBJECT, NUMBER, TEXT, BYTES, ARRAY, VECTOR, BITMAP, FLAG, NONE };
    const ScriptValue& value = at(arguments.at(0));
    const auto code = [&] {
        if (!value.object()) return value.isNone() ? NONE : value.isNumber() ? NUMBER : value.isText() ? TEXT : FLAG;
        switch (value.object()->kind) {
            case Kind::BYTES: return BYTES;
            case Kind::ARRAY: return ARRAY;
            case Kind::VECTOR: return VECTOR;
            case Kind::BITMAP: return BITMAP;
            // Plain objects and any kind without a case of its own count as OBJECT.
            default: return OBJECT;
        }
    }();
    return static_cast<int>(code);
}

ScriptValue PageBridge::GetObjectProperty(const ScriptValues& arguments) {
    const ScriptObject& object = objectAt(arguments.at(0));
    const ScriptValue& name = arguments.at(1);
    // A list is asked for a place first, then for its length; any other name is looked up as a
    // member.
    if (const auto index = listIndex(object, name)) return push(argumentAt(object.items, *index));
    if (isList(object) && name.text() == "length") return push(static_cast<int>(object.items.size()));
    return push(object.get(name.text()));
}

ScriptValue PageBridge::SetObjectProperty(const ScriptValues& arguments) {
    ScriptObject& object = objectAt(arguments.at(0));
    const ScriptValue value = at(arguments.at(2));
    if (const auto index = listIndex(object, arguments.at(1))) {
        // Setting the place just past the end appends. In a list of three items, place 3 makes a
        // fourth, while place 4 throws.
        if (*index == object.items.size()) object.items.emplace_back();
        object.items.at(*index) = value;
    } else {
        object.members[arguments.at(1).text()] = value;
    }
    return {};
}

ScriptValue PageBridge::CallObjectMethod(const ScriptValues& arguments) {
    const ScriptObject& object = objectAt(arguments.at(0));
    const std::string name = arguments.at(1).text();
    const ScriptValues values = valuesAt(arguments, 2);
    // A function object is run by the method name "call"; any other name goes to the object's own
    // methods.
    return push(object.body && name == "call" ? object.body(values) : object.callMethod(name, values));
}

ScriptValue PageBridge::AcquireBitmapData(const ScriptValues& arguments) {
    // The page gets the pixels as a separate byte block, and its changes reach the bitmap through
    // `ReleaseBitmapData`.
    return push(ScriptObject::byteBlock(objectAt(arguments.at(0), Kind::BITMAP).bytes));
}

// The page hands pixels back as little-endian words, the reverse of how it was given them.
ScriptValue PageBridge::ReleaseBitmapData(const ScriptValues& arguments) {
    std::string& pixels = objectAt(arguments.at(0), Kind::BITMAP).bytes;
    const std::string& block = objectAt(arguments.at(1), Kind::BYTES).bytes;
    // Checked before any pixel is written, so a short block leaves the bitmap as it was. The
    // excess of a longer one is ignored.
    if (block.size() < pixels.size()) throw std::invalid_argument("too few pixels");
    for (std::size_t i = 0; i < pixels.size(); i += BYTES_PER_PIXEL) {
        // Reverses each pixel by itself: bytes 1 2 3 4 are stored as 4 3 2 1, and the pixels keep
        // their order.
        std::reverse_copy(block.data() + i, block.data() + i + BYTES_PER_PIXEL, pixels.data() + i);
    }
    return {};
}

ScriptValue PageBridge::AcquireByteArray(const ScriptValues& arguments) {
    // The answer is the text itself, not a handle: raw deflate first, then Base64.
    // `ReleaseByteArray` undoes the two in the opposite order.
    return Base64::encode(platform::deflateRaw(objectAt(arguments.at(0), Kind::BYTES).bytes));
}

ScriptValue PageBridge::ReleaseByteArray(const ScriptValues& arguments) {
    // Called for its check alone, so that a handle to anything but a byte array throws before the
    // text is decoded.
    objectAt(arguments.at(0), Kind::BYTES);
    const std::string text = arguments.at(1).text();
    const std::string packed = Base64::decode(text);
    // Encoding again must give the same text, which turns away input that the decoder would read
    // but that is not in the exact form our encoder writes.
    if (Base64::encode(packed) != text) throw std::invalid_argument("malformed Base64");
    const auto bytes = platform::inflateRaw(packed, MAX_BLOCK_BYTES);
    if (!bytes) throw std::invalid_argument("malformed or oversized byte block");
    // Puts a new block in the same place on the stack, so the handle that the page holds now names
    // the new bytes.
    at(arguments.at(0)) = ScriptObject::byteBlock(*bytes);
    return {};
}

}  // namespace skv::zentrae
