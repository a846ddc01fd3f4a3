#pragma once

#include "context/IContext.h"
#include "enums/FontStyle.h"
#include "vantor/text/TextField.h"

namespace skv {

// The game's text field. In the distributed format its glyphs are pictures from the image manager.
class StyledTextField : public TextField {
public:
    StyledTextField(IContext& context, int width, int height, std::string_view style, std::string_view text = {},
                    FontFormat format = FontFormat::XML_FORMAT);

protected:
    Ref<Sprite> getCharSprite(int code) override;

private:
    IContext& _context;
};

}  // namespace skv
