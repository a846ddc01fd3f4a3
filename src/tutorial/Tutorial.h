#pragma once

#include <vector>

#include "tutorial/State.h"

namespace skv {

class TutorialArrow;

// A list of steps that run one after another and have control of the game meanwhile.
// It sends COMPLETE, as a TutorialCompletedEvent, or CANCEL.
class Tutorial : public EventDispatcher {
public:
    Tutorial(IContext& context, TutorialType type) : _context(context), _tutorialType(type) {}

    // A kind adds its steps, and then calls this.
    virtual void init(const Ref<TutorialScene>& scene);

    TutorialType type() const { return _tutorialType; }
    // Counted from 0.
    int currentState() const { return _currentState; }
    TutorialArrow& arrow() const { return *_arrow; }

protected:
    struct Step {
        State::Script script;
        // Of the table Tutorial.
        int row = 0;
        std::string questId = {};
    };

    // A kind with nothing to teach may call either of these in place of `init`.
    virtual void onTutorialEnd();
    virtual void cancel();

    IContext& _context;
    std::vector<Step> _steps;

private:
    void startState();
    void onStateCompleted();
    void letGo();

    TutorialType _tutorialType;
    std::vector<Ref<State>> _states;
    int _currentState = 0;
    Ref<TutorialArrow> _arrow;
};

}  // namespace skv
