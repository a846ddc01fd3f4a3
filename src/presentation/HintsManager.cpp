/*
 * Shows a random hint in one text field, made on first need and reused, so a new hint replaces the
 * last one's words.
 */
#include "presentation/HintsManager.h"

#include "context/IContext.h"
#include "data/content/Content.h"
#include "enums/FontStyle.h"
#include "enums/LanguageType.h"
#include "lang/Language.h"
#include "ui/StyledTextField.h"

namespace skv {

void HintsManager::getRandomHint(std::function<void(StyledTextField&)> callback) {
    _context.content().getRandomHint()->then(this, [this, callback = std::move(callback)](int textId) {
        StyledTextField& field = getTextField();
        // The caller places the field before it is shown and before its new text is set.
        callback(field);
        field.setVisible(true);
        field.setText(_context.language().getText(textId));
        field.setHAlign(HAlign::CENTER);
        field.setVAlign(VAlign::CENTER);
    });
}

StyledTextField& HintsManager::getTextField() {
    if (!_field) {
        // Russian runs long, and is let overhang the margins.
        const int margin = _context.languageName() == LanguageType::RU_RU ? -40 : 10;
        // A negative margin widens the field: for 640 units, 10 gives 620, while -40 gives 720,
        // starting 40 left of the edge.
        const int width = cut(_context.viewportWidth() / _context.scale()) - 2 * margin;
        _field = makeRef<StyledTextField>(_context, width, 100, FontStyle::PRODUCT_LABEL_WHITE);
        _field->setX(margin);
        _field->setVisible(false);
    }
    return *_field;
}

}  // namespace skv
