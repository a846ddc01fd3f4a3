/*
 * Offers the work places of a floor for training and turns one tap into one event. init makes a
 * KeeplingSlot per place, which picks its content from the worker's state; a tap on its button
 * sends a TrainingEvent with the slot's index. The window hears that event, passes it on to its
 * own listeners and closes.
 */
#include "popups/experts/ChooseKeeplingToTrainWindow.h"

#include "enums/LanguageType.h"
#include "events/TrainingEvent.h"
#include "lang/Language.h"
#include "popups/experts/SkillLook.h"
#include "residents/Keepling.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double SLOT_FILL = 480;
constexpr double SLOT_PITCH = 185;
constexpr Point FIRST_SLOT{59, 125};
constexpr Box BADGE{118, 82, 66, 62};
// The background with its button holder.
constexpr double WHOLE_HEIGHT = 892;

// One work place. It sends a TrainingEvent when its worker is chosen.
class KeeplingSlot : public SkelSprite {
public:
    // A slot takes one of three forms: a notice for an empty place, a badge with a notice at the
    // top skill, or the skill with a Train button. The first two return early, which leaves
    // _trainButton null.
    KeeplingSlot(IContext& context, const ChooseKeeplingToTrainWindow::Place& place, int index, FloorType speciality)
        : SkelSprite(context), _index(index) {
        addTwoPieces("celebrity_slot_1", {}, SLOT_FILL);
        if (place.empty()) {
            addLabel(text::NobodyToTrain, FontStyle::PRODUCT_LABEL_2, {18, 0, SLOT_FILL, 172});
            return;
        }
        if (place.avatar) addPortrait(*place.avatar, {24, 26}, Facing::AS_DRAWN, 1.2);
        onPaper(addLabel(place.name, FontStyle::WINDOW_TITLE_SMALL, {BADGE.x, 12, 385, 62}, HAlign::LEFT));
        const SkillLook& look = skillLookOf(speciality);
        addThreePieces(look.badgeColour, {BADGE.x, BADGE.y}, 40);

        // Asked with look.type and not with speciality, since the result is used unchecked: a
        // speciality outside the skill table has become food by now.
        const std::string_view icon = *WindowFactory::getIconName(look.type);
        if (place.skill >= Keepling::MAX_SKILL) {
            // The food picture has a wider border than the others.
            const double nudge = look.type == FloorType::FOOD ? -7 : 0;
            // Food goes to 120, 80 and the others to 127, 87.
            addPicture(concat(icon, "_white"), {BADGE.x + 9 + nudge, BADGE.y + 5 + nudge}, 0.75);
            addLabel(text::TraineeAtTopSkill, FontStyle::PRODUCT_LABEL_2, {190, BADGE.y, 310, BADGE.height});
            return;
        }
        addLabel(concat(place.skill), FontStyle::BUTTON, BADGE);
        onPaper(addLabel("+ 1", FontStyle::LVL_PURPLE, {184, BADGE.y, 58, BADGE.height}));
        addCentred(icon, {240, BADGE.y, 40, BADGE.height}, 0.5);
        _trainButton = addButton("btn_orange", text::Train, {288, 79})->onTap(this, &KeeplingSlot::onTrain);
    }

    // Only a worker who can still learn has one.
    SkelButton* trainButton() const { return _trainButton; }

private:
    void onTrain() { dispatch<TrainingEvent>(_index); }

    int _index;
    Ref<SkelButton> _trainButton;
};

}  // namespace

ChooseKeeplingToTrainWindow::ChooseKeeplingToTrainWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 775, WindowType::SMALL_BUTTON);

    const std::string& language = context.language().languageId();
    if (language == LanguageType::DE_DE) {
        // At a scale of 0.8 the box of 700 takes up 560.
        onPaper(addLabel(text::ChooseTraineeTitle, FontStyle::CELEBRITY_FLOOR, {37, 32, 700, 100}))->setScale(0.8);
    } else {
        const double margin = language == LanguageType::EN_EN ? 50 : 0;
        onPaper(addLabel(text::ChooseTraineeTitle, FontStyle::CELEBRITY_FLOOR, {margin, 22, WIDTH - 2 * margin, 100}));
    }
    const double margin = language == LanguageType::FR_FR ? 50 : 0;
    addLabel(text::ChooseTraineeFooter, FontStyle::PRODUCT_LABEL, {margin, 685, WIDTH - 2 * margin, 90});

    addCancelButton()->onTap(this, &Window::closeWindow);
    // Centred by the whole 892 and not by the background's 775, so that the button holder counts
    // too.
    setOffset((IContext::DESIGN_WIDTH - WIDTH) / 2, (context.bounds().height - WHOLE_HEIGHT) / 2);
}

void ChooseKeeplingToTrainWindow::init(FloorType speciality, const Places& places) {
    for (int i = 0; i < count(places); ++i) {
        // The slots stand at y 125, 310 and 495, and the index i is what the event later reports.
        auto* slot = addNew<KeeplingSlot>({FIRST_SLOT.x, FIRST_SLOT.y + i * SLOT_PITCH}, places[i], i, speciality);
        slot->addEventListener(SkelEvents::KEEPLING_TO_TRAIN_CHOSEN, this, &ChooseKeeplingToTrainWindow::onTrain);
        // A slot without a button gives null, so the search goes on: if the first place is empty
        // and the second worker can learn, the second button is kept.
        if (!_firstTrainButton) _firstTrainButton = slot->trainButton();
    }
    dispatch(SkelEvents::INIT);
}

void ChooseKeeplingToTrainWindow::onTrain(Event& event) {
    // exchange returns the old value, so the first event passes and later ones stop here.
    if (std::exchange(_chosen, true)) return;
    relay(event);
    closeWindow();
}

}  // namespace skv
