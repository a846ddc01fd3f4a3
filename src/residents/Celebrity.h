#pragma once

#include "residents/Keepling.h"

namespace vantor {
class TouchEvent;
}

namespace skv {

// An expert, who lives alone on a floor of its own and trains workers in one kind of production.
// The factory sends CELEBRITY_LOADED on it once its row has been chosen or found missing.
class Celebrity : public Keepling {
public:
    Celebrity(IContext& context, const Ref<CelebrityState>& state);
    void destroy() override;

    std::string_view getType() const override { return StatisticSource::CELEBRITY; }
    // Leaves the bubble as it is.
    void setDesiredFloor(int floor) override { state()->desiredFloor = floor; }

    // The speciality, as the skill that the expert teaches.
    FloorType skillType() const { return static_cast<FloorType>(speciality()); }
    // The expert's row in the table: 0 while it is being chosen, -1 when none of the kind was left.
    int celebrityId() const { return _celebrityState->celebrityId; }
    void setCelebrityId(int id) { _celebrityState->celebrityId = id; }

    Keepling* keeplingToBeTrained() const { return _keeplingToBeTrained; }
    // Also plans the ride from the expert's home to the trainee's work. Null ends the training.
    void setKeeplingToBeTrained(Keepling* trainee);
    // Raises the trainee's skill in the expert's speciality.
    void trainKeepling();

    // An expert with no floor yet shows "...", and introduces itself when touched.
    void setAsWaitingCelebrity();
    void onCelebrityFloorBuilt();
    // Opens the window that says who the expert is.
    void introduce();

    int celebrityBonus = 0;
    // The milliseconds of preparation between two trainings, and the diamonds that skip them.
    int wasteTime = 0;
    int speedUpCost = 0;
    // The text ids of the hint and the biography.
    int celebrityHint = 0;
    int celebrityDesc = 0;

private:
    void onTouch(TouchEvent& event);

    Ref<CelebrityState> _celebrityState;
    Weak<Keepling> _keeplingToBeTrained;
};

}  // namespace skv
