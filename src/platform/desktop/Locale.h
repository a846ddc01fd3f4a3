#pragma once

#include <string>
#include <vector>

namespace platform {

struct Device;

// The user's languages from the environment, the favourite first: "de", or with a region "pt-BR". Never empty.
std::vector<std::string> preferredLanguages();

// Takes the country and its currency from the locale for money, where that names them.
void readCountry(Device& device);

}  // namespace platform
