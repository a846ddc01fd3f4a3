/*
 * Checks the sound manager against an audio that records what it is told, then the desktop audio
 * and the mixer on their own. Time passes only when the platform is turned, so a test can let an
 * hour go by at once, and sounds started without a turn between them are all still playing. What
 * the manager hands back is compared with what the audio reports.
 */
#include <cstdlib>

#include "AssetsTest.h"
#include "platform/Mixer.h"
#include "platform/desktop/SdlAudio.h"

namespace test {
namespace {

using namespace skv;
using Ids = std::vector<std::string>;

constexpr std::string_view CLICK = SkelSounds::BUTTON_BEGAN;
constexpr std::string_view ENGINE = SkelSounds::ELEVATOR_ENGINE_1;
constexpr std::string_view TUNE = SkelSounds::SOUND1;
constexpr std::string_view AMBIENCE = SkelSounds::BACKGROUND_FARM;

// Music is switched on for every test here. The two references are bound before the constructor's
// body runs, so it can already use the manager.
class Sounds : public AssetsTest {
protected:
    Sounds() { sounds.setMusicEnabled(true); }

    static Ref<EventRecorder> ends(SkelSound& sound) { return recordEvents(sound, {SkelEvents::SOUND_FINISHED}); }

    SoundManager& sounds = context->soundManager();
    RecordingAudio& audio = platform.recordingAudio();
};

TEST_F(Sounds, MusicGoesOnUntilItEndsOrAnotherIsAskedFor) {
    const auto tune = sounds.startMusic(TUNE, SoundManager::ONCE);
    // Asking for the track that is playing gives the same object. After five minutes the track,
    // started to play once, has ended and the same request gives a new one.
    EXPECT_EQ(sounds.startMusic(TUNE), tune);
    platform.turn(5 * MINUTE);
    EXPECT_NE(sounds.startMusic(TUNE), tune);

    sounds.startMusic(AMBIENCE)->setVolume(0.25);
    platform.turn(HOUR);
    // Without ONCE a track repeats, so it is still there after an hour. The list has one entry
    // because a new track takes the place of the old one.
    EXPECT_EQ(audio.playing(), Ids{std::string(AMBIENCE)});
    EXPECT_EQ(audio.volumeOf(AMBIENCE), 0.25);
}

TEST_F(Sounds, TheSwitchesAndTheHoldSilenceTheirOwnAndRestartNothing) {
    // Asks for a short sound, a repeating one and a track, and gives the number now playing. No
    // turn is made, so the click cannot end by itself, and a lower count comes from a switch or
    // the hold.
    const auto askForAll = [&] {
        sounds.startSound(CLICK);
        sounds.startSound(ENGINE, SoundManager::REPEAT);
        sounds.startMusic(AMBIENCE);
        return audio.playing().size();
    };
    EXPECT_EQ(askForAll(), 3U);
    sounds.setSoundEnabled(false);
    EXPECT_EQ(askForAll(), 1U);
    sounds.setSoundEnabled(true);
    sounds.setMusicEnabled(false);
    EXPECT_EQ(askForAll(), 2U);
    sounds.setMusicEnabled(true);

    sounds.holdAllSounds();
    EXPECT_EQ(askForAll(), 0U);
    // The hold makes soundEnabled() false but leaves the saved choices as they were, so a pause
    // cannot be mistaken for the player's own setting.
    EXPECT_TRUE(!sounds.soundEnabled() && sounds.getSaveSoundEnabled() && sounds.getSaveMusicEnabled());
    sounds.resumeHoldedSounds();
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_EQ(askForAll(), 3U);
}

TEST_F(Sounds, WhatCannotBePlayedIsSilentAndIsNotKept) {
    {
        const LogCapture log;
        putAsset(concat("sounds_mobile_wav/", TUNE, ".wav"), "RIFF....WAVEdata");
        // Asks again in every frame, as a game loop would. The broken track remains the current
        // one, so its file is reported once and not three times, and setVolume can still be called
        // on it.
        for (int frame = 0; frame < 3; ++frame) sounds.startMusic(TUNE)->setVolume(1);
        EXPECT_EQ(sounds.startMusic(TUNE)->volume(), 0);
        EXPECT_EQ(log.errors.size(), 1U);
    }
    for (std::size_t i = 0; i < platform::Audio::CHANNELS; ++i) sounds.startSound(ENGINE, SoundManager::REPEAT);
    // Held weakly, to see that the manager lets go of a sound that found no channel.
    const Weak<SkelSound> crowdedOut = sounds.startSound(CLICK);
    platform.turn();
    EXPECT_FALSE(crowdedOut);
    EXPECT_FALSE(audio.heard(CLICK));
}

// A track that found every channel taken is the track asked for all the same: asking again, even once a channel is
// free, leaves it silent, and another track starts as usual.
TEST_F(Sounds, MusicWithoutAChannelStaysTheSilentTrackUntilAnotherIsAskedFor) {
    for (std::size_t i = 0; i < platform::Audio::CHANNELS; ++i) sounds.startSound(ENGINE, SoundManager::REPEAT);
    const auto crowdedOut = sounds.startMusic(AMBIENCE);
    EXPECT_EQ(crowdedOut->volume(), 0);
    sounds.disposeAllSoundsOfType(ENGINE);
    EXPECT_EQ(sounds.startMusic(AMBIENCE), crowdedOut);
    platform.turn();
    EXPECT_FALSE(audio.heard(AMBIENCE));

    sounds.startMusic(TUNE);
    platform.turn();
    EXPECT_EQ(audio.playing(), Ids{std::string(TUNE)});
}

TEST_F(Sounds, AStreamedSoundStartsOnceItsHeaderIsRead) {
    const auto sound = makeRef<SkelSound>(*context, concat(CLICK, ".wav"), false);
    const auto finished = ends(*sound);
    // Volume and play are both asked for before the header is read. The sound reads as silent
    // until then, and the 0.5 is applied once it starts.
    sound->setVolume(0.5);
    sound->init();
    sound->play();
    EXPECT_EQ(sound->volume(), 0);
    platform.turn();
    EXPECT_EQ(audio.volumeOf(sound->name()), 0.5);
    platform.turn(MINUTE);
    EXPECT_EQ(finished->types.size(), 1U);
}

TEST_F(Sounds, TheDesktopLoopsAndEndsAlikeWithAndWithoutADevice) {
    // Keeps the recording audio alive while platform.audio is replaced, as the fixture still holds
    // a reference to it.
    const auto recording = platform.audio;
    for (const char* driver : {"none", "dummy"}) {
        // Must be set before the audio is made, because SDL reads the driver's name from the
        // environment when it opens audio. "dummy" is SDL's silent driver; "none" names no driver,
        // which leaves the audio without a device.
        setenv("SDL_AUDIODRIVER", driver, 1);
        platform.audio = std::make_shared<platform::SdlAudio>(*platform.loop);
        const auto loop = sounds.startSound(ENGINE, SoundManager::REPEAT);
        const auto loopEnds = ends(*loop);
        const auto clickEnds = ends(*sounds.startSound(CLICK));
        platform.turn(HOUR);
        EXPECT_EQ(clickEnds->types.size(), 1U) << driver;
        EXPECT_TRUE(loop->playing() && loopEnds->types.empty()) << driver;
        sounds.disposeSound(loop);
        EXPECT_FALSE(loop->playing()) << driver;
    }
}

// The sound's bytes are a string literal with the s suffix, which keeps the zero bytes inside it.
TEST(Mixer, ResamplesLoopsWithoutAGapAndFadesOut) {
    using namespace std::string_literals;
    // Mono at half the mixer's rate: 0, 0.5.
    const auto sound = platform::Wav::fromBytes(
        "saw", "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\0\0\0\0\2\0\x10\0data\4\0\0\0\0\0\0\x40"s);
    ASSERT_TRUE(sound);
    platform::Mixer mixer;
    // Mixes three stereo frames and gives their left values. The right side is compared in the
    // middle frame.
    const auto nextLeft = [&] {
        std::array<float, 6> block{};
        mixer.mix(block);
        EXPECT_EQ(block[2], block[3]);
        return std::vector{block[0], block[2], block[4]};
    };
    // At half the rate every second value lies between two samples: 0, 0.25, 0.5, all halved by
    // the volume. The next block runs from 0.5 down to 0 past the end, giving 0.125 and then
    // silence.
    mixer.start(1, {.sound = sound, .volume = 0.5});
    EXPECT_EQ(nextLeft(), (std::vector<float>{0, 0.125, 0.25}));
    EXPECT_EQ(nextLeft(), (std::vector<float>{0.125, 0, 0}));

    // In a loop the value after 0.5 lies between the last sample and the first, 0.25, and the next
    // is the first sample again, so there is no gap.
    mixer.start(2, {.sound = sound, .loop = true});
    EXPECT_EQ(nextLeft(), (std::vector<float>{0, 0.25, 0.5}));
    EXPECT_EQ(nextLeft(), (std::vector<float>{0.25, 0, 0.25}));
    // A stopped sound fades out within the next block. Its second frame would be 0.25 and is
    // played at two thirds of that; the block after it is silent.
    mixer.stop(2);
    EXPECT_FLOAT_EQ(nextLeft()[1], 0.25F * 2 / 3);
    EXPECT_EQ(nextLeft(), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace test
