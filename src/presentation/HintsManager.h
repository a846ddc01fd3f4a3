#pragma once

#include <functional>

#include "enums/Prelude.h"

namespace skv {

class IContext;
class StyledTextField;

// The hint under the loading bar.
class HintsManager : public RefCounted {
public:
    explicit HintsManager(IContext& context) : _context(context) {}

    // Hands the field to the callback, to be placed, once a hint has been drawn.
    void getRandomHint(std::function<void(StyledTextField&)> callback);
    StyledTextField& getTextField();

private:
    IContext& _context;
    Ref<StyledTextField> _field;
};

}  // namespace skv
