#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Extensions.h"

namespace test {

// A native library that writes down its calls and answers as the test tells it to.
class TestLibrary final : public platform::Extensions {
public:
    std::shared_ptr<platform::NativeContext> createContext(const std::string& id, const std::string& type) override;

    // By function name. Any other call answers none.
    std::map<std::string, platform::ScriptFunction> answers;
    // Such as "xpromo Initialize(id, [a, b])", and "xpromo disposed".
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<platform::NativeContext>> contexts;
};

}  // namespace test
