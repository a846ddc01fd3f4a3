/*
 * Clears and rebuilds the whole window at every init, from the frame to the button, and then
 * announces it.
 */
#include "popups/experts/CelebrityReadyToTrainWindow.h"

#include "enums/LanguageType.h"
#include "lang/Language.h"

namespace skv {
namespace {

// A margin counts twice: 25 makes the words 50 narrower, and -50 makes them 100 wider.
double speechMargin(std::string_view language) {
    if (language == LanguageType::RU_RU) return -50;
    return language == LanguageType::ZH_ZH || language == LanguageType::JA_JA ? 25 : 9;
}

}  // namespace

void CelebrityReadyToTrainWindow::init(SkelSprite& avatar) {
    destroyChildren();
    addFrame();
    addSpeech(text::ExpertReady, speechMargin(_context.language().languageId()));
    SkelSprite* speaker = addSpeaker(avatar);
    if (highlighted()) speaker->highlight();
    // The button is stored before INIT goes out, so a listener can fetch it.
    _okButton = addOkButton()->onFirstTap(this, &Window::closeWindow);
    dispatch(SkelEvents::INIT);
}

}  // namespace skv
