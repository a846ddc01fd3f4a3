#include "popups/tutorial/TutorialSummaryWindow.h"

#include "enums/LanguageType.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

using Lang = LanguageType;

// Beside its caption the card's white face is fully drawn to this far short of either side of its picture, where its
// corners begin to round; the caption keeps this much clear of the face's edges.
constexpr double CARD_RIM = 4;
constexpr double CAPTION_AIR = 6;
constexpr double CAPTION_HEIGHT = 100;
// How far the caption's middle lies below the card's.
constexpr double CAPTION_DROP = 118;

int captionWidth(std::string_view language, int textId) {
    if (language == Lang::ZH_ZH) return textId == text::FriendsSummary1 ? 150 : 200;
    return language == Lang::JA_JA ? 230 : language == Lang::RU_RU ? 360 : 280;
}

}  // namespace

// Each part turns about its own centre, so each is placed with its centre where the turned card has it.
TutorialSummaryElement::TutorialSummaryElement(IContext& context, const SummaryCard& card) : SkelSprite(context) {
    const int width = captionWidth(context.languageName(), card.textId);
    const auto caption =
        makeRef<StyledTextField>(context, width, CAPTION_HEIGHT, FontStyle::WINDOW_TITLE_SMALL, translate(card.textId));
    onPaper(caption);
    caption->setHAlign(HAlign::CENTER);
    caption->setVAlign(VAlign::CENTER);
    const int height = 245 + cut(std::max(caption->getTextHeight(), 60.0)) + 10;

    const Point photoCentre{128, 110};
    const auto turn = [photoCentre, radians = card.radians](DisplayObject* part, Point size, Point fromPhoto) {
        part->setPosition(photoCentre + Matrix::rotation(-radians).apply(fromPhoto) - Point{size.x / 2, size.y / 2});
        part->setRotation(radians);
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
    SkelSprite* face = addSheet("tutorial_summary/card", cardCentre);
    addPicture(card.photo)->setRotation(card.radians);
    StyledTextField* words = add(caption, {});
    // A caption whose rows, or the last two characters that never begin a row, reach nearer the card's edge is drawn
    // smaller about its middle; its rows stay as they are.
    words->whenLaidOut([words, face, width, height, turn, cardCentre] {
        const Box drawn = words->textBounds();
        const double across = std::max(width / 2.0 - drawn.x, drawn.right() - width / 2.0);
        const double down = drawn.bottom() - CAPTION_HEIGHT / 2;
        const double roomAcross = face->width() / 2 - CARD_RIM - CAPTION_AIR;
        const double roomDown = height / 2.0 - CAPTION_DROP - CARD_RIM - CAPTION_AIR;
        double shrink = 1;
        if (drawn.width > 0 && across > roomAcross) shrink = roomAcross / across;
        if (drawn.width > 0 && down > roomDown) shrink = std::min(shrink, roomDown / down);
        words->setScale(shrink);
        turn(words, {width * shrink, CAPTION_HEIGHT * shrink}, {0, cardCentre.y + CAPTION_DROP});
    });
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
