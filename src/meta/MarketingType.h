#pragma once

namespace skv {

// Whose page a marketing prompt leads to: the publisher's, the game's or the developer's.
enum class MarketingType { Zentra, OV, STUDIO };

}  // namespace skv
