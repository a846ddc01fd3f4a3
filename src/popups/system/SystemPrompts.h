/*
 * Declares the prompts through which the data code reaches the player, so that it depends on
 * DataPrompts and not on windows.
 */
#pragma once

#include "data/DataPrompts.h"

namespace skv {

class IContext;
class WindowFactory;

// Teaches the factory the windows of saving, updating and the connection.
void registerSystemWindows(WindowFactory& factory);

class SystemPrompts final : public DataPrompts {
public:
    explicit SystemPrompts(IContext& context) : _context(context) {}

    void showNoConnection() override;
    void showContentError(std::function<void()> onContinue) override;
    void showUpdate(const std::string& version, const std::vector<std::string>& features,
                    std::function<void()> onClosed) override;

private:
    void onContentErrorAnswered() { _onContinue(); }
    void onUpdateClosed() { _onUpdateClosed(); }

    // Held by reference, so the context must outlive this object.
    IContext& _context;
    // Must hold a function by the time the window is answered, since calling an empty
    // std::function throws.
    std::function<void()> _onContinue;
    std::function<void()> _onUpdateClosed;
};

}  // namespace skv
