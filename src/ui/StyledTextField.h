#pragma once

#include <functional>

#include "context/IContext.h"
#include "enums/FontStyle.h"
#include "vantor/text/TextField.h"

namespace skv {

// The game's text field. In the distributed format its glyphs are pictures from the image manager.
class StyledTextField : public TextField {
public:
    StyledTextField(IContext& context, int width, int height, std::string_view style, std::string_view text = {},
                    FontFormat format = FontFormat::XML_FORMAT);

    // For what is placed by the text's size: runs the work now, or when the font has loaded.
    void whenLaidOut(std::function<void()> work);

protected:
    Ref<Sprite> getCharSprite(int code) override;

private:
    void onLaidOut();

    IContext& _context;
    std::function<void()> _onLaidOut;
};

// The styles draw a white face in a dark rim, for words on colour. Words on paper take the style's dark twin instead,
// which the heads of windows, the titles and the buttons have.
StyledTextField* onPaper(StyledTextField* text);

}  // namespace skv
