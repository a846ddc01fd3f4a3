#pragma once

#include <functional>
#include <string>

#include "ui/Layout.h"

namespace skv {

class SkelSprite;

// Downloads a picture and hands on a square sprite that the crop fills exactly. Nothing is called when the picture
// cannot be had or the crop is empty.
void loadProfilePicture(IContext& context, const std::string& address, Rectangle crop, int side,
                        std::function<void(SkelSprite&)> callback);

}  // namespace skv
