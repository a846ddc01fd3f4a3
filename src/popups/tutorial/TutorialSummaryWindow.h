#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace skv {

struct SummaryCard {
    std::string_view photo;
    int textId;
    Point at;
    double radians;
};

// A tilted photo with a caption.
class TutorialSummaryElement : public SkelSprite {
public:
    TutorialSummaryElement(IContext& context, const SummaryCard& card);
};

// The collage that ends a tutorial, with the first card on top. Its button sends CANCEL.
class TutorialSummaryWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_SUMMARY_WINDOW;

    using Window::Window;

    void init(const std::vector<SummaryCard>& cards);

private:
    void onOk();
};

}  // namespace skv
