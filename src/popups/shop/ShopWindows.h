/*
 * Declares the call that registers the shop's windows, without their headers.
 */
#pragma once

namespace skv {

class WindowFactory;

void registerShopWindows(WindowFactory& factory);

}  // namespace skv
