/*
 * Shows the verdict and a fixed reward, and prepares a post to share. The constructor lays out
 * what is the same for every assessment and keeps the verdict's slot; init writes the verdict
 * there and asks for the feed row. When that row arrives, _post is filled, and onShare uses it.
 */
#include "popups/experts/ExpertAssessmentTimeAndRewardWindow.h"

#include "data/content/Content.h"
#include "enums/FeedType.h"
#include "popups/experts/ExpertAssessmentWindow.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

// The two lines of a slot.
constexpr Box HEADING{20, 18, 512, 66};
constexpr Box VALUE{20, 90, 512, 80};

}  // namespace

ExpertAssessmentTimeAndRewardWindow::ExpertAssessmentTimeAndRewardWindow(IContext& context) : Window(context) {
    addPicture("production_tab_background_orange");
    addCloseButton();
    addButton(SHARE_BUTTON, text::Share, {214, 554})->onTap(this, &ExpertAssessmentTimeAndRewardWindow::onShare);

    _verdictSlot = add(context.windowFactory().getExpertSlot1(), {44, 125});
    onPaper(_verdictSlot->addLabel(text::AssessmentSurvival, FontStyle::WINDOW_TITLE_SMALL, HEADING));
    SkelSprite* reward = add(context.windowFactory().getExpertSlot1(), {44, 332});
    onPaper(reward->addLabel(text::Reward, FontStyle::WINDOW_TITLE_SMALL, HEADING));
    reward->addCentred("icon_diamond", {214, VALUE.y, 60, VALUE.height});
    onPaper(reward->addLabel("x1", FontStyle::WINDOW_TITLE_BIG, {284, VALUE.y, 100, VALUE.height}, HAlign::LEFT));

    onPaper(addLabel(text::AssessmentTitle, FontStyle::WINDOW_TITLE_BIG, {95, 24, 450, 96}));
    setOffset(0, (context.bounds().height - ASSESSMENT_HEIGHT) / 2);
}

void ExpertAssessmentTimeAndRewardWindow::init(const AssessmentRow& row) {
    const std::string verdict = verdictOf(row);
    onPaper(_verdictSlot->addLabel(verdict, FontStyle::WINDOW_TITLE_BIG, VALUE));
    // The row may come after init has returned, so the lambda holds its own copy of the verdict.
    // Until then _post stays unset.
    _context.content()
        .getFeed(static_cast<int>(FeedType::EXPERT_ASSESSMENT))
        ->then(this, [this, verdict](const FeedRow& feed) {
            _post = {translate(feed.nameId), "", translate(feed.textId, verdict), feed.icon};
        });
}

std::string ExpertAssessmentTimeAndRewardWindow::verdictOf(const AssessmentRow& row) const {
    // A null counts as 0, and months go before years: month 1 gives 1 with the singular word,
    // while month 0 and year 3 give 3 with the plural.
    if (const int months = row.month.value_or(0))
        return concat(months, " ", translate(months == 1 ? text::Month : text::Months));
    if (const int years = row.year.value_or(0))
        return concat(years, " ", translate(years == 1 ? text::Year : text::Years));
    return "";
}

void ExpertAssessmentTimeAndRewardWindow::onShare() {
    // A tap before the feed row has come shares nothing and still closes the window.
    if (_post) _post->share(_context);
    closeWindow();
}

}  // namespace skv
