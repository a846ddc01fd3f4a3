/*
 * Draws one candidate with portrait, name, speciality and skill, and turns a still touch into
 * TOUCH_FAP. Whether the speciality equals the floor's name id decides the height of the row,
 * which the list uses to place the rows below it. Touches depend on where the list has scrolled
 * to, so the row works out its place from its own y and its parent's.
 */
#include "popups/production/HireTabSlot.h"

#include "enums/LanguageType.h"
#include "lang/Language.h"
#include "popups/production/CardParts.h"
#include "residents/Workaholic.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"

namespace skv {
namespace {

constexpr double TEXT_X = 100;
// So little of a row is out of reach at the top of the list, and so near that edge a release is left to the list.
constexpr double SMALLEST_TOUCHABLE_PART = 10;
constexpr double EDGE_MARGIN = 15;

// Types without a colour of their own get the grey badge.
std::string_view skillBadgeOf(FloorType type) {
    switch (type) {
        case FloorType::CULTURE: return "pink_slot";
        case FloorType::WORKSHOP: return "purple_slot";
        case FloorType::SECURITY: return "green_slot";
        case FloorType::FOOD: return "orange_slot";
        case FloorType::SCIENCE: return "blue_slot";
        default: return "grey_slot";
    }
}

}  // namespace

HireTabSlot::HireTabSlot(IContext& context, const Ref<Keepling>& keepling, FloorType type, int floorName,
                         bool showWorkaholicPrice)
    : SkelSprite(context), _keepling(keepling), _isPerfectMatch(keepling->speciality() == floorName) {
    add(context.windowFactory().getWideSlot(rowHeight()), {});
    SkelSprite* portrait = add(keepling->avatar(), {});
    // The portrait is centred once its size is known, in a box from 8 to 96, just short of the
    // text at 100.
    portrait->whenLoaded(this, [this, portrait] { centreIn(*portrait, {8, 0, TEXT_X - 12, rowHeight()}); });

    const bool japanese = context.language().languageId() == LanguageType::JA_JA;
    addLabel(keepling->fullName(), japanese ? FontStyle::PRODUCT_LABEL : FontStyle::PRODUCT_LABEL_BOLD,
             {TEXT_X, 26, 0, 32});
    // Whoever came while the shelter had no production floor may have no speciality to name.
    if (keepling->speciality() > 0) {
        addLabel(concat(translate(text::Speciality), " ", translate(keepling->speciality())), FontStyle::PRODUCT_LABEL,
                 {TEXT_X, 70, 0, 28});
    }
    if (_isPerfectMatch) {
        const std::string language = context.languageName();
        const bool narrow =
            language == LanguageType::PT_PT || language == LanguageType::PT_BR || language == LanguageType::ES_ES;
        // For these languages the note ends at 400 instead of 500.
        addPerfectMatchNote(*this, {TEXT_X, 112, narrow ? 300.0 : 400.0, 32});
    }
    if (showWorkaholicPrice) addWorkaholicPrice();

    addThreePieces(skillBadgeOf(type), {398, 9}, 45)
        ->addLabel(concat(keepling->getSkill(type)), FontStyle::BUTTON_GOLD, {0, 0, 71, 60});
    addTouchArea({0, 0, 480, 130})->addEventListener(TouchEvent::TOUCH, this, &HireTabSlot::onTouch);
}

void HireTabSlot::addWorkaholicPrice() {
    SkelSprite* tag = addPicture("price_label", {394, 102});
    tag->addPicture("icon_diamond", {20, 9}, 0.5);
    tag->addLabel(concat(Workaholic::HIRE_COST), FontStyle::WORKAHOLIC_PRICE_LABEL, {50, 0, 34, 44});
}

double HireTabSlot::topInView() const {
    // With the list at -300 and the row at 230 this gives -70. A row without a parent answers with
    // its own y.
    return (parent() ? parent()->y() : 0) + y();
}

bool HireTabSlot::touchable() const {
    // A plain row at -70 still reaches down to 50 and can be touched; at -115 it reaches 5 and
    // cannot.
    return topInView() + rowHeight() > SMALLEST_TOUCHABLE_PART;
}

void HireTabSlot::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->isBegan() || touch->isMoved()) {
        // One assignment serves both cases: a beginning sets the flag and a move clears it, so a
        // finger that has moved at all makes no tap here.
        _theFingerIsOnTheButton = touch->isBegan();
    } else if (touch->isEnd() && _theFingerIsOnTheButton && topInView() + touch->globalY() - globalY() > EDGE_MARGIN &&
               windowStillAnswers(*this)) {
        _theFingerIsOnTheButton = false;
        dispatch(SkelEvents::TOUCH_FAP);
        // Keeps the hire tab's own listener on this row from hearing the same release and sending
        // a second TOUCH_FAP.
        event.stopImmediatePropagation();
    }
}

void HireTabSlot::destroy() {
    SkelSprite::destroy();
    _keepling = nullptr;
}

}  // namespace skv
