/*
 * Builds the avatar panel and, outside it, a scenery carousel in the street's layer, a name bubble
 * and a text field. Taps on the flag arrows, the sex buttons and the random button only dispatch
 * requests; the answers come back through setFlag and setNewPlayerAnimation, which redraw the
 * panel. Confirming reads the name, the scenery and the flag, sends them in two events and closes.
 * Since the carousel, the bubble and the field are not part of the panel, closeWindow and destroy
 * both clear them away through leaveStreet.
 */
#include "popups/avatar/AvatarWindow.h"

#include "data/content/Rows.h"
#include "events/ChangePlayerAvatarEvent.h"
#include "events/FlagEvent.h"
#include "events/NewParalaxEvent.h"
#include "events/NewPlayerAnimationEvent.h"
#include "hud/Hud.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "popups/avatar/SceneryCarousel.h"
#include "popups/avatar/SexButton.h"
#include "ui/InputTextField.h"
#include "ui/Layers.h"
#include "ui/ResolutionUtility.h"
#include "ui/SkelButton.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TapMediator.h"

namespace skv {
namespace {

constexpr double REST_X = 2;
constexpr double PANEL_HEIGHT = 575;
constexpr double LOWEST_TOP = 450;
constexpr double FIGURE_ROW = 82;
constexpr double FLAG_ROW = 316;
constexpr double BUTTON_ROW = 488;

// The picture points left.
constexpr Point ARROW_SIZE{72, 88};
constexpr double BOB_DISTANCE = 40;
constexpr double BOB_SECONDS = 0.5;

// On the screen, inside the name bubble, over the notepad's page.
constexpr Box NAME_FIELD{314 - 182 / 2.0, 236, 182, 50};
constexpr int NAME_FONT_SIZE = 28;
constexpr int LONGEST_NAME = 8;
constexpr std::string_view DEFAULT_NAME = "Player";

// An empty name counts as blank too, since the search then finds nothing either.
bool isBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

// The panel stands on the bottom edge of the screen, but its top never lies lower than 450. A
// height of 960 gives 960 - 575 = 385; a height of 1100 would give 525 and is held at 450.
AvatarWindow::AvatarWindow(IContext& context)
    : Window(context, BlendeType::AVATAR), _restingY(std::min(context.bounds().height - PANEL_HEIGHT, LOWEST_TOP)) {
    setPosition(REST_X, _restingY);
}

// The order matters. The carousel must exist before the scenery arrows, which register it as their
// listener, and before setFlag, which passes the flag on to it. Likewise markSex,
// setNewPlayerAnimation and setFlag need the buttons and groups that addFigureChoice and
// addFlagChoice create.
void AvatarWindow::init(HouseTypes houseType, const std::shared_ptr<const FlagRow>& flag, SkelSprite& avatar,
                        SexType sex, const std::string& nickname, Hud& nameBubble, bool firstStart) {
    _carousel = makeRef<SceneryCarousel>(_context, houseType);
    _context.layers().addToLayer(_carousel, LayerId::GROUND_LEVEL_SKY);
    addSceneryArrow(LEFT, 70);
    addSceneryArrow(RIGHT, 575);

    addBackground(Skin::GREY, PANEL_HEIGHT);
    onPaper(addTitle(text::AvatarTitle));
    addFigureChoice();
    markSex(sex);
    setNewPlayerAnimation(avatar);
    addFlagChoice();
    setFlag(flag);

    if (!firstStart) addButton(SkelButton::RED, text::Cancel, {97, BUTTON_ROW})->onTap(this, &Window::answerCancel);
    _confirmButton = addButton(SkelButton::GREEN, text::Confirm, {firstStart ? 211.0 : 327.0, BUTTON_ROW})
                         ->onTap(this, &AvatarWindow::onConfirm);

    _nameBubble = &nameBubble;
    nameBubble.show();
    addNameField(nickname);
    // The field is drawn above everything, so at the first start it waits for the intro to end.
    _nameField->setVisible(!firstStart);
}

// The arrow sends TOUCH_FAP. Its first child is the picture, which reaches inwards from `tip`.
SkelSprite* AvatarWindow::addArrow(Side side, Point tip, double scale, Point tapSize) {
    // A negative scale mirrors the picture about its tip, so the right arrow reaches to the left.
    // At scale 1 its middle is then at x = -36, and a tap area 200 wide runs from -136 to 64.
    const double scaleX = side == LEFT ? scale : -scale;
    SkelSprite* arrow = addGroup(tip);
    arrow->addPicture("avatar_bg_arrow", {}, scale)->setScaleX(scaleX);
    const Point middle{ARROW_SIZE.x * scaleX / 2, ARROW_SIZE.y * scale / 2};
    arrow->addTouchArea({middle.x - tapSize.x / 2, middle.y - tapSize.y / 2, tapSize.x, tapSize.y});
    // The Ref is stored in the window so that the mediator stays alive along with the arrow.
    _tapMediators.push_back(makeRef<TapMediator>(arrow, _context.platform().device->dotsPerInch));
    return arrow;
}

void AvatarWindow::addSceneryArrow(Side side, double x) {
    SkelSprite* arrow = addArrow(side, {x, -230}, 1, {200, 260});
    arrow->addEventListener(SkelEvents::TOUCH_FAP, _carousel.get(),
                            side == LEFT ? &SceneryCarousel::previous : &SceneryCarousel::next);
    bob(arrow->getChildAt(0), side == LEFT ? -BOB_DISTANCE : BOB_DISTANCE);
}

// Only the picture moves, so that its tap area stays where the finger expects it.
void AvatarWindow::bob(const Ref<DisplayObject>& picture, double distance) {
    // Each finished tween starts the next one with the opposite distance, so the left arrow goes
    // from 0 to -40, back to 0 and so on. The chain has no other end than this check.
    if (destroyed()) return;
    _context.engine()
        .tween(picture, BOB_SECONDS)
        .x(picture->x() + distance)
        .onComplete(this, &AvatarWindow::bob, picture, -distance);
}

void AvatarWindow::addFigureChoice() {
    add(_context.windowFactory().getAvatarSlot(), {SLOT_X, FIGURE_ROW});
    _figure = addGroup({150, FIGURE_ROW + 64});
    _sexButtons = {addNew<SexButton>({304, FIGURE_ROW + 30}, SexType::MALE),
                   addNew<SexButton>({428, FIGURE_ROW + 30}, SexType::FEMALE)};
    for (const auto& button : _sexButtons) {
        button->addEventListener(SkelEvents::TOUCH_FAP, this, &AvatarWindow::onSexTapped);
    }
    _randomButton = addButton("btn_orange", text::AvatarNewLook, {304, FIGURE_ROW + 130})
                        ->onTap(this, &AvatarWindow::askForNewLook);
}

void AvatarWindow::addFlagChoice() {
    constexpr double ARROW_SCALE = 0.7;
    constexpr Point TAP_SIZE{140, 140};
    add(_context.windowFactory().getSmallSlot(), {SLOT_X, FLAG_ROW});
    _flagIcon = addGroup({WIDTH / 2, FLAG_ROW + 62});
    _flagName = onPaper(addLabel("", FontStyle::WINDOW_TITLE_SMALL, {150, FLAG_ROW + 102, WIDTH - 300, 40}));
    addArrow(LEFT, {100, FLAG_ROW + 50}, ARROW_SCALE, TAP_SIZE)
        ->addEventListener(SkelEvents::TOUCH_FAP, this, &AvatarWindow::onPreviousFlag);
    addArrow(RIGHT, {WIDTH - 100, FLAG_ROW + 50}, ARROW_SCALE, TAP_SIZE)
        ->addEventListener(SkelEvents::TOUCH_FAP, this, &AvatarWindow::onNextFlag);
}

void AvatarWindow::addNameField(const std::string& nickname) {
    const double scale = ResolutionUtility::getInputTextfieldScale(_context);
    // The field is placed in scaled screen coordinates, not in the window's, hence the added
    // offset and the scale on every side. The font size is scaled along with it.
    const Box area{(_context.offset() + NAME_FIELD.x) * scale, NAME_FIELD.y * scale, NAME_FIELD.width * scale,
                   NAME_FIELD.height * scale};
    _nameField = makeRef<InputTextField>(_context, area, cut(NAME_FONT_SIZE * scale));
    _nameField->restrictOnlyLatinLetters();
    StageText& input = _nameField->stageText();
    input.textAlign = HAlign::CENTER;
    input.autoCapitalize = StageText::AutoCapitalize::WORD;
    input.maxChars = LONGEST_NAME;
    input.setText(isBlank(nickname) ? DEFAULT_NAME : nickname);
    // The notepad is a child of the window, so the window's resting place is subtracted to bring
    // it under the field. With a resting y of 385 it lies at y = 236 - 385 = -149, above the
    // panel. It takes no touches, which leaves them to what is below it.
    addPicture("icon_notepad", {NAME_FIELD.x - REST_X, NAME_FIELD.y - _restingY})->setTouchable(false);
}

void AvatarWindow::markSex(SexType sex) {
    _sex = sex;
    for (const auto& button : _sexButtons) button->setChosen(button->sex() == sex);
}

void AvatarWindow::setFlag(const std::shared_ptr<const FlagRow>& flag) {
    // Without a flag the one shown so far stays, both in the picture and in the next flag request.
    if (!flag) return;
    _flag = flag;
    _flagIcon->destroyChildren();
    _flagIcon->addCentred(flag->flagIcon, {});
    _flagName->setText(translate(flag->flagNameId));
    _carousel->setFlag(flag);
    // The icon has just been replaced, so a highlight on the group has to be applied again to
    // reach the new child.
    if (_flagIcon->highlighted()) _flagIcon->highlightAll();
}

void AvatarWindow::setNewPlayerAnimation(SkelSprite& avatar) {
    _figure->destroyChildren();
    _figure->addPortrait(avatar, {});
    if (_figure->highlighted()) _figure->highlightAll();
}

void AvatarWindow::onIntroFinished() {
    if (!visible() || !_nameField) return;
    _nameField->setFocus(true);
    _nameField->setText(DEFAULT_NAME);
    _nameField->selectAll();
    // The listener comes last, so that filling in the default name is not taken for the player's
    // first change. It fires once; later typing is left alone.
    _nameField->stageText().addEventListenerOnce(StageText::CHANGE, this, &AvatarWindow::onFirstNameChange);
}

// Whether the player typed after the default name or rubbed out its last letter, the rest of it goes.
void AvatarWindow::onFirstNameChange() {
    // The full name is tried first: "PlayerT" becomes "T", whereas looking for "Playe" first would
    // leave "rT". After a backspace the text is "Playe", which only the second pass finds, and the
    // field ends up empty.
    std::string name = _nameField->text();
    for (const std::string_view rest : {DEFAULT_NAME, DEFAULT_NAME.substr(0, DEFAULT_NAME.size() - 1)}) {
        if (const auto at = name.find(rest); at != std::string::npos) name.erase(at, rest.size());
    }
    _nameField->setText(name);
}

void AvatarWindow::onSexTapped(Event& event) {
    const SexType sex = as<SexButton>(event.currentTarget)->sex();
    // A tap on the sex already chosen must not replace the look the player has.
    if (sex == _sex) return;
    markSex(sex);
    askForNewLook();
}

void AvatarWindow::askForNewLook() {
    dispatch<NewPlayerAnimationEvent>(_sex);
}

// An arrow's tap is a finger coming up that went down on it, maybe before the window began to leave: by then the
// window has been answered, and the street has let go of the choice that the flag belongs to.
void AvatarWindow::onNextFlag() {
    if (touchable()) dispatch<FlagEvent>(SkelEvents::NEXT_FLAG, _flag);
}

void AvatarWindow::onPreviousFlag() {
    if (touchable()) dispatch<FlagEvent>(SkelEvents::PREVIOUS_FLAG, _flag);
}

void AvatarWindow::onConfirm() {
    const std::string name = _nameField->text();
    // A blank name is not accepted: the default is filled in and the window stays open, so the
    // player has to confirm again.
    if (isBlank(name)) return _nameField->setText(DEFAULT_NAME);

    _nameField->setFocus(false);
    _nameField->stageText().removeListenersOf(this);
    // Both events go out before closeWindow, because closing drops the carousel that chosen is
    // asked of. The name was read at the top, while the field still existed.
    dispatch<NewParalaxEvent>(SkelEvents::OK, _carousel->chosen(), _flag);
    dispatch<ChangePlayerAvatarEvent>(SkelEvents::CHANGE_AVATAR, nullptr, name, _sex);
    closeWindow();
}

void AvatarWindow::tick(double) {
    // The carousel is missing before init and again after leaveStreet, while ticks may still come.
    if (_carousel) _carousel->tick();
}

void AvatarWindow::setVisible(bool visible) {
    // The text field is not a child of the window, so its focus has to be given and taken along
    // with the window's visibility.
    if (_nameField) _nameField->setFocus(visible);
    Window::setVisible(visible);
}

void AvatarWindow::closeWindow() {
    leaveStreet();
    Window::closeWindow();
}

void AvatarWindow::destroy() {
    leaveStreet();
    Window::destroy();
}

void AvatarWindow::leaveStreet() {
    // Clearing the member first makes this run once, though closeWindow and a later destroy both
    // call it. A window that was never filled by init has no carousel and returns here as well,
    // before touching the name field or the bubble.
    SceneryCarousel* carousel = std::exchange(_carousel, nullptr);
    if (!carousel) return;
    // A window that is sliding out has given its answer.
    _backButton = false;
    _nameField->destroy();
    _nameBubble->hide();
    _context.layers().discard(carousel);
}

}  // namespace skv
