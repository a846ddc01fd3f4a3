/*
 * Announces the bars that frame a floor and plays the closing words of a scene. Headline is a
 * chain in which each step starts the next: the constructor's tween ends in showWords, its timer
 * leads to swell, and that tween leads to finish.
 */
#include "residents/Flourishes.h"

#include "events/CutsceneEvent.h"
#include "shelter/floors/Floor.h"
#include "ui/StyledTextField.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double FLOOR_MIDDLE = IContext::TILE_SIZE / 2 + 8;
constexpr int GAP_BETWEEN_BARS = IContext::TILE_SIZE - 40;
constexpr double BARS_SECONDS = 0.7;
constexpr double READING_MILLIS = 1000;

}  // namespace

void frameFloor(EventDispatcher& sender, const Floor& floor) {
    // Distance of the floor's middle from the middle of the view: with bounds 600 high and a floor
    // at y 100, it is 192 less half a tile.
    const int levelY = cut(floor.context().bounds().height / 2 - floor.y() - FLOOR_MIDDLE);
    sender.dispatch<CutsceneEvent>(SkelEvents::CUTSCENE_ON, levelY, false, GAP_BETWEEN_BARS,
                                   CutsceneEvent::SCREEN_MIDDLE, BARS_SECONDS);
}

Ref<StyledTextField> makeBigText(IContext& context, const Caption& caption, int height) {
    auto text = makeRef<StyledTextField>(context, 500, height, FontStyle::INSTANT_KEPL, caption.words(context),
                                         FontFormat::DIST_XML_FORMAT);
    text->setTouchable(false);
    return text;
}

Headline::Headline(IContext& context, SkelSprite& canvas, int textId)
    : SkelSprite(context),
      _blur(addPicture("training_completed/training_completed_txt_blur", {0, 200}, 0)),
      _words(makeBigText(context, textId, 0)) {
    canvas.addChild(this);
    if (canvas.highlighted()) highlightAll();
    context.engine()
        .tween(_blur, 0.3, Transitions::EASE_OUT_ELASTIC)
        .scale(1)
        .pivotX(-322)
        .pivotY(-57)
        .onComplete(this, &Headline::showWords);
}

void Headline::showWords() {
    // The words are not a child yet, so this clears the blur and leaves them to be added.
    destroyChildren();
    add(_words, {-329, 175});
    // The constructor's highlightAll ran before the words were a child, so they need their own.
    if (highlighted()) highlightAll();
    afterMillis(_context, READING_MILLIS, this, &Headline::swell);
    dispatch(READABLE);
}

void Headline::swell() {
    _context.engine()
        .tween(_words, 0.3, Transitions::EASE_IN)
        .scale(1.2)
        .moveTo(-332, 172)
        .onComplete(this, &Headline::finish);
}

void Headline::finish() {
    // Emptied before COMPLETE goes out, so a listener finds no lettering left here.
    destroyChildren();
    dispatch(Event::COMPLETE);
}

}  // namespace skv
