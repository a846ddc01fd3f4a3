/*
 * Builds the window for choosing a new floor and turns a tap into one event for the opener. init
 * lays out either the six ordinary types, with an expert's offer if there is a portrait, or a way
 * to the shop; the premium strip stands in both. The strip's event, a type button and the shop
 * button all end in the inherited choose, which dispatches and closes. _buttons ties a type to its
 * button, for the handler that looks up the tapped one and for callers of buttonOf.
 */
#include "popups/floors/ChooseFloorWindow.h"

#include "data/content/Content.h"
#include "enums/LanguageType.h"
#include "events/NewFloorEvent.h"
#include "events/WindowEvents.h"
#include "popups/floors/PremiumFloorStrip.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

struct TypeButton {
    FloorType type;
    std::string_view icon;
    std::string_view art;
};

// Down the left column, then down the right one.
constexpr std::array<TypeButton, 6> TYPE_BUTTONS = {{
    {FloorType::SHELTER, "icon_shelter", "small_btn_grey"},
    {FloorType::WORKSHOP, "icon_x_factor", "small_btn_purple"},
    {FloorType::FOOD, "icon_food", "small_btn_orange"},
    {FloorType::CULTURE, "icon_culture", "small_btn_pink"},
    {FloorType::SECURITY, "icon_military", "small_btn_green"},
    {FloorType::SCIENCE, "icon_science", "small_btn_blue"},
}};
// Six entries in rows of three fill two columns; a seventh would start a third at x = 51 + 2 * 280
// = 611.
constexpr int ROWS = 3;
constexpr Point BUTTONS{51, 322};
constexpr Point BUTTON_PITCH{280, 108};
constexpr double EXPERT_BUTTON_ROOM = 144;
constexpr double ICON_SCALE = 0.85;

// A group for what is shown on a button.
SkelSprite* addFace(SkelButton& button, IContext& context) {
    const auto face = makeRef<SkelSprite>(context);
    face->setTouchable(false);
    button.addChild(face);
    return face;
}

}  // namespace

void ChooseFloorWindow::init(const std::vector<std::shared_ptr<const FloorPremiumRow>>& premiumFloors,
                             bool canAffordNormalFloor, const std::map<FloorType, bool>& typeAvailable,
                             SkelSprite* celebrityAvatar, FloorType celebritySpeciality, int celebrityId) {
    addBackground(Skin::GREY, canAffordNormalFloor ? FULL_HEIGHT : 511);
    addNew<PremiumFloorStrip>({0, 48}, premiumFloors)
        ->addEventListener(SkelEvents::CREATE_NEW_FLOOR, this, &ChooseFloorWindow::choose);
    onPaper(addTitle(canAffordNormalFloor ? text::ChooseFloorTitle : text::PremiumOnlyTitle));
    addCloseButton();

    if (canAffordNormalFloor) {
        if (celebrityAvatar) {
            addExpertButton(*celebrityAvatar, celebritySpeciality, celebrityId);
        } else {
            // Without an expert the last row starts at 322 + 2 * 108 = 538, above the picture at
            // 654. With one it starts at 682, so the picture has no room.
            addPicture("floor_choice_diggings", {BUTTONS.x, 654});
        }
        addTypeButtons(typeAvailable, BUTTONS.y + (celebrityAvatar ? EXPERT_BUTTON_ROOM : 0));
    } else {
        onPaper(addLabel(text::ChooseFloorShopHint, FontStyle::WINDOW_TITLE_SMALL, {50, 325, WIDTH - 100, 100}));
        addButton("request_button_green", text::GoToShop, {178, 440}, 228)->onTap(this, &ChooseFloorWindow::onShop);
    }
    dispatch(SkelEvents::INIT);
}

void ChooseFloorWindow::addExpertButton(SkelSprite& avatar, FloorType speciality, int celebrityId) {
    SkelButton* button = addButton("big_btn_blue", "", BUTTONS, 490)->onTap(this, &ChooseFloorWindow::onTypeButton);
    SkelSprite* face = addFace(*button, _context);
    if (const auto icon = WindowFactory::getIconName(speciality)) face->addCentred(*icon, {55, 58}, ICON_SCALE);
    face->addPortrait(avatar, {458, 33}, Facing::AS_DRAWN, 0.5);
    // The name comes by callback, perhaps after the window has gone, hence the destroyed check
    // before the label is added.
    _context.content().getCelebrityFloorsName(celebrityId)->then(face, [face](int name) {
        if (!face->destroyed()) face->addLabel(name, FontStyle::BUTTON, {95, 12, 342, 92});
    });
    // Filed under CELEBRITY and not under the speciality, whose own entry addTypeButtons would
    // write over it.
    _buttons[FloorType::CELEBRITY] = button;
}

void ChooseFloorWindow::addTypeButtons(const std::map<FloorType, bool>& typeAvailable, double top) {
    const std::string language = _context.languageName();
    // These languages' names need to keep further clear of the icon.
    const bool narrow = language == LanguageType::JA_JA || language == LanguageType::PT_BR;
    const Box labelBox = narrow ? Box{82, 6, 160, 82} : Box{76, 6, 170, 82};

    for (int i = 0; i < count(TYPE_BUTTONS); ++i) {
        const auto& [type, icon, art] = TYPE_BUTTONS[i];
        const int column = i / ROWS;
        // For i = 4 the column is 1 and the row 1, so with top = 322 the button stands at {331,
        // 430}.
        const Point at{BUTTONS.x + column * BUTTON_PITCH.x, top + i % ROWS * BUTTON_PITCH.y};
        SkelButton* button = _buttons[type] = addButton(art, "", at, 210);
        SkelSprite* face = addFace(*button, _context);
        face->addCentred(icon, {46, 47}, ICON_SCALE);
        // The number of the type serves as the text id of its name, so renumbering the enum
        // changes the labels.
        face->addLabel(static_cast<int>(type), FontStyle::BUTTON, labelBox);

        const auto available = typeAvailable.find(type);
        // The shelter needs no entry in the map; for the others a missing entry counts like false.
        if (type == FloorType::SHELTER || (available != typeAvailable.end() && available->second)) {
            button->onTap(this, &ChooseFloorWindow::onTypeButton);
        } else {
            button->setTouchable(false);
            addPicture("sold_out_tape", at);
        }
    }
}

SkelButton* ChooseFloorWindow::buttonOf(FloorType type) const {
    return _buttons.contains(type) ? _buttons.at(type).get() : nullptr;
}

// Finds the type by comparing the tapped button with the stored ones, and leaves the loop as soon
// as choose has closed the window.
void ChooseFloorWindow::onTypeButton(Event& event) {
    for (const auto& [type, button] : _buttons) {
        if (button.get() == event.currentTarget) return choose(*makeRef<NewFloorEvent>(type));
    }
}

void ChooseFloorWindow::onShop() {
    choose(*makeRef<CashShopWindowEvent>(CurrencyType::GOLD));
}

}  // namespace skv
