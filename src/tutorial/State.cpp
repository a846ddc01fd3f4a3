/*
 * Carries one tutorial step from its texts and talk window through its waits to its end. Listeners
 * and timers all go through Wait objects and everything to be put back goes into a list of
 * undoings, so that complete can let go of both in one place. The texts arrive on their own time:
 * fillWindow shows whatever is known and is called again when texts or parameters change. The
 * arrow is not drawn here; an event carries its place to whoever listens.
 */
#include "tutorial/State.h"

#include "data/content/Content.h"
#include "lang/Language.h"
#include "residents/Keepling.h"
#include "tutorial/TutorialArrow.h"
#include "ui/Layout.h"
#include "ui/SkelButton.h"
#include "ui/StyledTextField.h"
#include "usage_stats/statistics/MobileStatisticsManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

// How far onto a thing the arrow's tip reaches when it has to come forward to touch it: about the width of the dark
// outline of the art.
constexpr double ONTO_OUTLINE = 2;

// Whether the point lies on what the player sees of the thing: of a button its art, not the wider area that may take
// its taps; of a resident his body.
bool shows(const DisplayObject& object, Point point) {
    if (const auto* button = dynamic_cast<const SkelButton*>(&object))
        return toScreen(object, button->face()).contains(point.x, point.y);
    if (const auto* resident = dynamic_cast<const Keepling*>(&object))
        return const_cast<Keepling*>(resident)->collision(point.x, point.y);
    return screenBoxOf(object).contains(point.x, point.y);
}

}  // namespace

// Lets a lambda listen, until the step lets go of it.
class State::Wait : public RefCounted {
public:
    explicit Wait(std::function<void(Event&)> action) : _action(std::move(action)) {}

    void onEvent(Event& event) {
        // Works on a copy, because the action may complete the step, which drops this wait and
        // would destroy the function while it still runs.
        if (const auto action = _action) action(event);
    }
    void onTime() { onEvent(*makeRef<Event>(Event::COMPLETE)); }
    // The source may go on holding its listener; events that come later then do nothing.
    void drop() { _action = nullptr; }

private:
    std::function<void(Event&)> _action;
};

State::State(IContext& context, const Ref<TutorialScene>& scene, Script script, int row, std::string questId)
    : _context(context), _scene(scene), _script(std::move(script)), _questId(std::move(questId)) {
    // Row 0 stands for a step without texts, and nothing is fetched.
    if (row == 0) return;
    context.content().getTutorialState(row)->then(this, [this](const TutorialRow& texts) {
        _texts = texts;
        fillWindow();
    });
}

void State::complete() {
    // An action or listener may complete the step again; only the first call does anything.
    if (std::exchange(_ended, true)) return;
    // Goes first, so that closing the talk windows cannot set off this step's own waits. COMPLETE
    // goes last, when everything has been put back.
    release();
    closeTalkWindows();
    hideArrow();
    dispatch(Event::COMPLETE);
}

void State::release() {
    // Waits are dropped before the undoings run, so events caused by an undoing no longer reach
    // the step. Both lists are emptied before they are walked, so a second call repeats nothing.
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
    // Until the texts have arrived the window is blanked; the fetch's callback fills it later.
    if (!_texts) return _window->init("", "");
    Language& language = _context.language();
    _window->init(language.getText(_texts->headlineId), language.getText(_texts->textId, _params));
}

void State::refitText(std::string_view language, std::optional<double> width, double scale, Point shift) {
    // Needs a talk window whenever the language matches, as the pointer is not checked here.
    if (speaks(language)) _window->refitBody(width, scale, shift);
}

double State::talkBottom() const {
    // Without a talk window this is 0, the top of the screen, so nothing counts as covered.
    return _window && !_window->destroyed() ? screenBoxOf(*_window).bottom() : 0;
}

void State::closeTalkWindows() {
    using namespace SkelWindows;
    // Removes by type, so whichever kind of talk window the step used is covered.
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
    const Point spot = Point{object.globalX(), object.globalY()} + offset;
    const Point tip = spot + TutorialArrow::tipFrom(side);
    if (shows(object, tip)) return pointAtSpot(object, spot, side);
    // Where the thing is drawn smaller than the place was made for, the arrow comes forward along its line until its
    // tip lies on the thing's outline, but no further than the arrow is long.
    const Point way = TutorialArrow::pointing(side);
    // The point tested lags 2 behind the tip's new place. With a way of (0, 1) and an outline 10
    // further on, the first hit comes at forward = 12: the point at 10 touches the outline and the
    // tip ends 2 inside it.
    for (double forward = ONTO_OUTLINE; forward <= TutorialArrow::ARROW_HEIGHT; ++forward) {
        const Point behindTip{way.x * (forward - ONTO_OUTLINE), way.y * (forward - ONTO_OUTLINE)};
        if (shows(object, tip + behindTip))
            return pointAtSpot(object, spot + Point{way.x * forward, way.y * forward}, side);
    }
    // Nothing was met within the arrow's length, so it stays at the place asked for.
    pointAtSpot(object, spot, side);
}

State::Wait* State::addWait(std::function<void(Event&)> action) {
    // The step keeps a reference to each wait so that release can reach and drop it.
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
    // The timer is not taken back when the step ends; it then finds a dropped wait and does
    // nothing.
    _context.engine().addTween(makeRef<DelayedCall>(weakCall(wait, &Wait::onTime), seconds));
}

void State::when(bool happened, EventDispatcher& source, EventType type, Action action) {
    // If it has already happened, the action runs before this call returns, so callers must have
    // set up all it needs.
    happened ? action() : on(source, type, std::move(action));
}

}  // namespace skv
