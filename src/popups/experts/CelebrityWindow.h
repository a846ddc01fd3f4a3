#pragma once

#include "enums/FloorType.h"
#include "popups/experts/ExpertWindow.h"

namespace skv {

// Introduces an expert who is waiting on the street for a floor.
class CelebrityWindow : public ExpertWindow {
public:
    static constexpr WindowName NAME = SkelWindows::CELEBRITY_WINDOW;

    explicit CelebrityWindow(IContext& context);

    void init(SkelSprite& avatar, FloorType speciality, const std::string& firstName, int hintTextId);
};

}  // namespace skv
