/*
 * Keeps the list of achievements and advances their counters on reports by id, by produced good or
 * by button tap. init wraps the saved states and asks for the content rows, from which onRows sets
 * the requirements. Reports lead to awardIfMet, which completes a goal once its three counters are
 * met, moves it to the front of the list and hands it to _banners. The banners' events come back
 * here, to check for the goal that depends on all the others and to open the achievements window.
 */
#include "meta/AchievementManager.h"

#include <algorithm>

#include "data/content/Content.h"
#include "events/WindowEvents.h"
#include "meta/AchievementBanners.h"
#include "popups/meta/AchievementSlot.h"
#include "ui/SkelButton.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

constexpr int EVERYTHING_ELSE_DONE = SkelAchievements::ACHI27;
// Everybody gets it at the first start, so it is not worth a banner.
constexpr int UNANNOUNCED = SkelAchievements::ACHI34;

bool isCounter(int counter) {
    return counter >= 1 && counter <= Achievement::COUNTERS;
}

}  // namespace

AchievementManager::AchievementManager(IContext& context)
    : _context(context), _banners(makeRef<AchievementBanners>(context)) {
    _context.addEventListener(SkelButton::ANY_BUTTON_TAPPED, this, &AchievementManager::onButtonTapped);
    _banners->addEventListener(AchievementBanners::GONE, this, &AchievementManager::onBannerGone);
    _banners->addEventListener(SkelEvents::TOUCH_FAP, this, &AchievementManager::onBannerTapped);
}

void AchievementManager::init(const std::vector<Ref<AchievementState>>& states) {
    for (const auto& state : states) _achievements.push_back(makeRef<Achievement>(state));
    _context.content().getAchievementsInfo()->then(this, &AchievementManager::onRows);
}

void AchievementManager::onRows(const std::vector<AchievementRow>& rows) {
    for (const AchievementRow& row : rows) {
        // A goal in the content without a saved state starts with a fresh one at the end of the
        // list. A saved goal without a row keeps the default requirement, which is out of reach.
        if (!find(row.id)) {
            const auto state = makeRef<AchievementState>();
            state->id = row.id;
            _achievements.push_back(makeRef<Achievement>(state));
        }
        for (int i = 0; i < Achievement::COUNTERS; ++i) {
            // Zero means that no good drives the counter. It is stored as nullopt, which differs
            // from every goodId in progressProductionAchievement.
            const int good = row.requirementGoods.at(i);
            find(row.id)->setRequirement(i + 1, {static_cast<double>(row.requirementValues.at(i)),
                                                 good != 0 ? std::optional(good) : std::nullopt});
        }
    }
    // Tiles that are never shown have their icons loaded before a banner or the window needs them.
    for (const auto& achievement : _achievements) {
        _iconHolders.push_back(makeRef<AchievementSlot>(_context, achievement, false));
    }
}

std::vector<Ref<AchievementState>> AchievementManager::achievementsStates() const {
    std::vector<Ref<AchievementState>> states;
    // Keeps the list's order, so passing these states to init again restores the completed goals
    // in front.
    for (const auto& achievement : _achievements) states.push_back(achievement->state());
    return states;
}

Achievement* AchievementManager::find(int id) const {
    const auto found = std::ranges::find_if(_achievements, [id](const auto& other) { return other->id() == id; });
    return found == _achievements.end() ? nullptr : found->get();
}

void AchievementManager::progressAchievement(int id, int counter, double delta) {
    const Achievement* achievement = find(id);
    // The check comes before the read because progresStatus throws for a counter outside 1 to 3.
    // The 0 used instead does no harm, as setAchievementProgress ignores an unknown id or counter.
    const double soFar = achievement && isCounter(counter) ? achievement->progresStatus(counter) : 0;
    setAchievementProgress(id, counter, soFar + delta);
}

void AchievementManager::setAchievementProgress(int id, int counter, double value) {
    Achievement* achievement = find(id);
    if (!achievement || achievement->completed()) return;
    // Skipping a met counter keeps a lower value from undoing it. With a requirement of 10 and
    // progress of 8, a delta of 5 asks for 13, is stored as 10, and later values are ignored.
    if (isCounter(counter) && !achievement->isMet(counter)) achievement->setProgresStatus(counter, value);
    awardIfMet(*achievement);
}

void AchievementManager::progressTiers(std::initializer_list<int> ids, double delta) {
    for (const int id : ids) progressAchievement(id, 1, delta);
}

void AchievementManager::setTiers(std::initializer_list<int> ids, double value) {
    for (const int id : ids) setAchievementProgress(id, 1, value);
}

void AchievementManager::progressProductionAchievement(int goodId) {
    // Walks a copy because awardIfMet reorders _achievements. `achievement` refers to a slot, and
    // after a rotation in the real list the remaining counters would go to the neighbour that
    // moved into it.
    for (const auto& achievement : std::vector(_achievements)) {
        for (int counter = 1; counter <= Achievement::COUNTERS; ++counter) {
            if (achievement->requirement(counter).productId != goodId) continue;
            // Needs no isMet check, since setProgresStatus caps the sum at the requirement.
            achievement->setProgresStatus(counter, achievement->progresStatus(counter) + 1);
            awardIfMet(*achievement);
        }
    }
}

void AchievementManager::awardIfMet(Achievement& achievement) {
    // The completed check makes the award happen once. A counter with a requirement of 0 is met at
    // a progress of 0, so it does not hold the goal back.
    if (achievement.completed() || !achievement.isMet(1) || !achievement.isMet(2) || !achievement.isMet(3)) return;
    const auto place = std::ranges::find_if(_achievements, [&](const auto& other) { return other == &achievement; });
    // Moves the goal to the front and keeps the others in order: when C completes, A B C D becomes
    // C A B D. The Ref objects move, not the achievement, so the reference stays valid.
    std::rotate(_achievements.begin(), place, place + 1);
    _context.content().getAchievementNameId(achievement.id())->then(this, [this](int nameId) {
        _context.zentraIntegrationManager().report(ZentraStatisticsEvents::ACHIEVEMENT, "", nameId);
    });
    achievement.setAsCompleted();
    // A goal completed while banners are blocked gets none later either, because the completed
    // check above then returns first.
    if (!_blockAchievmentPopup && achievement.id() != UNANNOUNCED) _banners->announce(&achievement);
}

void AchievementManager::tick(double elapsedMillis) {
    _banners->tick(elapsedMillis);
}

void AchievementManager::promotionPopupIsUp() {
    _banners->makeRoomForTeaser(true);
}

void AchievementManager::promotionPopupRemoved() {
    _banners->makeRoomForTeaser(false);
}

void AchievementManager::onButtonTapped() {
    progressTiers({SkelAchievements::ACHI25, SkelAchievements::ACHI26});
}

void AchievementManager::onBannerGone() {
    // The goal for finishing everything else is left out of the test, or it would wait for itself.
    // When its own banner goes, this passes again, but setAchievementProgress returns early for a
    // completed goal.
    const bool allDone = std::ranges::all_of(_achievements, [](const auto& achievement) {
        return achievement->completed() || achievement->id() == EVERYTHING_ELSE_DONE;
    });
    if (allDone) progressAchievement(EVERYTHING_ELSE_DONE, 1, 1);
}

void AchievementManager::onBannerTapped() {
    dispatch<NewWindowEvent>(SkelWindows::ACHIEVEMENTS_WINDOW);
}

}  // namespace skv
