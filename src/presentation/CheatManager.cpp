/*
 * Carries out developer shortcuts on the running game. init must come before the balance and floor
 * shortcuts, which reach through the panel and level it stores. Balances are written straight into
 * the currency manager and then pushed to the top panel. Floors wait for four content requests,
 * and the offers advance from one window-closing event to the next.
 */
#include "presentation/CheatManager.h"

#include "assets/SoundManager.h"
#include "context/Config.h"
#include "data/content/Content.h"
#include "data/records/CurrencyManager.h"
#include "enums/PromotionTypes.h"
#include "hud/TopPanel.h"
#include "meta/AchievementManager.h"
#include "shelter/Level.h"
#include "shop/PromotionManager.h"

namespace skv {

CheatManager::CheatManager(IContext& context)
    : _context(context), _cheaterId(context.getConfigParam(Config::CHEATER_ID).value_or("")) {}

void CheatManager::init(Level& level, TopPanel& topPanel) {
    _level = &level;
    _topPanel = &topPanel;
}

// With no configured id nobody matches, not even an empty user id. A later mismatch returns false
// but leaves the mode on.
bool CheatManager::checkForCheater(std::string_view userId) {
    if (_cheaterId.empty() || userId != _cheaterId) return false;
    _enabled = true;
    return true;
}

void CheatManager::addResource(CurrencyType currency, int amount) {
    CurrencyManager& balances = _context.currencyManager();
    // A reference, so that the assignment below lands in the manager itself. Whatever is neither
    // gold nor premium counts as social.
    int& balance = currency == CurrencyType::GOLD      ? balances.gold
                   : currency == CurrencyType::PREMIUM ? balances.premium
                                                       : balances.social;
    // Added as double, because an int sum near the limit would overflow.
    balance = cut(static_cast<double>(balance) + amount);
    showBalances();
}

void CheatManager::resetResources() {
    CurrencyManager& balances = _context.currencyManager();
    balances.gold = balances.premium = balances.social = 0;
    showBalances();
}

void CheatManager::showBalances() {
    const CurrencyManager& balances = _context.currencyManager();
    _topPanel->setGold(balances.gold);
    _topPanel->setPremium(balances.premium);
    _topPanel->setSocial(balances.social);
}

void CheatManager::buildAllFloors() {
    // Answers come in the order of asking, so the tables are in before the designs.
    Content& content = _context.content();
    content.getPremiumFloors()->then(this, [this](const auto& floors) { _premiumFloors = floors; });
    content.getPromotionFloors()->then(this, [this](const auto& floors) { _promotionFloors = floors; });
    content.getCelebritiesFloors()->then(this, [this](const auto& floors) { _celebrityFloors = floors; });
    content.getAllFloorsId()->then(this, &CheatManager::buildFloors);
}

void CheatManager::buildFloors(const FloorsByType& designs) {
    SoundManager& sound = _context.soundManager();
    // Sound is muted while the floors open one after another, then put back to the setting read
    // here.
    const bool soundWasOn = sound.getSaveSoundEnabled();
    sound.setSoundEnabled(false);
    for (const FloorType type : {FloorType::SHELTER, FloorType::CULTURE, FloorType::FOOD, FloorType::SCIENCE,
                                 FloorType::SECURITY, FloorType::WORKSHOP}) {
        for (const FloorRow& design : designs.at(type)) buildFloor(type, design);
    }
    // The content may file an expert's floor under none of these kinds.
    for (const auto& [nameId, design] : _celebrityFloors) {
        // An expert filed under another kind belongs to the loop above; without this test it could
        // be built twice.
        if (design.type == FloorType::CELEBRITY) buildFloor(design.type, design);
    }
    sound.setSoundEnabled(soundWasOn);
}

// The first table that knows the design decides: expert by name id, then promotion by id, then
// premium by id within the type. A design in none of them becomes a plain floor, for which only
// the type is passed on.
void CheatManager::buildFloor(FloorType type, const FloorRow& design) {
    const std::vector<FloorPremiumRow>& premium = _premiumFloors[type];
    if (_celebrityFloors.contains(design.nameId)) {
        _level->buildAndOpenFloor(FloorType::CELEBRITY, {}, design.id);
    } else if (_promotionFloors.contains(design.id)) {
        _level->buildAndOpenPromotionFloor(design.id);
    } else if (const auto row = std::ranges::find(premium, design.id, &FloorPremiumRow::id); row != premium.end()) {
        _level->buildAndOpenFloor(type, std::make_shared<FloorPremiumRow>(*row));
    } else {
        _level->buildAndOpenFloor(type);
    }
}

void CheatManager::showAllPromotions() {
    _promotionIndex = -1;
    _context.promotionManager().addEventListener(SkelEvents::WINDOW_DISPOSED, this, &CheatManager::startNextPromotion);
    startNextPromotion();
}

void CheatManager::startNextPromotion() {
    PromotionManager& promotions = _context.promotionManager();
    // The index is raised before use: with three offers the calls see 0, 1 and 2, and the third
    // closing makes it 3, which ends the run and the listening.
    if (++_promotionIndex >= count(ALL_PROMOTIONS)) return promotions.removeListenersOf(this);
    promotions.startPromotion(ALL_PROMOTIONS[_promotionIndex]);
}

void CheatManager::openAllAchievements() {
    for (Achievement* achievement : _context.achievementManager().achievements()) achievement->setAsCompleted();
}

}  // namespace skv
