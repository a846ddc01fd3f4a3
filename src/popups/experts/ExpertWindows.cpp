/*
 * Makes the experts' windows known to the window factory in one call.
 */
#include "popups/experts/ExpertWindows.h"

#include "popups/experts/CelebrityConfirmationWindow.h"
#include "popups/experts/CelebrityFloorWindow.h"
#include "popups/experts/CelebrityReadyToTrainWindow.h"
#include "popups/experts/CelebrityWindow.h"
#include "popups/experts/ChooseKeeplingToTrainWindow.h"
#include "popups/experts/ExpertAssessmentScoreWindow.h"
#include "popups/experts/ExpertAssessmentTimeAndRewardWindow.h"
#include "popups/experts/ExpertAssessmentWindow.h"
#include "popups/experts/TrainingNotices.h"
#include "ui/windows/WindowFactory.h"

namespace skv {

void registerExpertWindows(WindowFactory& factory) {
    // The classes go in as template arguments, so a new window needs its header above and a place
    // in this list before this call can register it.
    factory.add<CelebrityWindow, CelebrityFloorWindow, CelebrityConfirmationWindow, CelebrityReadyToTrainWindow,
                ChooseKeeplingToTrainWindow, NoMoreKeeplingsToTrainWindow, YouCantTrainOnShelterFloorWindow,
                ExpertAssessmentWindow, ExpertAssessmentScoreWindow, ExpertAssessmentTimeAndRewardWindow>();
}

}  // namespace skv
