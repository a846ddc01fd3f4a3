/*
 * Packs and unpacks raw DEFLATE data in memory through zlib. Both directions share pump, which
 * hands over the whole input at once and collects the output in chunks until the stream ends. The
 * callers own the stream, setting it up before pump and freeing it after.
 */
#include "platform/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace platform {
namespace {

// A negative window size tells zlib to use no header or checksum, so both directions must pass it.
constexpr int RAW_STREAM = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;

// Feeds the whole input through deflate or inflate.
std::optional<std::string> pump(z_stream& stream, int (*step)(z_streamp, int), std::string_view input, int flush,
                                std::size_t maxBytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Input that is cut short ends here too, as inflate then reports Z_BUF_ERROR. The limit is
        // tested after each chunk, so the output passes it by at most one chunk.
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > maxBytes) return std::nullopt;
    }
    return output;
}

}  // namespace

std::string deflateRaw(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_STREAM, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const auto packed = pump(stream, deflate, bytes, Z_FINISH, std::string::npos);
    deflateEnd(&stream);
    return packed.value();
}

std::optional<std::string> inflateRaw(std::string_view packed, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW_STREAM) != Z_OK) throw std::bad_alloc();
    auto bytes = pump(stream, inflate, packed, Z_NO_FLUSH, maxBytes);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace platform
