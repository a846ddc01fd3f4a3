#include "residents/FloatingText.h"

namespace skv {

FloatingText::FloatingText(IContext& context, double width, const std::string& text) : SkelSprite(context) {
    // The middle piece is two pixels wide.
    addPicture("black_1px_comic", {13, 0})->setScaleX((width - 28) * 0.5);
    addPicture("black_left_comic");
    addMirrored("black_left_comic", {width - 3, 0});
    addLabel(text, FontStyle::PRODUCT_LABEL, {0, 0, width, 30});
}

}  // namespace skv
