#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// DEFLATE with no header or checksum.
std::string deflateRaw(std::string_view bytes);
// None for a stream that is damaged, cut short, or longer than `maxBytes` when inflated.
std::optional<std::string> inflateRaw(std::string_view packed, std::size_t maxBytes);

}  // namespace platform
