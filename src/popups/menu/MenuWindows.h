/*
 * Declares the one call that registers the menu's windows with a factory.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerMenuWindows(WindowFactory& factory);

}  // namespace skv
