/*
 * Makes the shop's three windows known to the factory in one call, so callers need not include
 * their headers.
 */
#include "popups/shop/ShopWindows.h"

#include "popups/shop/CashShopWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "popups/shop/PromotionWindow.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerShopWindows(WindowFactory& factory) {
    factory.add<CashShopWindow, NotEnoughFundsWindow, PromotionWindow>();
}

}  // namespace skv
