/*
 * Measures the sound files named in SkelSounds.h: their peak, the level of their loudest fifth of
 * a second, and their ends, where a jump would be heard as a click. readSamples() turns a file
 * into fractions of full scale, and loudestDecibels() reduces those to one level.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "content/Sandbox.h"

namespace {

// Samples are read from this fixed offset, so the files need the plain 44-byte WAV header with no
// extra chunks before the data.
constexpr std::size_t HEADER_BYTES = 44;
constexpr double FULL_SCALE = 32768;
// 44100 samples a second divided by 5.
constexpr std::size_t FIFTH_OF_A_SECOND = 8820;

std::vector<double> readSamples(const std::string& key) {
    const std::string bytes = test::readFile(test::assetsFolder() + "/sounds_mobile_wav/" + key + ".wav");
    std::vector<double> samples;
    for (std::size_t at = HEADER_BYTES; at + 2 <= bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], 2);
        samples.push_back(sample / FULL_SCALE);
    }
    return samples;
}

// Slides a window over the sound in one pass, adding the square that enters and taking off the one
// that leaves. A steady 0.05 gives 10 * log10(0.0025), about -26. A sound shorter than the window
// is still divided by its full length and so counts as quieter.
double loudestDecibels(const std::vector<double>& samples) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double leaving = i >= FIFTH_OF_A_SECOND ? samples[i - FIFTH_OF_A_SECOND] : 0;
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / FIFTH_OF_A_SECOND);
}

TEST(SoundsTest, EverySoundExistsAtAnEvenLevelWithoutClipsOrClicks) {
    const std::string header = test::readFile(SKELVANE_SOURCE_DIR "/src/enums/SkelSounds.h");
    const std::regex path(R"re("(.+/.+)";)re");
    const std::set<std::string> keys(std::sregex_token_iterator(header.begin(), header.end(), path, 1), {});
    ASSERT_FALSE(keys.empty());

    int loops = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::vector<double> samples = readSamples(key);
        // Stops the test here because the seam check below reads the first 1000 samples.
        ASSERT_GT(samples.size(), 1000u);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.7);
        EXPECT_NEAR(loudestDecibels(samples), -26, 6);

        if (key.starts_with("background/") || key.find("elevators_engine") != key.npos) {
            // The step over the seam is no greater than those just after it.
            ++loops;
            double steepest = 0;
            for (std::size_t i = 1; i < 1000; ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002);
        }
    }
    EXPECT_GT(loops, 0) << "no looping sound had its seam checked";
}

}  // namespace
