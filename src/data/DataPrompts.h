#pragma once

#include <functional>
#include <string>
#include <vector>

#include "enums/Prelude.h"

namespace skv {

// The windows that the data layer asks for. SystemPrompts opens them.
class DataPrompts : public RefCounted {
public:
    virtual void showNoConnection() = 0;
    virtual void showContentError(std::function<void()> onContinue) = 0;
    virtual void showUpdate(const std::string& version, const std::vector<std::string>& features,
                            std::function<void()> onClosed) = 0;
};

}  // namespace skv
