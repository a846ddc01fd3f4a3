/*
 * Builds the windows in which a character speaks, and fits the words into the space they have. A
 * constructor derived from TutorialTalkWindow calls build, which creates the empty labels, so init
 * can fill them later. Fitting waits until the text is laid out, because it depends on the size of
 * the rows. The big tutor's panel stands apart from that base and does its own fitting.
 */
#include "popups/tutorial/TalkWindows.h"

#include "enums/LanguageType.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

using Lang = LanguageType;

// Rows break only at spaces, so a Chinese text that brings no rows of its own is given two.
std::string withBreaks(const std::string& words) {
    // This looks for a backslash followed by an n, two characters in the text, and not for a line
    // feed.
    if (words.find("\\n") != std::string::npos) return words;
    // In UTF-8 a Chinese character takes several bytes, and a space put between them would destroy
    // it. UTF-16 units avoid that for the common characters.
    std::u16string units = platform::toUtf16(words);
    const auto length = static_cast<double>(units.size());
    // The later space goes in first, so that it does not shift the earlier position. With 21 units
    // they go to 12 and 6, which leaves pieces of 6, 6 and 9.
    units.insert(roundDown(0.6 * length), u" ");
    units.insert(roundDown(0.3 * length), u" ");
    return platform::toUtf8(units);
}

}  // namespace

void TutorialTalkWindow::build(double height, WindowType buttons, Fit fit, const Speaker& speaker,
                               double headlineWidth) {
    constexpr double HEADLINE_HEIGHT = 100;
    const Box& balloon = speaker.balloon;
    setX(3);
    addBackground(Skin::GREY, height, buttons);
    add(_context.windowFactory().getTalkBalloon(balloon.width), {balloon.x, balloon.y});
    addPicture(speaker.picture, speaker.at);
    _headline = onPaper(addLabel(
        "", FontStyle::WINDOW_TITLE_BIG,
        {(_context.bounds().width - headlineWidth) / 2 - _context.offset(), 20, headlineWidth, HEADLINE_HEIGHT}));
    // With the tutor's balloon at 163 and a fit of {-37, 23}, the field starts at 186 and ends 14
    // short of the balloon's right edge.
    _text = addLabel("", FontStyle::PRODUCT_LABEL,
                     {balloon.x + fit.inset, balloon.y + fit.drop, balloon.width + fit.extraWidth, balloon.height});
    _balloon = balloon;
    // Fitting is given this stored place and not the field's current one, so repeated fits do not
    // add up.
    _bodyAt = {_text->x(), _text->y()};
}

void TutorialTalkWindow::refitBody(std::optional<double> width, double scale, Point shift) {
    if (width) _text->setWidth(*width);
    _bodyScale = scale;
    // Shifts accumulate over several calls, whereas the scale is replaced.
    _bodyAt = _bodyAt + shift;
    _text->whenLaidOut([this] { fitWords(); });
}

void TutorialTalkWindow::fitWords() {
    WindowFactory::fitInTalkBalloon(*_text, _balloon, _bodyAt, _bodyScale);
}

SkelButton* TutorialTalkWindow::addContinueButton(double y, int caption) {
    return addButton(SkelButton::GREEN, caption, {211, y})->onFirstTap(this, &TutorialTalkWindow::onContinue);
}

void TutorialTalkWindow::init(const std::string& headline, const std::string& words) {
    _headline->setText(headline);
    _text->setText(words);
    _text->whenLaidOut([this] { fitWords(); });
    highlightAll();
}

TutorialModalWindow::TutorialModalWindow(IContext& context) : TutorialTalkWindow(context) {
    const std::string language = context.languageName();
    Fit fit{-37, 23};
    if (language == Lang::FR_FR || language == Lang::PT_BR || language == Lang::PT_PT) fit = {-10, 10};
    if (language == Lang::JA_JA) fit = {-100, 50};
    if (language == Lang::ZH_ZH) fit = {-70, 35};
    // The field may be larger than the balloon before fitting. Here it starts 10 left of it and
    // ends 40 beyond its right edge.
    if (language == Lang::RU_RU) fit = {50, -10};
    build(279, WindowType::SMALL_BUTTON, fit);
    addContinueButton(280);
    // Rounding keeps the window on a whole coordinate: a height of 1021 gives 325 and not 325.5.
    setY(roundDown((context.bounds().height - 370) / 2));
}

void TutorialModalWindow::init(const std::string& headline, const std::string& words) {
    // Other languages have spaces to break at and pass through unchanged.
    TutorialTalkWindow::init(headline, _context.languageName() == Lang::ZH_ZH ? withBreaks(words) : words);
}

TutorialNonModalWindow::TutorialNonModalWindow(IContext& context) : TutorialTalkWindow(context) {
    const std::string language = context.languageName();
    Fit fit{-25, 22, 3};
    if (language == Lang::ZH_ZH) fit = {-107, 68, 3};
    if (language == Lang::JA_JA) fit = {-100, 58, 3};
    if (language == Lang::RU_RU) fit = {93, -42, 3};
    constexpr double HEADLINE_WIDTH = 630;
    build(279, WindowType::NO_BUTTON, fit, TUTOR, HEADLINE_WIDTH);
}

TutorialModalRewardWindow::TutorialModalRewardWindow(IContext& context) : TutorialTalkWindow(context) {
    const std::string language = context.languageName();
    // The margin is taken from both sides, with 7 more on the left. For Japanese that leaves 57 on
    // the left and 50 on the right.
    const double margin = language == Lang::ZH_ZH ? 25 : language == Lang::JA_JA ? 50 : 9;
    build(350, WindowType::SMALL_BUTTON, {-7 - 2 * margin, 7 + margin});
    _diamond = addPicture("shop_icons/diamonds_1", {222, 245});
    onPaper(addLabel(concat('x', DIAMONDS), FontStyle::WINDOW_TITLE_BIG, {315, 260, 100, 30}));
    addContinueButton(355);
    setY(roundDown((context.bounds().height - 449) / 2));
}

TutorialModalCourierWindow::TutorialModalCourierWindow(IContext& context) : TutorialTalkWindow(context) {
    const std::string language = context.languageName();
    const double margin = language == Lang::ZH_ZH || language == Lang::JA_JA ? 25 : 9;
    build(279, WindowType::SMALL_BUTTON, {-7 - 2 * margin, 7 + margin},
          {"courier", {36, 77}, {230, 95, WIDTH - 280, 156}});
    addContinueButton(280, text::Ok);
    setY(roundDown((context.bounds().height - 370) / 2));
}

PromotionSecondWindow::PromotionSecondWindow(IContext& context) : TutorialTalkWindow(context) {
    constexpr double HEADLINE_WIDTH = 550;
    build(HEIGHT, WindowType::NO_BUTTON, {-33, 20}, TUTOR, HEADLINE_WIDTH);
    setY(TOP);
}

TutorialModalBigTutorWindow::TutorialModalBigTutorWindow(IContext& context) : Window(context, BlendeType::NONE) {
    constexpr int HEIGHT = 235;
    constexpr int BORDER = 4;
    // Rounded up so that a fractional screen width leaves no gap at the right edge.
    const int width = roundUp(context.bounds().width);
    add(makeRef<Quad>(width, HEIGHT, 0x56636a), {});
    add(makeRef<Quad>(width - 2 * BORDER, HEIGHT - 2 * BORDER, 0xffffff), {BORDER, BORDER});
    SkelSprite* tail = addPicture("comic_big", {176, 0});
    // The tail's lower edge lies at BORDER, so it covers the panel's top line and joins the white
    // area.
    tail->setY(BORDER - tail->height());
    SkelSprite* tutor = addPicture("tutor_big", {16, 0});
    tutor->setY(-tutor->height());

    SkelButton* ok = addButton(SkelButton::GREEN, text::Ok, {})->onFirstTap(this, &TutorialModalBigTutorWindow::onOk);
    centreAcross(*ok, width);
    // The button is placed before the words' box is computed, because the box takes its height
    // from the button's y.
    ok->setY(HEIGHT - 35 - boxOf(*ok).height);
    _wordsBox = {30, 15, width - 60.0, HEIGHT - ok->y() - 14};
    _text = onPaper(addLabel("", FontStyle::WINDOW_TITLE_SMALL, _wordsBox, HAlign::CENTER, VAlign::TOP));
    setPosition(-context.offset(), context.bounds().height - HEIGHT);
}

void TutorialModalBigTutorWindow::init(const std::string& words) {
    _text->setText(words);
    _text->whenLaidOut([this] { fitWords(); });
    highlightAll();
}

void TutorialModalBigTutorWindow::scaleWords(double scale, double shift) {
    // The values are kept, so words set by a later init are drawn with them too.
    _wordsScale = scale;
    _wordsShift = shift;
    _text->whenLaidOut([this] { fitWords(); });
}

// Rows that would reach below the box are drawn smaller, about the middle of the box's width.
void TutorialModalBigTutorWindow::fitWords() {
    const double rows = _text->getTextHeight();
    // Rows 100 high in a box of 80 are drawn at 0.8 at most. A height of 0 divides to infinity,
    // and _wordsScale stands.
    const double scale = std::min(_wordsScale, _wordsBox.height / rows);
    // The field grows to the full height of the rows, so that none is cut off before scaling.
    _text->reset(cut(_wordsBox.width), cut(std::max(_wordsBox.height, rows)), _text->fontStyle(), _text->text());
    _text->setScale(scale);
    // Scaling shrinks the field towards its left edge, so half the lost width is added. At 580
    // wide, going from 1 to 0.8 moves it 58 to the right.
    _text->setPosition(_wordsBox.x + _wordsShift + _wordsBox.width * (_wordsScale - scale) / 2, _wordsBox.y);
}

}  // namespace skv
