#include "popups/production/KeeplingTab.h"

#include "events/KeeplingEvent.h"
#include "popups/production/CardParts.h"
#include "popups/production/KeeplingEvictingPopupWindow.h"
#include "popups/production/SkillsSlot.h"
#include "residents/Workaholic.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "ui/windows/WindowManager.h"

namespace skv {
namespace {

constexpr double LEFT = 78;
constexpr double FIRST_LINE_Y = 84;
constexpr double LINE_PITCH = 32;
constexpr double SKILLS_TOP = 232;
// The top floor is always a home.
constexpr int FIRST_WORK_FLOOR = 2;

int nameOf(const std::vector<int>& floorNames, int floor) {
    return floor >= 1 && floor <= count(floorNames) ? floorNames[floor - 1] : 0;
}

}  // namespace

void KeeplingTab::init(const Ref<Keepling>& keepling, const std::vector<int>& floorNames,
                       bool perfectMatchInfoEnabled) {
    destroyChildren();
    _keepling = keepling;
    // Touches fall through the card to the window, which swipes.
    SkelSprite& card = *addGroup();
    card.setTouchable(false);
    card.add(_context.windowFactory().getBigSlot(), {45, 20});
    onPaper(card.addLabel(keepling->fullName(), FontStyle::WINDOW_TITLE_SMALL, {LEFT, 42, 0, 34}));
    addResidentPortrait(card, *keepling, {478, 42, 100, 100});

    // The bars do not wait for the work floor's type, which an unknown design never has.
    const Ref<SkillsSlot> skills = card.addNew<SkillsSlot>({});
    const auto showSkills = [=](std::optional<FloorType> workType) {
        skills->init(*keepling, workType, perfectMatchInfoEnabled, LEFT, SKILLS_TOP);
    };
    showSkills(std::nullopt);

    double y = FIRST_LINE_Y;
    // Starts a line, and answers where it goes on.
    const auto addCaption = [&](int caption) {
        const double width = card.addLabel(caption, FontStyle::PRODUCT_LABEL, {LEFT, y, 0, 30})->getRowWidth(0);
        return Point{LEFT + width + 8, std::exchange(y, y + LINE_PITCH)};
    };

    const bool works = keepling->workFloor() >= FIRST_WORK_FLOOR;
    const int workName = nameOf(floorNames, keepling->workFloor());
    const bool showsMatch = perfectMatchInfoEnabled && works && workName == keepling->speciality();
    const std::string_view style = showsMatch ? FontStyle::LVL_GREY : FontStyle::PRODUCT_LABEL;

    const Point home = addCaption(text::ResidentHome);
    if (const int homeName = nameOf(floorNames, keepling->homeFloor()); homeName > 0) {
        card.addLabel(homeName, FontStyle::PRODUCT_LABEL, {home.x, home.y, 0, 30});
    }
    if (works) addFloorName(card, workName, style, addCaption(text::ResidentWork), showSkills);
    // One who has no speciality gets no line for it, rather than a caption with nothing after it.
    if (keepling->speciality() > 0) addFloorName(card, keepling->speciality(), style, addCaption(text::Speciality));
    if (showsMatch) addPerfectMatchNote(card, {LEFT, y + 8, 400, 32}, 486);
    setButton();
}

void KeeplingTab::setButton() {
    addActionButton(as<Workaholic>(_keepling) ? text::MoveOut : text::Fire)->onTap(this, &KeeplingTab::onButton);
}

SkelButton* KeeplingTab::addActionButton(const Caption& caption) {
    return addButton(SkelButton::RED, caption, {215, 414});
}

Window* KeeplingTab::openEvictionPopup() {
    const auto popup = _context.windowManager().open<KeeplingEvictingPopupWindow>();
    popup->init(*_keepling);
    return popup;
}

// A workaholic who is fired has nowhere to go but out.
void KeeplingTab::onButton() {
    if (!as<Workaholic>(_keepling)) return requestFire();
    Window* popup = openEvictionPopup();
    popup->addEventListenerOnce(SkelEvents::OK, this, &KeeplingTab::onEvictionAnswer);
    popup->addEventListenerOnce(SkelEvents::CANCEL, this, &KeeplingTab::onEvictionAnswer);
}

void KeeplingTab::onEvictionAnswer(Event& event) {
    as<Window>(event.currentTarget)->closeWindow();
    if (event.type == SkelEvents::OK && _keepling) requestFire();
}

void KeeplingTab::requestFire() {
    dispatch<KeeplingEvent>(SkelEvents::FIRE_KEEPLING, _keepling);
}

void KeeplingTab::destroy() {
    SkelSprite::destroy();
    _keepling = nullptr;
}

}  // namespace skv
