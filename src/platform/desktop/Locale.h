#pragma once

#include <string>
#include <vector>

namespace platform {

// The user's languages from the environment, the favourite first: "de", or with a region "pt-BR". Never empty.
std::vector<std::string> preferredLanguages();

}  // namespace platform
