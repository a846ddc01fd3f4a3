#include "popups/tutorial/TutorialSummaryWindow.h"

#include "enums/LanguageType.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

using Lang = LanguageType;

constexpr int CARD_WIDTH = 290;
constexpr double CAPTION_HEIGHT = 100;
constexpr int USUAL_CAPTION_WIDTH = 280;
// The caption's place on an unturned card, and how far the card reaches below the caption's words.
constexpr Point CAPTION{-2, 220};
constexpr double BELOW_WORDS = 10;
// The caption keeps this much clear of the card's edges.
constexpr double CAPTION_AIR = 6;

int captionWidth(std::string_view language, int textId) {
    if (language == Lang::ZH_ZH) return textId == text::FriendsSummary1 ? 150 : 200;
    return language == Lang::JA_JA ? 230 : language == Lang::RU_RU ? 360 : 280;
}

Point captionNudge(std::string_view language) {
    return language == Lang::ZH_ZH || language == Lang::JA_JA ? Point{5, 10} : Point{};
}

}  // namespace

// The parts are placed for the card's angle, each turning about its own middle. The card's height waits for the
// caption's rows.
TutorialSummaryElement::TutorialSummaryElement(IContext& context, const SummaryCard& card) : SkelSprite(context) {
    const std::string language = context.languageName();
    const int width = captionWidth(language, card.textId);
    const auto caption =
        makeRef<StyledTextField>(context, width, CAPTION_HEIGHT, FontStyle::WINDOW_TITLE_SMALL, translate(card.textId));
    onPaper(caption);
    caption->setHAlign(HAlign::CENTER);
    caption->setVAlign(VAlign::CENTER);

    const double c = std::cos(-card.radians);
    const double s = std::sin(-card.radians);
    Quad* shadow = add(makeRef<Quad>(CARD_WIDTH, 1), {-17 + 15 * c - 61 * s, -63 + 15 * s + 61 * c});
    shadow->setAlpha(0.5);
    Quad* face = add(makeRef<Quad>(CARD_WIDTH, 1, 0xffffff), {-17 - 46 * s, -63 + 46 * c});
    SkelSprite* photo = addPicture(card.photo);
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(shadow), static_cast<DisplayObject*>(face), static_cast<DisplayObject*>(photo)}) {
        part->setRotation(card.radians);
    }
    // A caption wider than the usual one keeps the usual one's middle, which its words would otherwise leave the card
    // by.
    const Point at = CAPTION + captionNudge(language) - Point{std::max(0, width - USUAL_CAPTION_WIDTH) / 2.0, 0};
    StyledTextField* words = add(caption, at + Point{-10 + 10 * c - 155 * s, -155 + 10 * s + 155 * c});

    // A caption whose rows, or the last two characters that never begin a row, would come nearer the card's edge is
    // drawn smaller about its middle; its rows stay as they are. The words are measured unturned, then turned.
    words->whenLaidOut([words, shadow, face, width, radians = card.radians] {
        // The caption's middle on the card, as the card stands: a taller card's middle lies lower on the screen, and
        // when turned, also a little to one side.
        const auto middleOnCard = [&](double height) {
            const Point cardMiddle{CARD_WIDTH / 2.0, height / 2};
            const Point fromCardMiddle = Point{words->x() + width / 2.0, words->y() + CAPTION_HEIGHT / 2} -
                                         Point{face->x() + cardMiddle.x, face->y() + cardMiddle.y};
            return cardMiddle + Matrix::rotation(radians).apply(fromCardMiddle);
        };
        // The words' middle moves down the card by this part of what the card grows.
        const double drift = (1 - std::cos(radians)) / 2;
        const double textHeight = words->getTextHeight();
        const double height =
            std::max(245 + textHeight, (middleOnCard(0).y + textHeight / 2 + BELOW_WORDS) / (1 - drift));
        shadow->setHeight(height);
        face->setHeight(height);
        const Point middle = middleOnCard(height);
        const Box drawn = words->textBounds();
        double shrink = 1;
        if (drawn.width > 0) {
            const std::pair<double, double> reachAndRoom[] = {{width / 2.0 - drawn.x, middle.x},
                                                              {drawn.right() - width / 2.0, CARD_WIDTH - middle.x},
                                                              {drawn.bottom() - CAPTION_HEIGHT / 2, height - middle.y}};
            for (const auto& [reach, room] : reachAndRoom) {
                if (reach > room - CAPTION_AIR) shrink = std::min(shrink, (room - CAPTION_AIR) / reach);
            }
        }
        words->setScale(shrink);
        words->setPosition(words->x() + width * (1 - shrink) / 2, words->y() + CAPTION_HEIGHT * (1 - shrink) / 2);
        words->setRotation(radians);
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
