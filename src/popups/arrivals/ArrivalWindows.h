/*
 * Declares the function that adds the arrival windows to a factory.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerArrivalWindows(WindowFactory& factory);

}  // namespace skv
