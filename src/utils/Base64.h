#pragma once

#include <string>
#include <string_view>

namespace skv::Base64 {

// The standard alphabet, padded, on one line.
std::string encode(std::string_view bytes);

// Never fails: what is outside the alphabet is passed over, and padding may be missing.
std::string decode(std::string_view text);

}  // namespace skv::Base64
