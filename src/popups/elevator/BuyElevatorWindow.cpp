/*
 * Shows one or two elevator offers, or a note that all are bought. The constructor lays out the
 * frame, then the opener picks the contents: initSocialElevator, initPremiumElevator or both, or
 * else initNoMoreElevators. With two offers the social one must come first, because the premium
 * one looks at the supplies price to choose its slot and heading. The buy buttons send the stored
 * price in an event and leave the window open.
 */
#include "popups/elevator/BuyElevatorWindow.h"

#include "assets/IImageManager.h"
#include "enums/LanguageType.h"
#include "events/BuyElevatorEvent.h"
#include "ui/StyledTextField.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr double HEIGHT = 838;
// The window hangs from a point above the bottom of the screen, so that the top panel stays in sight.
constexpr double ANCHOR_ABOVE_SCREEN_BOTTOM = 467;
constexpr double TOP_ABOVE_ANCHOR = 415;
constexpr double UPPER_SLOT_Y = 100;
// The second slot starts at 100 + 361 = 461.
constexpr double SLOT_PITCH = 361;
// Where a picture stands in for a second offer.
constexpr Point SPARE_SLOT{Window::SLOT_X, 500};
// Within a slot.
constexpr double SLOT_WIDTH = 552;
constexpr Box HEADING{24, 12, SLOT_WIDTH - 48, 40};
constexpr double PICTURES_Y = 165;
constexpr double BUTTON_Y = 282;

constexpr double ELEVATOR_SCALE = 0.875;
constexpr double ICON_SCALE = 0.7;

// A box without size makes addCentred place the picture's middle exactly on the point.
Box around(double x, double y = PICTURES_Y) {
    return {x, y, 0, 0};
}

}  // namespace

BuyElevatorWindow::BuyElevatorWindow(IContext& context) : Window(context) {
    // Stays off while the window is up. Each of the three tap handlers turns it on again before it
    // closes the window or dispatches, so a new way out of the window has to do the same.
    context.allowShowGold = false;
    addBackground(Skin::GREY, HEIGHT);
    Box title{116, 26, 402, 56};
    if (context.languageName() == LanguageType::JA_JA) title = {title.x + 15, title.y, 350, title.height};
    if (context.languageName() == LanguageType::RU_RU) title.y -= 10;
    onPaper(addLabel(text::ElevatorUpgrade, FontStyle::WINDOW_TITLE_BIG, title));
    add(context.windowFactory().getXBtn(), CLOSE_BUTTON)->onTap(this, &BuyElevatorWindow::onClose);
    // The top lies 467 + 415 = 882 above the bottom of the screen. At a height of 960 that is y =
    // 78, and the window, 838 high, ends 44 above the edge.
    setPosition((IContext::DESIGN_WIDTH - WIDTH) / 2,
                context.bounds().height - ANCHOR_ABOVE_SCREEN_BOTTOM - TOP_ABOVE_ANCHOR);
}

SkelSprite* BuyElevatorWindow::addSlot(double y) {
    SkelSprite* slot = addGroup({SLOT_X, y});
    slot->add(_context.windowFactory().getElevatorSlot(), {});
    slot->setTouchable(false);
    return slot;
}

SkelButton* BuyElevatorWindow::addBuyButton(const SkelSprite& slot, const ButtonArt& art, std::string_view currency,
                                            int price, int verb) {
    const Ref<SkelSprite> icon = _context.imageManager().getSprite(currency);
    icon->setScale(ICON_SCALE);
    // The button is added to the window and not to the slot, because addSlot makes the slot deaf
    // to touches. Its y therefore includes the slot's: 382 in the upper slot, 743 in the lower
    // one.
    auto* button = addNew<SkelIconizedButton>({0, slot.y() + BUTTON_Y}, icon,
                                              concat(Utils::formatAmount(price, _context), "  ", translate(verb)), art);
    centreAcross(*button, WIDTH);
    return button;
}

void BuyElevatorWindow::initSocialElevator(std::string_view currentElevator, std::string_view nextElevator,
                                           int suppliesPrice, int speedGainPercent) {
    // Apart from being the price that is sent, this marks that a first offer exists, which
    // initPremiumElevator relies on.
    _suppliesPrice = suppliesPrice;
    SkelSprite* slot = addSlot(UPPER_SLOT_Y);
    slot->addCentred(currentElevator, around(100), ELEVATOR_SCALE);
    // It shares its centre with the next elevator and is added before it, so it is drawn behind.
    slot->addCentred("bang_elevator", around(380));
    slot->addCentred("arrow", around(220));
    slot->addCentred(nextElevator, around(380), ELEVATOR_SCALE);
    constexpr Box BADGE{425, 50, 120, 120};
    slot->addCentred("promotion", BADGE);
    slot->addLabel(concat("+", speedGainPercent, "%"), FontStyle::BUTTON, BADGE);
    onPaper(slot->addLabel(text::ElevatorNext, FontStyle::WINDOW_TITLE_SMALL, HEADING));
    addBuyButton(*slot, ButtonArt::threePieces("btn_blue"), "icon_supplies", suppliesPrice, text::Buy)
        ->onTap(this, &BuyElevatorWindow::onBuyForSupplies);
}

void BuyElevatorWindow::initPremiumElevator(std::string_view premiumElevator, int diamondPrice) {
    _diamondPrice = diamondPrice;
    // Without a supplies offer the premium one takes the upper slot at 100 and a picture fills the
    // space from 500 down. With one, it moves to 461 and no picture is added.
    if (!_suppliesPrice) addPicture("elevator_shop_scene", SPARE_SLOT);
    SkelSprite* slot = addSlot(UPPER_SLOT_Y + (_suppliesPrice ? SLOT_PITCH : 0));
    slot->addCentred(premiumElevator, around(SLOT_WIDTH / 2), ELEVATOR_SCALE);
    onPaper(slot->addLabel(_suppliesPrice ? text::ElevatorPremiumAlternative : text::ElevatorPremiumOnly,
                           FontStyle::WINDOW_TITLE_SMALL, HEADING));
    addBuyButton(*slot, ButtonArt::threePieces("request_button_green", 228), "icon_diamond", diamondPrice,
                 text::PremiumBuy)
        ->onTap(this, &BuyElevatorWindow::onBuyForDiamonds);
}

void BuyElevatorWindow::initNoMoreElevators(std::string_view elevator) {
    addPicture("elevator_shop_scene", SPARE_SLOT);
    SkelSprite* slot = addSlot(UPPER_SLOT_Y);
    slot->addCentred("bang_elevator", around(140));
    slot->addCentred(elevator, around(140));
    slot->addCentred("check", around(210, 245));
    const bool russian = _context.languageName() == LanguageType::RU_RU;
    // The Russian text gets a box 100 wider, which begins further left and higher up; both boxes
    // are 200 high.
    onPaper(slot->addLabel(text::ElevatorAllBought, FontStyle::WINDOW_TITLE_BIG,
                           russian ? Box{190, 40, 360, 200} : Box{270, 60, 260, 200}));
}

void BuyElevatorWindow::onClose() {
    _context.allowShowGold = true;
    closeWindow();
}

void BuyElevatorWindow::onBuyForSupplies() {
    // Turned on before the event goes out, so that whoever handles the purchase already finds it
    // on.
    _context.allowShowGold = true;
    dispatch<BuyElevatorEvent>(SkelEvents::BUY_SOCIAL_ELEVATOR, *_suppliesPrice);
}

void BuyElevatorWindow::onBuyForDiamonds() {
    _context.allowShowGold = true;
    dispatch<BuyElevatorEvent>(SkelEvents::BUY_PREMIUM_ELEVATOR, *_diamondPrice);
}

}  // namespace skv
