#pragma once

#include "enums/CurrencyType.h"
#include "enums/Prelude.h"
#include "enums/SkelWindows.h"
#include "events/SkelEvents.h"
#include "vantor/events/Event.h"

namespace skv {

// Asks the game to open a window.
class NewWindowEvent : public Event {
public:
    explicit NewWindowEvent(WindowName newWindow, int targetTab = 0)
        : Event(SkelEvents::NEW_WINDOW), targetTab(targetTab), _newWindow(newWindow) {}

    WindowName newWindow() const { return _newWindow; }

    int targetTab;

private:
    WindowName _newWindow;
};

// Asks for the shop, opened on one currency.
class CashShopWindowEvent final : public NewWindowEvent {
public:
    explicit CashShopWindowEvent(CurrencyType currency)
        : NewWindowEvent(SkelWindows::CASH_SHOP_WINDOW), _currency(currency) {}

    CurrencyType currencyTypeToFocusOn() const { return _currency; }

private:
    CurrencyType _currency;
};

// Passes on that a window has closed. The window itself sends a plain event of this type.
class WindowDisposedEvent final : public Event {
public:
    explicit WindowDisposedEvent(WindowName window) : Event(SkelEvents::WINDOW_DISPOSED), _window(window) {}

    WindowName disposedWindowType() const { return _window; }

private:
    WindowName _window;
};

// The window stack has shown or hidden a window.
template <const EventType& TYPE>
class WindowVisibilityEvent final : public Event {
public:
    explicit WindowVisibilityEvent(WindowName window) : Event(TYPE), _window(window) {}

    WindowName windowType() const { return _window; }

private:
    WindowName _window;
};

using ShowWindowEvent = WindowVisibilityEvent<SkelEvents::SHOW_WINDOW>;
using HideWindowEvent = WindowVisibilityEvent<SkelEvents::HIDE_WINDOW>;

}  // namespace skv
