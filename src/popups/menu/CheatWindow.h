#pragma once

#include <vector>

#include "data/content/Rows.h"
#include "ui/windows/Window.h"

namespace skv {

// The buttons of the cheat mode. While it is open, floors find no treasures and make their own experts.
class CheatWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CHEAT_WINDOW;

    explicit CheatWindow(IContext& context);

    void init();
    void closeWindow() override;

private:
    void onButton(Event& event);
    void setCheating(bool cheating);
    void showTreasures();
    void showNextTreasure();

    std::vector<std::pair<Ref<SkelButton>, std::function<void()>>> _actions;
    // Those still to be shown, the next one last.
    std::vector<TreasureRow> _treasures;
};

}  // namespace skv
