#pragma once

#include "data/records/Record.h"

namespace skv {

// Which tutorials and guided promotions the player has been through.
class TutorialState final : public Record {
public:
    // A new player's record counts the courier tutorial as last shown on the calendar day before it was made.
    explicit TutorialState(Millis couriersLastShown = -24 * 60 * 60 * 1000)
        : tutorialCouriersLastShowDate(couriersLastShown) {}

    std::string_view alias() const override { return "TutorialState"; }
    void describe(Fields& fields) override;

    bool tutorialBasicCompleted = false;
    bool tutorialCelebritiesCompleted = false;
    bool tutorialFriendsCompleted = false;
    bool tutorialTunnelCompleted = false;
    Millis tutorialCouriersLastShowDate;
    int tutorialCouriersShowCount = 0;
    bool hireSpecialistPromotionCompleted = false;
    bool constructionPromotionCompleted = false;
    bool productionPromotionCompleted = false;
    bool sellPromotionCompleted = false;
    bool unlockPromotionCompleted = false;
    bool tutorialWorkaholicCompleted = false;
};

}  // namespace skv
