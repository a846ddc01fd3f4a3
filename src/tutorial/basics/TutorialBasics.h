#pragma once

#include "tutorial/Tutorial.h"

namespace skv {

// A new player's first game, from the avatar to the first gold. It hears INTRO_FINISHED on itself.
class TutorialBasics : public Tutorial {
public:
    explicit TutorialBasics(IContext& context) : Tutorial(context, TutorialType::BASIC_TUTORIAL) {}

    void init(const Ref<TutorialScene>& scene) override;

private:
    void onTutorialEnd() override;

    Ref<Level> _level;
};

}  // namespace skv
