#pragma once

#include "ui/windows/Window.h"

namespace skv {

class ScrollContainer;

// Offers a newer version of the game, with a list of what is new in it.
class UpdateWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::UPDATE_WINDOW;

    explicit UpdateWindow(IContext& context);

    void init(const std::string& version, const std::vector<std::string>& features);
    void tick(double elapsedMillis) override;

private:
    void listFeatures(const std::vector<std::string>& features);
    void openStore();

    Ref<ScrollContainer> _scroll;
};

}  // namespace skv
