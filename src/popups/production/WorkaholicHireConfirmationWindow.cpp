/*
 * Fills a confirmation window with a card about one resident and waits for the answer. The
 * constructor puts up the background; init adds the texts, the card and the two buttons, whose
 * taps go to the answer methods of Window. The card shows its skill bars at once, and they are
 * drawn again when the type of the floor is known.
 */
#include "popups/production/WorkaholicHireConfirmationWindow.h"

#include "context/DeviceInfo.h"
#include "enums/LanguageType.h"
#include "popups/production/CardParts.h"
#include "popups/production/SkillsSlot.h"
#include "residents/Workaholic.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double TOP = 150;
constexpr double TEXT_MARGIN = 45;
constexpr double CAPTION_WIDTH = 170;

void fillCard(SkelSprite& card, const Ref<Keepling>& workaholic) {
    card.add(card.context().windowFactory().getWorkaholicPresentationStatisticsSlot(), {});
    addResidentPortrait(card, *workaholic, {448, 24, 90, 100});
    onPaper(card.addLabel(workaholic->fullName(), FontStyle::WINDOW_TITLE_SMALL, {30, 24, 0, 34}));

    // The bars do not wait for the floor's type, which an unknown design never has.
    const Ref<SkillsSlot> skills = card.addNew<SkillsSlot>({});
    // Captures by value: the callback holds its own references to the slot and the resident, so it
    // can still run after fillCard has returned.
    const auto showSkills = [=](std::optional<FloorType> type) { skills->init(*workaholic, type, true, 30, 200); };
    showSkills(std::nullopt);

    // A workaholic's speciality is the very floor that it is offered for.
    const auto addLine = [&](int caption, double y, std::function<void(FloorType)> onType) {
        card.addLabel(caption, FontStyle::PRODUCT_LABEL, {0, y, CAPTION_WIDTH, 30}, HAlign::RIGHT);
        addFloorName(card, workaholic->speciality(), FontStyle::LVL_GREY, {CAPTION_WIDTH + 8, y}, std::move(onType));
    };
    // Both lines name the same floor, so one callback is enough to redraw the skills.
    addLine(text::Speciality, 70, {});
    addLine(text::OfferedFor, 104, showSkills);
    addPerfectMatchNote(card, {30, 150, 400, 32}, 172);
}

}  // namespace

WorkaholicHireConfirmationWindow::WorkaholicHireConfirmationWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 560, WindowType::BIG_BUTTON, {0, TOP});
}

// Nothing is cleared first, so a window is to be filled once. A second call would lay new texts
// and buttons over the old ones.
void WorkaholicHireConfirmationWindow::init(Workaholic& workaholic) {
    DeviceInfo::log("Workaholic hire confirmation");
    const double width = WIDTH - 2 * TEXT_MARGIN;
    // The Russian text gets 200 more, half of it on each side, so it stays centred under the
    // title.
    const double wider = _context.languageName() == LanguageType::RU_RU ? 200 : 0;
    onPaper(addLabel(text::WorkaholicTitle, FontStyle::WINDOW_TITLE_SMALL, {TEXT_MARGIN, TOP + 28, width, 44}));
    addLabel(text::WorkaholicInfo, FontStyle::PRODUCT_LABEL, {TEXT_MARGIN - wider / 2, TOP + 72, width + wider, 78});
    fillCard(*addGroup({SLOT_X, TOP + 156}), &workaholic);

    addCancelButton()->onTap(this, &Window::answerCancel);
    _okButton = addOkPriceButton(concat(workaholic.hireCost(), "  ", translate(text::PremiumBuy)))
                    ->onTap(this, &Window::answerOk);
    playPopupSound();
}

}  // namespace skv
