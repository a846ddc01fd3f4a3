#pragma once

#include "sounds/Recipe.h"

namespace tools {

// A two-pole filter whose frequency may move while it runs.
class Filter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    static constexpr double FLAT = 0.707;

    void tune(double hz, double sharpness = FLAT);
    Outputs pass(double input);

private:
    double _slope = 0;
    double _damping = 1;
    double _band = 0;
    double _low = 0;
};

// Adds `layer` from the sample `start` on, making `mix` longer where needed.
void mixInto(Samples& mix, const Samples& layer, std::size_t start, double gain = 1);

// Adds a short reverberation at the given share.
void addRoom(Samples& samples, double share);

// Scales so that the loudest fifth of a second has this level in dB below full scale, or less if a peak would be too
// high.
void setLoudness(Samples& samples, double level);

// Lays what rings on past `length` over the beginning, so that the end runs into it.
void wrapAround(Samples& samples, std::size_t length);

// Drops the inaudible end and fades out what is left.
void trimEnd(Samples& samples);

// Mono, 16 bits.
std::string toWav(const Samples& samples);

}  // namespace tools
