#pragma once

#include "platform/Log.h"
#include "platform/Text.h"
#include "vantor/Lists.h"
#include "vantor/Numbers.h"
#include "vantor/Ref.h"

// The game is written in the engine's words, so it uses them unqualified.
namespace skv {

using namespace vantor;
using platform::concat;
using platform::logError;
using platform::logInfo;

}  // namespace skv
