/*
 * Turns each call on a native context into a line of text and finds its answer by function name.
 * Contexts of every type share the library's calls and answers, so the lines show the order across
 * contexts. Each context refers back to the library, which must outlive its use.
 */
#include "support/TestLibrary.h"

#include "platform/Text.h"

namespace test {
namespace {

using namespace platform;

std::string describe(const ScriptValues& values) {
    std::vector<std::string> texts;
    for (const ScriptValue& value : values) {
        const ScriptObject* object = value.object();
        if (!object) {
            texts.push_back(value.text());
        } else if (object->body || !object->members.empty()) {
            texts.emplace_back(object->body ? "function" : "object");
        } else {
            // What has neither body nor members is written as a list, its bytes before its items.
            // Lists within lists nest through the recursion.
            texts.push_back(concat('[', object->bytes, describe(object->items), ']'));
        }
    }
    return join(texts, ", ");
}

class LibraryContext final : public NativeContext {
public:
    LibraryContext(TestLibrary& library, std::string type) : _library(library), _type(std::move(type)) {}

    ScriptValue call(const std::string& function, const ScriptValues& arguments) override {
        // Written before the answer runs, so calls that the answer itself makes come later in the
        // list.
        _library.calls.push_back(concat(_type, ' ', function, '(', describe(arguments), ')'));
        const auto answer = _library.answers.find(function);
        return answer == _library.answers.end() ? ScriptValue() : answer->second(arguments);
    }
    void dispose() override { _library.calls.push_back(_type + " disposed"); }

private:
    TestLibrary& _library;
    std::string _type;
};

}  // namespace

std::shared_ptr<NativeContext> TestLibrary::createContext(const std::string&, const std::string& type) {
    return contexts.emplace_back(std::make_shared<LibraryContext>(*this, type));
}

}  // namespace test
