/*
 * Shows one achievement according to its state: reward icons while it is incomplete, a collect
 * button once it is completed, a share button after the bonus is collected, and only the texts
 * once it is shared. refresh asks the content for the achievement's row, and build makes the whole
 * display anew when it arrives. The texts laid out on the way are kept for the wall post.
 */
#include "popups/meta/AchievementDetail.h"

#include "data/content/Content.h"
#include "enums/LanguageType.h"
#include "events/WindowEvents.h"
#include "lang/Language.h"
#include "popups/meta/RewardIcons.h"
#include "popups/meta/WallPost.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Box TITLE{42, 16, 467, 60};
constexpr Box DESCRIPTION{42, 76, 467, 59};
// Runs from 42 - 88 = -46 to 604, past both ends of the usual box.
constexpr Box RUSSIAN_DESCRIPTION{DESCRIPTION.x - 88, DESCRIPTION.y, 650, DESCRIPTION.height};
constexpr Box REWARDS{0, 140, 552, 0};
constexpr Point BUTTON{170, 175};

// Japanese has no spaces to wrap at, so the description gets one in the middle.
std::string withBlankInTheMiddle(const std::string& words) {
    // Counted in UTF-16 units, as a Japanese letter takes several bytes in UTF-8. Six letters get
    // the blank after the third, five after the second.
    std::u16string letters = platform::toUtf16(words);
    return platform::toUtf8(letters.insert(letters.size() / 2, u" "));
}

}  // namespace

AchievementDetail::AchievementDetail(IContext& context, const Ref<Achievement>& achievement) : SkelSprite(context) {
    refresh(achievement);
}

void AchievementDetail::refresh(const Ref<Achievement>& achievement) {
    bonuses.clear();
    chosenAchi = achievement;
    _context.content().getAchievementById(achievement->id())->then(this, &AchievementDetail::build);
}

void AchievementDetail::build(const AchievementRow& row) {
    if (destroyed()) return;
    achiData = row;
    // Dropped along with the children, since refreshAchiSlot destroys whatever button this still
    // names.
    _shareButton = nullptr;
    destroyChildren();

    add(_context.windowFactory().getAchievementDescriptionSlot(), {});
    addTexts();
    if (!chosenAchi->collectedBonus()) {
        addRewards();
    } else if (!chosenAchi->fb_shared()) {
        _shareButton = addButton(SHARE_BUTTON, text::Share, BUTTON)->onTap(this, &AchievementDetail::onShare);
    }
}

void AchievementDetail::addTexts() {
    feedName = translate(achiData.nameId);
    std::string title = feedName;
    Language::Parameters goals;
    for (const int goal : achiData.requirementValues) {
        // A zero ends the list of goals; values after it are not read.
        if (goal == 0) break;
        goals.push_back(concat(goal));
        // The goal has already been pushed, so the count numbers the goals from 1. A status of 3.6
        // towards a goal of 10 adds " (4/10)" to the title.
        title += concat(" (", roundNearest(chosenAchi->progresStatus(count(goals))), '/', goal, ')');
    }
    feedDescription = _context.language().getText(achiData.textId, goals);

    const std::string language = _context.languageName();
    onPaper(addLabel(title, FontStyle::WINDOW_TITLE_SMALL, TITLE));
    addLabel(language == LanguageType::JA_JA ? withBlankInTheMiddle(feedDescription) : feedDescription,
             FontStyle::PRODUCT_LABEL, language == LanguageType::RU_RU ? RUSSIAN_DESCRIPTION : DESCRIPTION);
}

void AchievementDetail::addRewards() {
    // Filled in both cases below, even when the button takes the place of the icons.
    for (const auto& reward : achiData.rewards)
        bonuses.push_back(makeRef<Bonus>(toString(reward.currency), reward.value));
    if (chosenAchi->completed()) {
        addButton(SkelButton::GREEN, text::Collect, BUTTON)->onFirstTap(this, &AchievementDetail::onCollect);
    } else {
        addRewardIcons(*this, bonuses, REWARDS, 145, HAlign::CENTER);
    }
}

void AchievementDetail::onCollect() {
    // Only asks for the reward window; the achievement is not changed here.
    dispatch<NewWindowEvent>(SkelWindows::ACHIEVEMENT_REWARD_WINDOW);
}

void AchievementDetail::onShare() {
    const WallPost post{translate(text::AchievementUnlocked), feedName, feedDescription, achiData.icon};
    post.share(_context, weakCall(this, &AchievementDetail::refreshAchiSlot));
}

void AchievementDetail::refreshAchiSlot() {
    chosenAchi->setBonusAsFB_Shared();
    detach(_shareButton);
    // The member is emptied before the button is destroyed, so nothing can reach the dying button
    // through it.
    if (_shareButton) std::exchange(_shareButton, nullptr)->destroy();
    dispatch(REFRESH_CHOSEN_SLOT);
}

}  // namespace skv
