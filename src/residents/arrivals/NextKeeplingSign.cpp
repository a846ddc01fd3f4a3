/*
 * Draws the street's board with a caption and a countdown, and turns a tap on it into TOUCH_FAP.
 * Each tick brings the time of the next arrival, or none, and that alone decides between the
 * countdown and the caption for full shelters. The choice is kept in one flag from which
 * onLanguageChanged rebuilds the text, so a change of room and a change of language take the same
 * path.
 */
#include "residents/arrivals/NextKeeplingSign.h"

#include "assets/IImageManager.h"
#include "enums/LanguageType.h"
#include "events/SkelEvents.h"
#include "lang/Texts.h"
#include "residents/arrivals/Street.h"
#include "ui/Layers.h"
#include "ui/StyledTextField.h"
#include "utils/Utils.h"
#include "vantor/events/TouchEvent.h"

namespace skv {

NextKeeplingSign::NextKeeplingSign(IContext& context)
    : _context(context), _nextKeeplingSign(context.imageManager().getSprite("tabliczka_plansza")) {
    SkelSprite& board = *_nextKeeplingSign;
    board.setPosition(80, Street::LINE_Y);
    board.setIndex(2);
    board.addEventListener(TouchEvent::TOUCH, this, &NextKeeplingSign::onTouch);

    const bool japanese = context.languageName() == LanguageType::JA_JA;
    const Box caption = japanese ? Box{30, 20, 120, 65} : Box{12, 10, 140, 65};
    _nextKeeplingInfoTf = board.addLabel("", FontStyle::PRODUCT_LABEL_WHITE, caption);
    if (japanese) _nextKeeplingInfoTf->setScale(0.8);
    // Placed relative to the caption: at 32, 44 for Japanese and at 14, 34 otherwise.
    _nextKeeplingTimeTf =
        board.addLabel("", FontStyle::LVL_WHITE, {caption.x + 2, caption.y + 24, 140, 50}, HAlign::CENTER, VAlign::TOP);
    _nextKeeplingInfoTf->setIndex(board.index() + 1);
    _nextKeeplingTimeTf->setIndex(board.index() + 1);
    show();
}

void NextKeeplingSign::destroy() {
    if (destroyed()) return;
    hide();
    _nextKeeplingSign->destroy();
    EventDispatcher::destroy();
}

void NextKeeplingSign::tick(std::optional<std::int64_t> nextArrival) {
    setHasRoomInShelters(nextArrival.has_value());
    if (!nextArrival) return;
    const int seconds = cut((static_cast<double>(*nextArrival) - static_cast<double>(_context.now())) / 1000);
    const std::string time = Utils::formatTimeSimple(seconds, _context);
    // Many ticks fall within one second, so the field is touched only when its text differs.
    if (time != _nextKeeplingTimeTf->text()) _nextKeeplingTimeTf->setText(time);
}

void NextKeeplingSign::setHasRoomInShelters(bool hasRoom) {
    // The flag starts out false, so a first call with false would look like no change; the empty
    // caption lets it through.
    if (hasRoom == _hasRoomInShelters && !_nextKeeplingInfoTf->text().empty()) return;
    _hasRoomInShelters = hasRoom;
    onLanguageChanged();
}

void NextKeeplingSign::onLanguageChanged() {
    _nextKeeplingInfoTf->setText(
        board().translate(_hasRoomInShelters ? text::NextResidentSign : text::SheltersFullSign));
    _nextKeeplingInfoTf->setVAlign(_hasRoomInShelters ? VAlign::TOP : VAlign::CENTER);
    _nextKeeplingTimeTf->setVisible(_hasRoomInShelters);
}

void NextKeeplingSign::hide() {
    _context.layers().removeFromLayer(_nextKeeplingSign);
}

void NextKeeplingSign::show() {
    // Taken off first, so that showing a board that is already up does not add it twice.
    hide();
    _context.layers().addToLayer(_nextKeeplingSign, LayerId::TOP_LEVEL);
}

void NextKeeplingSign::onTouch(TouchEvent& event) {
    // The tracker is asked first, so it follows touches even while the board is blocked.
    if (_tap.follow(event.getTouch(_nextKeeplingSign), _context.moveOffsetScale()) && _allowToTouch)
        dispatch(SkelEvents::TOUCH_FAP);
}

}  // namespace skv
