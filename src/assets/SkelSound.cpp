/*
 * Plays a single sound on an audio channel, either streamed from a file or from a Wav already in
 * memory. For a streamed sound, init schedules the opening and play records the wish; the channel
 * starts once both the stream and the wish are there, in whichever order they come.
 */
#include "assets/SkelSound.h"

#include "assets/FileUrlParser.h"
#include "com/ririvevizevoz/utils/Utils.h"
#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Wav.h"

namespace skv {

SkelSound::SkelSound(IContext& context, std::string_view key, bool repeat)
    : _context(context), _name(key), _repeat(repeat) {}

void SkelSound::init() {
    // Cancelling the earlier task means that repeated calls to init open the stream once.
    _context.loop().cancel(_opening);
    _opening = _context.loop().schedule(0, strongCall(this, &SkelSound::openStream));
}

void SkelSound::openStream() {
    const std::string file = FileUrlParser::parseStrinsToImageUrl(_context.soundsPath(), _name, ".wav");
    const auto path = _context.platform().files->path(platform::Folder::APPLICATION, native::Utils::resolve(file));
    _stream = path ? platform::Wav::stream(_name, *path) : nullptr;
    if (_stream) return tryToStart();
    logError("Missing or malformed sound:", file);
    finish();
    stop();
}

void SkelSound::play() {
    _played = true;
    tryToStart();
}

void SkelSound::tryToStart() {
    // If no channel is to be had the stream is released, so a further play does nothing until init
    // has opened it again.
    if (_played && _stream && !startChannel(_stream)) stop();
}

void SkelSound::stop() {
    _context.loop().cancel(_opening);
    stopChannel();
    _channel.reset();
    _stream.reset();
}

void SkelSound::setVolume(double volume) {
    _soundVolume = volume;
    if (_channel) _context.platform().audio->setVolume(*_channel, volume);
}

bool SkelSound::playing() const {
    return _channel && _context.platform().audio->isPlaying(*_channel);
}

bool SkelSound::startChannel(const std::shared_ptr<platform::Wav>& sound) {
    // A second start restarts the sound, so it never holds two channels at once.
    stopChannel();
    _channel = _context.platform().audio->play({sound, _soundVolume, _repeat}, strongCall(this, &SkelSound::finish));
    return _channel.has_value();
}

void SkelSound::stopChannel() {
    if (_channel) _context.platform().audio->stop(*_channel);
}

void SkelSound::finish() {
    dispatch(SkelEvents::SOUND_FINISHED);
}

SkelSoundMp3::SkelSoundMp3(IContext& context, std::shared_ptr<platform::Wav> asset, std::string_view key, bool repeat)
    : SkelSound(context, key, repeat), _asset(std::move(asset)) {}

void SkelSoundMp3::play() {
    // A play before init is ignored, not remembered as it is for a streamed sound.
    if (!_inited) return;
    if (_asset) {
        startChannel(_asset);
    } else {
        // This reports the end from inside play, so listeners must be attached beforehand.
        finish();
    }
}

}  // namespace skv
