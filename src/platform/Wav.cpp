/*
 * Finds the format and the samples in a WAV header, then serves samples by frame number from a
 * stream over memory or a file. open() gives out a sound once readHeader() has succeeded, so
 * read() can rely on the position, rate and channels it stored. Each read() moves the one stream
 * position, so two calls must not overlap.
 */
#include "platform/Wav.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are read as they lie in the file");

constexpr int PCM = 1;
constexpr int SAMPLE_BYTES = 2;
constexpr int HIGHEST_RATE = 192'000;
constexpr std::size_t RIFF_HEADER = 12;
constexpr std::size_t CHUNK_HEADER = 8;
constexpr std::size_t FORMAT_SIZE = 16;

// Goes from the highest byte down: the bytes 44 AC give 0xAC, then 0xAC44, which is 44100.
std::int64_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::int64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

}  // namespace

std::shared_ptr<Wav> Wav::fromBytes(std::string name, const std::string& bytes) {
    return open(std::move(name), std::make_unique<std::istringstream>(bytes));
}

std::shared_ptr<Wav> Wav::stream(std::string name, const std::string& path) {
    return open(std::move(name), std::make_unique<std::ifstream>(path, std::ios::binary));
}

std::shared_ptr<Wav> Wav::open(std::string name, std::unique_ptr<std::istream> input) {
    auto wav = std::make_shared<Wav>();
    wav->_name = std::move(name);
    wav->_input = std::move(input);
    return wav->readHeader() ? wav : nullptr;
}

bool Wav::readHeader() {
    // For a file that did not open this is -1. The clamp turns that into an empty head, and the
    // failed stream ends the method at the read.
    const std::int64_t fileSize = _input->seekg(0, std::ios::end).tellg();
    std::string head(std::clamp<std::int64_t>(fileSize, 0, READ_AHEAD), '\0');
    if (!_input->seekg(0).read(head.data(), std::ssize(head))) return false;
    if (head.size() < RIFF_HEADER || !head.starts_with("RIFF") || head.substr(8, 4) != "WAVE") return false;

    // With a 16-byte format chunk at 12, the next chunk starts at 36, and if that is the data, the
    // samples start at 44.
    for (std::size_t at = RIFF_HEADER; at + CHUNK_HEADER <= head.size();) {
        const std::string id = head.substr(at, 4);
        const std::int64_t size = littleEndian(head, at + 4, 4);
        at += CHUNK_HEADER;
        if (id == "fmt " && at + FORMAT_SIZE <= head.size()) {
            if (littleEndian(head, at, 2) != PCM || littleEndian(head, at + 14, 2) != SAMPLE_BYTES * 8) return false;
            _channels = static_cast<int>(littleEndian(head, at + 2, 2));
            _rate = static_cast<int>(littleEndian(head, at + 4, 4));
        } else if (id == "data") {
            // Data ahead of the format chunk fails here as well, because `_channels` is still 0.
            if (_channels < 1 || _channels > 2 || _rate < 1 || _rate > HIGHEST_RATE) return false;
            _firstSample = static_cast<std::int64_t>(at);
            // The header may claim more than the file holds, so the smaller size counts. Ten bytes
            // of stereo are 5 samples, or 2 whole frames.
            _frames = std::min(size, fileSize - _firstSample) / SAMPLE_BYTES / _channels;
            return _frames > 0;
        }
        // Chunks are padded to an even length, so a body of 5 bytes is stepped over as 6.
        at += size + size % 2;
    }
    return false;
}

void Wav::read(std::int64_t frame, std::span<std::int16_t> samples) {
    std::ranges::fill(samples, 0);
    // Counted in samples, not frames. A start beyond the end comes out negative, becomes 0 and
    // leaves the silence.
    const auto available = std::clamp<std::int64_t>((_frames - frame) * _channels, 0, std::ssize(samples));
    // A read that came up short leaves the stream failed, and the seek would then do nothing.
    _input->clear();
    _input->seekg(_firstSample + frame * _channels * SAMPLE_BYTES);
    _input->read(reinterpret_cast<char*>(samples.data()), available * SAMPLE_BYTES);
}

}  // namespace platform
