#pragma once

#include "ui/windows/Window.h"

namespace skv {

// Says that the saved game needs content which could not be fetched. Its button sends OK and closes it.
class ContentErrorWindow final : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::CONTENT_ERROR_WINDOW;

    explicit ContentErrorWindow(IContext& context);

    // Replaces the usual texts.
    void init(const Caption& headline, const Caption& body);

private:
    Ref<StyledTextField> _headline;
    Ref<StyledTextField> _body;
};

}  // namespace skv
