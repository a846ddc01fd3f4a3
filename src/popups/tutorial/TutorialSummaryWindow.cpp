#include "popups/tutorial/TutorialSummaryWindow.h"

#include "enums/LanguageType.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

using Lang = LanguageType;

int captionWidth(std::string_view language, int textId) {
    if (language == Lang::ZH_ZH) return textId == text::FriendsSummary1 ? 150 : 200;
    return language == Lang::JA_JA ? 230 : language == Lang::RU_RU ? 360 : 280;
}

}  // namespace

// Each part turns about its own centre, so each is placed with its centre where the turned card has it.
TutorialSummaryElement::TutorialSummaryElement(IContext& context, const SummaryCard& card) : SkelSprite(context) {
    const int width = captionWidth(context.languageName(), card.textId);
    const auto caption =
        makeRef<StyledTextField>(context, width, 100, FontStyle::WINDOW_TITLE_SMALL, translate(card.textId));
    onPaper(caption);
    caption->setHAlign(HAlign::CENTER);
    caption->setVAlign(VAlign::CENTER);
    const int height = 245 + cut(std::max(caption->getTextHeight(), 60.0)) + 10;

    const Point photoCentre{128, 110};
    const auto turn = [&](DisplayObject* part, Point size, Point fromPhoto) {
        part->setPosition(photoCentre + Matrix::rotation(-card.radians).apply(fromPhoto) -
                          Point{size.x / 2, size.y / 2});
        part->setRotation(card.radians);
    };
    const Point cardCentre{0, height / 2.0 - 17 - photoCentre.y};
    // Pictures, since a turned quad has stepped edges.
    const auto addSheet = [&](std::string_view name, Point centre) {
        SkelSprite* sheet = addPicture(name);
        sheet->setScaleY(height / sheet->height());
        turn(sheet, {sheet->width(), 1.0 * height}, centre);
        return sheet;
    };
    addSheet("tutorial_summary/card_shadow", cardCentre + Point{15, 15})->setAlpha(0.5);
    addSheet("tutorial_summary/card", cardCentre);
    addPicture(card.photo)->setRotation(card.radians);
    turn(add(caption, {}), {1.0 * width, 100}, {0, cardCentre.y + 118});
}

void TutorialSummaryWindow::init(const std::vector<SummaryCard>& cards) {
    _context.layers().layer(LayerId::WINDOW).setLinearMode();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) addNew<TutorialSummaryElement>(card->at, *card);
    addButton("request_button_green", text::Ok, {175, 800}, 230)->onFirstTap(this, &TutorialSummaryWindow::onOk);
    highlightAll();
}

void TutorialSummaryWindow::onOk() {
    _context.layers().layer(LayerId::WINDOW).setTutorialMode();
    answerCancel();
}

}  // namespace skv
