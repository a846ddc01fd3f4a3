#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);
// Unpredictable bytes, fit for secrets and ids.
std::string secureRandomBytes(std::size_t count);
// A slow, salted hash in hexadecimal, fit for storing.
std::string hashPassword(std::string_view password, std::string_view salt);
// Compares in a time that does not tell where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace platform
