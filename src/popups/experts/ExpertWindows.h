/*
 * Lets a caller register the experts' windows without including their headers.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerExpertWindows(WindowFactory& factory);

}  // namespace skv
