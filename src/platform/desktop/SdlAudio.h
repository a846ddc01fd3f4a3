#pragma once

#include <memory>

#include "platform/Audio.h"

namespace platform {

// Audio on the default device, or silent audio where there is none.
std::shared_ptr<Audio> openAudio(Loop& loop);

}  // namespace platform
