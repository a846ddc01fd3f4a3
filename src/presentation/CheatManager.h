#pragma once

#include <map>
#include <string>
#include <vector>

#include "context/IContext.h"
#include "data/content/Rows.h"

namespace skv {

class Level;
class TopPanel;

// The developer's cheat mode. It comes on, for the rest of the run, when the configured social-network user logs in.
class CheatManager final : public RefCounted {
public:
    explicit CheatManager(IContext& context);

    void init(Level& level, TopPanel& topPanel);
    // True for the cheat user, and then the mode is on.
    bool checkForCheater(std::string_view userId);
    bool enabled() const { return _enabled; }

    void addResource(CurrencyType currency, int amount);
    void resetResources();
    void buildAllFloors();
    // Starts each offer in turn, as the window of the one before closes.
    void showAllPromotions();
    void openAllAchievements();

    // While false, a new floor finds no treasure.
    bool treasuresEnabled = true;
    // While true, a new expert floor gets a newly made expert instead of the one in the street.
    bool addingCelebrityManually = false;

private:
    void buildFloors(const FloorsByType& designs);
    void buildFloor(FloorType type, const FloorRow& design);
    void showBalances();
    void startNextPromotion();

    IContext& _context;
    Weak<Level> _level;
    Weak<TopPanel> _topPanel;
    std::string _cheaterId;
    bool _enabled = false;
    std::map<FloorType, std::vector<FloorPremiumRow>> _premiumFloors;
    // By id, and by name id.
    std::map<int, FloorRow> _promotionFloors;
    std::map<int, FloorRow> _celebrityFloors;
    int _promotionIndex = -1;
};

}  // namespace skv
