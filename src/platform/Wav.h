#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>

#include "platform/Clock.h"

namespace platform {

// A sound in a WAV file of 16-bit samples, mono or stereo. Once it is playing, only the mixer may read it.
class Wav {
public:
    // The header must lie within this many bytes.
    static constexpr std::size_t READ_AHEAD = 8192;

    // Both give null for what is not such a file.
    static std::shared_ptr<Wav> fromBytes(std::string name, const std::string& bytes);
    // Reads the samples from the disk as they are played.
    static std::shared_ptr<Wav> stream(std::string name, const std::string& path);

    const std::string& name() const { return _name; }
    int rate() const { return _rate; }
    int channels() const { return _channels; }
    // A frame is one sample of every channel.
    std::int64_t frames() const { return _frames; }
    Millis duration() const { return (_frames * 1000 + _rate - 1) / _rate; }

    // Fills `samples` from a frame on, with silence beyond the end.
    void read(std::int64_t frame, std::span<std::int16_t> samples);

private:
    static std::shared_ptr<Wav> open(std::string name, std::unique_ptr<std::istream> input);
    bool readHeader();

    std::string _name;
    std::unique_ptr<std::istream> _input;
    std::int64_t _firstSample = 0;
    std::int64_t _frames = 0;
    int _rate = 0;
    int _channels = 0;
};

}  // namespace platform
