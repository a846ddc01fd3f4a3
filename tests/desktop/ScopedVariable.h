#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* previous = std::getenv(name)) _previous = previous;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { _previous ? setenv(_name, _previous->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

}  // namespace test
