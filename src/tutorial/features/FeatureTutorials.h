#pragma once

#include "tutorial/Tutorial.h"

namespace skv {

// A friend moves in, gets the job that suits him and makes a good in an instant.
// It cancels while no production floor could take him on, and completes at once if no friend is left to move in.
class TutorialFriends final : public Tutorial {
public:
    explicit TutorialFriends(IContext& context) : Tutorial(context, TutorialType::FRIENDS_TUTORIAL) {}

    void init(const Ref<TutorialScene>& scene) override;
};

// From the first tunnel floor to a friend's supplies.
class TutorialTunnel final : public Tutorial {
public:
    explicit TutorialTunnel(IContext& context) : Tutorial(context, TutorialType::TUNNEL_TUTORIAL) {}

    void init(const Ref<TutorialScene>& scene) override;
};

// The first expert trains a worker.
class TutorialCelebrity final : public Tutorial {
public:
    explicit TutorialCelebrity(IContext& context) : Tutorial(context, TutorialType::CELEBRITY_TUTORIAL) {}

    void init(const Ref<TutorialScene>& scene) override;
};

// A courier in the elevator says what he has come for.
class TutorialCouriers final : public Tutorial {
public:
    // On as many different days.
    static constexpr int TUTORIAL_SHOW_COUNT = 3;

    explicit TutorialCouriers(IContext& context) : Tutorial(context, TutorialType::COURIERS_TUTORIAL) {}

    void init(const Ref<TutorialScene>& scene) override;
};

}  // namespace skv
