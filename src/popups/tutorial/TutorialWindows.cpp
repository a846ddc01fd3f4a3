/*
 * Registers the tutorial and promotion popup classes with a window factory in one call, so that
 * the caller needs none of their headers.
 */
#include "popups/tutorial/TutorialWindows.h"

#include "popups/tutorial/PromotionFirstWindow.h"
#include "popups/tutorial/TalkWindows.h"
#include "popups/tutorial/TutorialSummaryWindow.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerTutorialWindows(WindowFactory& factory) {
    factory.add<TutorialModalWindow, TutorialNonModalWindow, TutorialModalRewardWindow, TutorialModalBigTutorWindow,
                TutorialSummaryWindow, TutorialModalCourierWindow, PromotionFirstWindow, PromotionSecondWindow>();
}

}  // namespace skv
