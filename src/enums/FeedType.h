#pragma once

namespace skv {

// The ids of the social-feed texts that the code names.
enum class FeedType { EXPERT_ASSESSMENT = 16 };

}  // namespace skv
