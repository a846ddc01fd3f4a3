/*
 * Puts a request for a rating into a talk balloon on the offer frame, worded for the device and
 * the build.
 */
#include "popups/meta/RatePopup.h"

#include "enums/LanguageType.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Box BALLOON{170, 115, 430, 160};
constexpr double TAIL = 7;

int requestText(const IContext& context) {
    // The build matters only on Android; other devices get the general text.
    if (!context.isAndroidDevice()) return text::RateRequest;
    return context.isAmazonBuild() ? text::RateRequestAmazon : text::RateRequestAndroid;
}

double balloonMargin(std::string_view language) {
    if (language == LanguageType::RU_RU) return -60;
    return language == LanguageType::ZH_ZH || language == LanguageType::JA_JA ? 15 : 9;
}

}  // namespace

RatePopup::RatePopup(IContext& context) : Prompt(context) {
    _cancel = addOffer(text::RateButton);
    onPaper(addTitle(text::RateTitle));
    addPicture("tutor", {50, 110});
    add(context.windowFactory().getTalkBalloon(BALLOON.width), {BALLOON.x, BALLOON.y});
    // A margin of 9 gives a text box from x 186, 405 wide. The negative one for Russian widens it
    // to 543, beyond the balloon's 430.
    const double margin = balloonMargin(context.languageName());
    addLabel(requestText(context), FontStyle::PRODUCT_LABEL,
             {BALLOON.x + TAIL + margin, BALLOON.y, BALLOON.width - TAIL - 2 * margin, BALLOON.height});
}

}  // namespace skv
