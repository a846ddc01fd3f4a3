/*
 * Lays out the credits, the logos and the terms button once, in the constructor, and on a tap
 * reports the address of the terms before opening it.
 */
#include "popups/menu/AboutWindow.h"

#include "context/Config.h"
#include "enums/LanguageType.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "popups/menu/FullPage.h"
#include "ui/windows/WindowFactory.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

// Russian gets 650 in place of 480 but stays centred on the same line: -49 + 325 and 36 + 240 are
// both 276. Japanese only starts 28 higher.
Box creditsBox(std::string_view language) {
    if (language == LanguageType::RU_RU) return {-49, 10, 650, 300};
    if (language == LanguageType::JA_JA) return {36, -18, 480, 300};
    return {36, 10, 480, 300};
}

}  // namespace

AboutWindow::AboutWindow(IContext& context) : Window(context, BlendeType::FULL_NOT_ON_IPOD) {
    addBackground(Skin::GREY, FullPage::HEIGHT);
    // The credits and logos are the slot's children, so their places count from its corner.
    SkelSprite* slot = add(context.windowFactory().getBigExpertSlot(), {SLOT_X, 170});
    slot->addLabel(text::Credits, FontStyle::PRODUCT_LABEL, creditsBox(context.languageName()));
    slot->addPicture("logo_studio", {66, 270});
    slot->addPicture("logo_orvalis", {286, 270});
    slot->addPicture("zentra_Logo", {156, 405});
    onPaper(addTitle(text::AboutTitle, FontStyle::WINDOW_TITLE_BIG));
    addButton("btn_floor_blue", text::TermsOfUse, {49, 820}, 485)->onTap(this, &AboutWindow::openTerms);
    addCloseButton();
    setOffset(FullPage::X, FullPage::y(context));
}

void AboutWindow::openTerms() {
    // Read at each tap, not when the window is built.
    const std::string address = _context.getConfigParam(Config::TERMS_ADDRESS).value_or("");
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::SYS, address);
    _context.platform().host->openUrl(address);
}

}  // namespace skv
