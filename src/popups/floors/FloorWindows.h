/*
 * Declares the call that registers the floor windows with a factory.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerFloorWindows(WindowFactory& factory);

}  // namespace skv
