#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
class Wav;
}

namespace skv {

class IContext;

// One sound, streamed from the sound folder. It sends SOUND_FINISHED when it ends or cannot be read; a repeating one
// goes on until it is stopped.
class SkelSound : public EventDispatcher {
public:
    SkelSound(IContext& context, std::string_view key, bool repeat);

    virtual void init();
    virtual void play();
    virtual void stop();
    // From 0 to 1. It may be set before the sound starts.
    virtual void setVolume(double volume);
    // 0 while the sound has no channel.
    double volume() const { return _channel ? _soundVolume : 0; }
    const std::string& name() const { return _name; }
    bool playing() const;

protected:
    // Answers whether there was a channel for it.
    bool startChannel(const std::shared_ptr<platform::Wav>& sound);
    void stopChannel();
    void finish();

    IContext& _context;

private:
    void openStream();
    void tryToStart();

    std::string _name;
    bool _repeat;
    double _soundVolume = 1;
    std::optional<std::uint64_t> _channel;
    bool _played = false;
    std::uint64_t _opening = 0;
    std::shared_ptr<platform::Wav> _stream;
};

// A sound that is held in memory, as all of the game's are.
class SkelSoundMp3 final : public SkelSound {
public:
    // Without an asset it finishes as soon as it is played.
    SkelSoundMp3(IContext& context, std::shared_ptr<platform::Wav> asset, std::string_view key, bool repeat);

    void init() override { _inited = true; }
    void play() override;
    void stop() override { stopChannel(); }

private:
    std::shared_ptr<platform::Wav> _asset;
    bool _inited = false;
};

// Stands in for a sound that may not be heard: whatever it is told, it has finished.
class SkelSoundFinished final : public SkelSound {
public:
    using SkelSound::SkelSound;

    void init() override { finish(); }
    void play() override { finish(); }
    void stop() override { finish(); }
    void setVolume(double) override {}
};

}  // namespace skv
