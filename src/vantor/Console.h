#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/display/Quad.h"

namespace vantor {

class FontManager;
class TextField;
class TouchEvent;

// The profiler's panel in the top-left corner. Touching it shows or hides the last texts that were logged to it.
class Console : public Quad {
public:
    explicit Console(FontManager& fonts);

    void showFigures(int framesPerSecond, std::size_t memoryBytes);
    void log(std::string_view text);

    const Ref<TextField> fps;
    const Ref<TextField> memory;
    const Ref<TextField> logger;

private:
    void onTouch(TouchEvent& event);

    std::vector<std::string> _logs;
};

}  // namespace vantor
