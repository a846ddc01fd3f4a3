#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/content/Rows.h"
#include "popups/tutorial/TalkWindows.h"
#include "popups/tutorial/TutorialSummaryWindow.h"
#include "tutorial/TutorialEvents.h"
#include "ui/windows/WindowManager.h"

namespace skv {

class GUI;
class Level;
class TopPanel;
class Tunnel;

// What the steps of one tutorial work on.
struct TutorialScene : RefCounted {
    Ref<Level> level;
    Ref<GUI> gui;
    // These two only where the tutorial needs them.
    Ref<Tunnel> tunnel;
    Ref<TopPanel> topPanel;
    // The first is the tutor.
    std::vector<Ref<Keepling>> keeplings;
};

// One step of a tutorial. Its script lights what the player may touch, points at it, has the tutor talk, and says
// which event ends the step:
//
//     void tapTheButton(State& step) {
//         step.talk();
//         step.light(button);
//         step.pointAt(button, {103, 50}, ArrowSide::RIGHT);
//         step.completeOn(button, SkelEvents::TOUCH_FAP);
//     }
//
// When it ends, all that it lit is greyed again and all that it waited for is dropped, so it ends once.
class State : public EventDispatcher {
public:
    using Script = std::function<void(State&)>;
    using Action = std::function<void()>;

    // The row of the table Tutorial holds the talk window's texts; 0 is none.
    State(IContext& context, const Ref<TutorialScene>& scene, Script script, int row, std::string questId);

    void start() { _script(*this); }
    // Closes the talk windows, hides the arrow and sends COMPLETE.
    void complete();
    // Asks the tutorial to give up. If it does not, the step goes on.
    void cancel() { dispatch(SkelEvents::CANCEL); }
    void sendStatistics();
    // Drops the waits and greys what was lit, without ending the step.
    void release();

    IContext& context() const { return _context; }
    WindowManager& windows() const { return _context.windowManager(); }
    TutorialScene& scene() const { return *_scene; }
    Level& level() const { return *_scene->level; }
    GUI& gui() const { return *_scene->gui; }
    TopPanel& topPanel() const { return *_scene->topPanel; }
    Keepling& keepling(int index) const { return *_scene->keeplings.at(index); }
    Keepling& tutor() const { return keepling(0); }
    bool speaks(std::string_view language) const { return _context.languageName() == language; }

    // Talking. `talk` leaves the player free to act; `say` waits for the window's button, and completes.
    template <class WindowClass = TutorialNonModalWindow>
    WindowClass& talk() {
        const auto window = windows().open<WindowClass>();
        _window = window;
        fillWindow();
        return *window;
    }
    TutorialModalWindow& say();
    void summarise(const std::vector<SummaryCard>& cards);
    // Fills the "^" of the step's text.
    void setParams(std::vector<std::string> params);
    // Gives the open talk window's words a wider box at a smaller scale, for a language that runs long.
    void refitText(std::string_view language, std::optional<double> width, double scale, Point shift);
    void closeTalkWindows();
    // The lowest line of the screen that the step's talk window covers; 0 while it has none open.
    double talkBottom() const;

    // Lighting: the object alone, or with all that is in it.
    void light(DisplayObject& object);
    void lightAll(DisplayObject& object);
    // For anything else that the step has to put back when it ends.
    void undoAtEnd(Action undo) { _undoings.push_back(std::move(undo)); }

    // The arrow's tip comes nearest to `spot`, which lies on the thing; one on the right stops a little short of it.
    void pointAtSpot(const DisplayObject& object, Point spot, ArrowSide side = ArrowSide::ABOVE,
                     LayerId layer = LayerId::TEXT);
    // At the thing's corner on the screen plus the offset; or nearer along the arrow's line, where the thing is drawn
    // too small to reach there.
    void pointAt(const DisplayObject& object, Point offset, ArrowSide side = ArrowSide::ABOVE);
    void hideArrow() { dispatch(SkelEvents::HIDE_TUTORIAL_ARROW); }

    // Waiting: for the next such event, for each of them, or for a time.
    void on(EventDispatcher& source, EventType type, Action action);
    void onEach(EventDispatcher& source, EventType type, std::function<void(Event&)> action);
    void completeOn(EventDispatcher& source, EventType type);
    void after(double seconds, Action action);
    // At once if the thing has happened already, else on the event that tells of it.
    void when(bool happened, EventDispatcher& source, EventType type, Action action);

private:
    class Wait;

    Wait* addWait(std::function<void(Event&)> action);
    void fillWindow();

    IContext& _context;
    Ref<TutorialScene> _scene;
    Script _script;
    std::string _questId;
    std::optional<TutorialRow> _texts;
    std::vector<std::string> _params;
    Weak<TutorialTalkWindow> _window;
    std::vector<Ref<Wait>> _waits;
    std::vector<Action> _undoings;
    bool _ended = false;
};

}  // namespace skv
