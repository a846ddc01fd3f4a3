/*
 * Tells apart the four ways that a gift code can end.
 */
#pragma once

namespace skv {

enum class GiftCodeResult { OK, WRONG_ID, ALREADY_HAVE, TOO_SOON };

}  // namespace skv
