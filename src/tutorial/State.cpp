#include "tutorial/State.h"

#include "data/content/Content.h"
#include "lang/Language.h"
#include "tutorial/TutorialArrow.h"
#include "ui/Layout.h"
#include "ui/SkelButton.h"
#include "ui/StyledTextField.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"
#include "vantor/text/TextField.h"

namespace skv {
namespace {

// So that the tip is seen to rest on the thing, clear of its rounded corners and outline.
constexpr double WITHIN = 10;

// What the player sees of a thing: of a button its art, not the wider area that may take its taps.
Box seenOnScreen(const DisplayObject& object) {
    const auto* button = dynamic_cast<const SkelButton*>(&object);
    return button ? toScreen(object, button->face()) : screenBoxOf(object);
}

// Where the thing's words stand on the screen, all together.
std::optional<Box> wordsOn(const DisplayObject& object) {
    if (!object.visible()) return std::nullopt;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        if (field->text().empty()) return std::nullopt;
        return toScreen(*field, field->textBounds());
    }
    std::optional<Box> words;
    for (const auto& child : object.children()) {
        const std::optional<Box> more = wordsOn(*child);
        if (!more) continue;
        if (!words) {
            words = more;
            continue;
        }
        const double left = std::min(words->x, more->x);
        const double top = std::min(words->y, more->y);
        words = Box{left, top, std::max(words->right(), more->right()) - left,
                    std::max(words->bottom(), more->bottom()) - top};
    }
    return words;
}

}  // namespace

// Lets a lambda listen, until the step lets go of it.
class State::Wait : public RefCounted {
public:
    explicit Wait(std::function<void(Event&)> action) : _action(std::move(action)) {}

    void onEvent(Event& event) {
        if (const auto action = _action) action(event);
    }
    void onTime() { onEvent(*makeRef<Event>(Event::COMPLETE)); }
    void drop() { _action = nullptr; }

private:
    std::function<void(Event&)> _action;
};

State::State(IContext& context, const Ref<TutorialScene>& scene, Script script, int row, std::string questId)
    : _context(context), _scene(scene), _script(std::move(script)), _questId(std::move(questId)) {
    if (row == 0) return;
    context.content().getTutorialState(row)->then(this, [this](const TutorialRow& texts) {
        _texts = texts;
        fillWindow();
    });
}

void State::complete() {
    if (std::exchange(_ended, true)) return;
    release();
    closeTalkWindows();
    hideArrow();
    dispatch(Event::COMPLETE);
}

void State::release() {
    for (Wait* wait : std::exchange(_waits, {})) wait->drop();
    for (const Action& undo : std::exchange(_undoings, {})) undo();
}

void State::sendStatistics() {
    if (!_questId.empty())
        _context.statistics().sendQuestStatistics(std::exchange(_questId, {}), StatisticsEnum::ACTIONS);
}

TutorialModalWindow& State::say() {
    auto& window = talk<TutorialModalWindow>();
    completeOn(window, SkelEvents::OK);
    return window;
}

void State::summarise(const std::vector<SummaryCard>& cards) {
    windows().setType(WindowDisplayType::HIDE_BENEATH);
    const auto window = windows().open<TutorialSummaryWindow>();
    window->init(cards);
    completeOn(*window, SkelEvents::CANCEL);
}

void State::setParams(std::vector<std::string> params) {
    _params = std::move(params);
    fillWindow();
}

void State::fillWindow() {
    if (!_window || _window->destroyed()) return;
    if (!_texts) return _window->init("", "");
    Language& language = _context.language();
    _window->init(language.getText(_texts->headlineId), language.getText(_texts->textId, _params));
}

void State::refitText(std::string_view language, std::optional<double> width, double scale, Point shift) {
    if (speaks(language)) _window->refitBody(width, scale, shift);
}

void State::closeTalkWindows() {
    using namespace SkelWindows;
    for (const WindowName name : {TUTORIAL_MODAL_WINDOW, TUTORIAL_NONMODAL_WINDOW, TUTORIAL_MODAL_REWARD_WINDOW,
                                  TUTORIAL_MODAL_COURIER_WINDOW}) {
        windows().removeWindowByType(name);
    }
}

void State::light(DisplayObject& object) {
    object.highlight();
    undoAtEnd(weakCall(&object, &DisplayObject::greyOut));
}

void State::lightAll(DisplayObject& object) {
    object.highlightAll();
    undoAtEnd(weakCall(&object, &DisplayObject::greyOutAll));
}

void State::pointAtSpot(const DisplayObject& object, Point spot, ArrowSide side, LayerId layer) {
    dispatch<TutorialArrowEvent>(object, spot, side, layer);
}

void State::pointAt(const DisplayObject& object, Point offset, ArrowSide side) {
    pointAtSpot(object, Point{object.globalX(), object.globalY()} + offset, side);
}

void State::pointAt(const DisplayObject& object, ArrowSide side) {
    // Between the tip and the words, for the glyphs' outline.
    constexpr double CLEAR = 4;
    const Box box = seenOnScreen(object);
    const Point middle = box.centre();
    const std::optional<Box> words = wordsOn(object);
    // Buttons stand side by side with narrow gaps, so an arrow from the side rests so far in that its bob carries it
    // little onto the neighbour, as far as the words leave room.
    const double across = std::min(WITHIN + TutorialArrow::BOB, box.width / 2);
    switch (side) {
        case ArrowSide::ABOVE: return pointAtSpot(object, {middle.x, box.y + WITHIN}, side);
        case ArrowSide::BELOW: return pointAtSpot(object, {middle.x, box.bottom() - WITHIN}, side);
        case ArrowSide::RIGHT: {
            const double x = box.right() - across;
            return pointAtSpot(
                object, {words ? std::min(std::max(words->right() + CLEAR, x), box.right() - WITHIN) : x, middle.y},
                side);
        }
        case ArrowSide::LEFT: {
            const double x = box.x + across;
            return pointAtSpot(object, {words ? std::max(std::min(words->x - CLEAR, x), box.x + WITHIN) : x, middle.y},
                               side);
        }
    }
}

void State::pointAtRightEnd(const DisplayObject& object, ArrowSide side) {
    const Box box = seenOnScreen(object);
    const double x = box.right() - TutorialArrow::ARROW_WIDTH / 2 - WITHIN;
    pointAtSpot(object, {x, side == ArrowSide::ABOVE ? box.y + WITHIN : box.bottom() - WITHIN}, side);
}

State::Wait* State::addWait(std::function<void(Event&)> action) {
    return _waits.emplace_back(makeRef<Wait>(std::move(action)));
}

void State::on(EventDispatcher& source, EventType type, Action action) {
    source.addEventListenerOnce(type, addWait([action = std::move(action)](Event&) { action(); }), &Wait::onEvent);
}

void State::onEach(EventDispatcher& source, EventType type, std::function<void(Event&)> action) {
    source.addEventListener(type, addWait(std::move(action)), &Wait::onEvent);
}

void State::completeOn(EventDispatcher& source, EventType type) {
    on(source, type, [this] { complete(); });
}

void State::after(double seconds, Action action) {
    Wait* wait = addWait([action = std::move(action)](Event&) { action(); });
    _context.engine().addTween(makeRef<DelayedCall>(weakCall(wait, &Wait::onTime), seconds));
}

void State::when(bool happened, EventDispatcher& source, EventType type, Action action) {
    happened ? action() : on(source, type, std::move(action));
}

}  // namespace skv
