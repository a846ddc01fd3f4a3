#include "popups/RegisterWindows.h"

#include "popups/system/SystemPrompts.h"

namespace skv {

void registerWindows(WindowFactory& factory) {
    registerSystemWindows(factory);
}

}  // namespace skv
