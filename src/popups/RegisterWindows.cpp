#include "popups/RegisterWindows.h"

namespace skv {

void registerWindows([[maybe_unused]] WindowFactory& factory) {}

}  // namespace skv
