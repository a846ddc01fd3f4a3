#include "presentation/IntroManager.h"

#include <algorithm>
#include <cmath>

#include "enums/LanguageType.h"
#include "enums/SkelSounds.h"
#include "lang/Language.h"
#include "platform/Glyphs.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr int SKIP_FRAME = 1099;
constexpr int END_FRAME = 1107;
// How long a first tap waits for the second.
constexpr std::int64_t SKIP_WINDOW = 2000;
// The most that the film moves on in one frame. A frame that comes later, as the first ones may while their pictures
// and letters are read from disk, or after the window was hidden, delays the film rather than skip what it would have
// shown meanwhile, which could be the whole of it.
constexpr std::int64_t LONGEST_STEP = 100;
// Taps and keys count once the film's first picture has been on the screen for a frame. Those that come sooner were
// made while the window still showed the splash: on a start held up by a slow load the window hears of them only once
// the film is there, and two clicks on the splash would skip the film unseen.
constexpr int FIRST_FRAME_TAKING_INPUT = 2;
constexpr double LEFT_CURTAIN_SECONDS = 1;
constexpr double RIGHT_CURTAIN_SECONDS = 1.8;

constexpr int CAPTION_SIZE = 28;
constexpr int HINT_SIZE = 16;
constexpr double LINE_GAP = 4;

// The score and the frames on which its cues start. It is cut by acts, so that it falls back in step after a pause.
constexpr std::pair<int, std::string_view> CUES[] = {{1, SkelSounds::INTRO_MORNING},
                                                     {228, SkelSounds::INTRO_DOOM},
                                                     {495, SkelSounds::INTRO_RESOLVE},
                                                     {725, SkelSounds::INTRO_HOME}};

// The words over one of the film's speech boxes, in the film's pixels.
struct SpeechBox {
    int shownAt;
    int hiddenAt;
    int textId;
    Point centre;
    int width;
};

constexpr std::array<SpeechBox, 6> SPEECH_BOXES = {{
    {5, 83, text::IntroCaption1, {442, 648}, 245},
    {89, 176, text::IntroCaption2, {178, 635}, 250},
    {180, 228, text::IntroCaption3, {458, 623}, 165},
    {507, 617, text::IntroCaption4, {513, 276}, 282},
    {737, 843, text::IntroCaption5, {486, 576}, 272},
    {855, 956, text::IntroCaption6, {182, 252}, 305},
}};

// A caption keeps this far inside the sides of the stage, so that its bubble, which is 12 pixels wider on each side and
// outlined, stays on the stage too.
constexpr double STAGE_MARGIN = 22;

SpeechBox speechBox(int index, std::string_view language, double stageWidth) {
    SpeechBox box = SPEECH_BOXES.at(index);
    const bool portuguese = language == LanguageType::PT_PT || language == LanguageType::PT_BR;
    if (portuguese && box.textId == text::IntroCaption1) box.width = 200;
    if (portuguese && box.textId == text::IntroCaption6) box.width = 250;
    if (language == LanguageType::JA_JA && box.textId == text::IntroCaption5) {
        box.width = 240;
        box.centre.y = 586;
    }
    // A box near a side is narrowed about its centre rather than let past it.
    const double room = std::min(box.centre.x, stageWidth - box.centre.x) - STAGE_MARGIN;
    box.width = std::min(cut(box.width * 1.25), cut(2 * room));
    return box;
}

// The face of a speech bubble is opaque and nearly white; its outline and shadow are dark.
bool onFace(platform::Pixel pixel) {
    return pixel.a == 255 && std::min({pixel.r, pixel.g, pixel.b}) >= 0xe0;
}

}  // namespace

void IntroManager::start() {
    _movie = Movie::load(_context.platform(), "assets_mobile/intro/intro");
    if (!_movie) {
        for (const EventType notice : {ADDED, COMPLETE, REMOVED}) dispatch(notice);
        return;
    }
    _pictures.emplace(_context.platform());
    _lastTick = _context.loop().now();
    _context.platform().overlay->add(*this);
}

void IntroManager::hold() {
    _held = true;
    stopScore();
}

void IntroManager::resume() {
    if (std::exchange(_held, false)) _lastTick = _context.loop().now();
}

void IntroManager::onFrame() {
    if (!_movie || _held) return;
    ++_framesRun;
    const std::int64_t now = _context.loop().now();
    _time += static_cast<double>(std::min(now - std::exchange(_lastTick, now), LONGEST_STEP));
    while (_movie && _frame < _time * _movie->frameRate() / 1000) enterFrame(_frame + 1);
}

void IntroManager::enterFrame(int frame) {
    _frame = frame;
    for (const auto& [start, sound] : CUES) {
        if (frame == start) playCue(sound);
    }
    for (int i = 0; i < count(SPEECH_BOXES); ++i) {
        if (frame == SPEECH_BOXES[i].shownAt) showTextBox(i);
        if (frame == SPEECH_BOXES[i].hiddenAt) _caption.clear();
    }
    if (frame == SPEECH_BOXES.front().shownAt) dispatch(ADDED);
    if (frame == END_FRAME) end();
}

void IntroManager::playCue(std::string_view sound) {
    SkelSound& cue = *_score.emplace_back(makeRef<SkelSound>(_context, sound, false));
    cue.init();
    cue.play();
}

void IntroManager::stopScore() {
    for (const auto& cue : std::exchange(_score, {})) cue->stop();
}

void IntroManager::showTextBox(int index) {
    const SpeechBox box = speechBox(index, _context.languageName(), _movie->width());
    const std::vector<platform::Bitmap> lines = wrap(_context.language().getText(box.textId), box.width);
    double height = -LINE_GAP;
    for (const platform::Bitmap& line : lines) height += line.height() + LINE_GAP;

    _captionFits = true;
    double top = box.centre.y - height / 2;
    for (const platform::Bitmap& line : lines) {
        _captionFits &= line.width() <= box.width;
        _caption.push_back({line, Matrix::translation(roundDown(box.centre.x - line.width() / 2.0), roundDown(top))});
        top += line.height() + LINE_GAP;
    }
    _captionFits &= fitsBubble(_caption);
    for (Line& line : _caption) line.place = line.place.then(movieToScreen());
}

// The caption's rows, each broken at its spaces where it would be wider than the box.
std::vector<platform::Bitmap> IntroManager::wrap(std::string_view text, int width) const {
    const auto lettered = [&](std::string_view words) { return letter(words, CAPTION_SIZE, 0x000000); };
    std::vector<platform::Bitmap> lines;
    for (const std::string& paragraph : platform::split(text, "\n")) {
        for (const std::string& row : platform::split(paragraph, "\\n")) {
            std::string line;
            for (const std::string& word : platform::split(row, " ")) {
                const std::string longer = line.empty() ? word : concat(line, ' ', word);
                if (!line.empty() && lettered(longer).width() > width) {
                    lines.push_back(lettered(std::exchange(line, word)));
                } else {
                    line = longer;
                }
            }
            lines.push_back(lettered(line));
        }
    }
    return lines;
}

// Whether the film's speech bubble on show lies wholly on the stage, with every inked pixel of the lines, placed in the
// film's pixels, on its face.
bool IntroManager::fitsBubble(const std::vector<Line>& lines) {
    std::vector<PlacedPicture> bubble = _movie->poseAt(_frame);
    std::erase_if(bubble, [](const PlacedPicture& placed) { return !placed.picture.starts_with("intro/speech"); });
    if (bubble.size() != 1) return false;
    const Rectangle bounds = _pictures->bounds(bubble);
    const Point corner{std::floor(bounds.x), std::floor(bounds.y)};
    const platform::Bitmap drawn = _pictures->draw(bubble, cut(bounds.width) + 2, cut(bounds.height) + 2,
                                                   Matrix::translation(-corner.x, -corner.y));
    const Rectangle stage{0, 0, _movie->width(), _movie->height()};
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.at(x, y).a > 0 && !stage.contains(corner.x + x + 0.5, corner.y + y + 0.5)) return false;
        }
    }
    for (const Line& line : lines) {
        for (int y = 0; y < line.picture.height(); ++y) {
            for (int x = 0; x < line.picture.width(); ++x) {
                const Point at = line.place.apply({x + 0.5, y + 0.5}) - corner;
                if (line.picture.at(x, y).a > 0 && !onFace(drawn.at(roundDown(at.x), roundDown(at.y)))) return false;
            }
        }
    }
    return true;
}

bool IntroManager::onPointer(const platform::PointerEvent& event) {
    if (_movie && event.action == platform::PointerAction::UP) onSkipInput();
    return playing();
}

bool IntroManager::onKey(const platform::KeyEvent& event) {
    if (_movie && event.key == platform::Key::BACK && !event.down) onSkipInput();
    return playing();
}

bool IntroManager::hintsAtSkipping() const {
    return _context.loop().now() < _skipArmedUntil;
}

void IntroManager::onSkipInput() {
    if (_skipped || _framesRun < FIRST_FRAME_TAKING_INPUT) return;
    if (hintsAtSkipping()) {
        _skipped = true;
        stopScore();
        _caption.clear();
        _frame = std::max(_frame, SKIP_FRAME);
        _time = _frame * 1000 / _movie->frameRate();
        return dispatch(ADDED);
    }
    _skipArmedUntil = _context.loop().now() + SKIP_WINDOW;
    const platform::Bitmap hint = letter(_context.language().getText(text::IntroSkipHint), HINT_SIZE, 0xffffff);
    const double scale = movieToScreen().a;
    _skipHint = {
        hint,
        {scale, 0, 0, scale, (screen().x - hint.width() * scale) / 2, screen().y - hint.height() - 20 * scale - 24}};
}

void IntroManager::end() {
    _movie.reset();
    _pictures.reset();
    _caption.clear();
    _context.engine()
        .tween(this, RIGHT_CURTAIN_SECONDS)
        .property(&IntroManager::curtainTime, &IntroManager::setCurtainTime, RIGHT_CURTAIN_SECONDS)
        .onComplete(this, &IntroManager::onCurtainsGone);
    dispatch(COMPLETE);
}

void IntroManager::onCurtainsGone() {
    leaveOverlay();
    dispatch(REMOVED);
}

void IntroManager::draw(platform::Canvas& canvas) {
    const auto [width, height] = screen();
    const double half = width / 2;
    canvas.fill({-half * std::min(_curtainTime / LEFT_CURTAIN_SECONDS, 1.0), 0, half, height}, 0x000000, 1);
    canvas.fill({half + width * _curtainTime / RIGHT_CURTAIN_SECONDS, 0, half, height}, 0x000000, 1);
    if (!_movie) return;

    const Matrix toScreen = movieToScreen();
    canvas.setClip(Rectangle{0, toScreen.ty, width, _movie->height() * toScreen.d});
    for (const PlacedPicture& placed : _movie->poseAt(_frame)) {
        if (placed.alpha <= 0) continue;
        canvas.draw(_pictures->picture(placed.picture), placed.matrix.then(toScreen), placed.alpha);
    }
    canvas.setClip(std::nullopt);
    canvas.fill({0, height - 150, width, 150}, 0x000000, 1);
    for (const Line& line : _caption) canvas.draw(line.picture, line.place);
    if (hintsAtSkipping()) canvas.draw(_skipHint.picture, _skipHint.place);
}

platform::Bitmap IntroManager::letter(std::string_view words, int size, std::uint32_t colour) const {
    platform::TextStyle style{.faces = platform::TextStyle::everyFace(), .size = size, .color = colour};
    // The other faces have some of the Chinese characters, in their Japanese shapes.
    if (_context.languageName() == LanguageType::ZH_ZH) style.faces.insert(style.faces.begin(), "fonts/chinese.ttc");
    std::vector<platform::Bitmap> glyphs;
    int width = 1, height = 1;
    for (const char16_t code : platform::toUtf16(words)) {
        width += glyphs.emplace_back(_context.platform().glyphs->draw(style, code)).width();
        height = std::max(height, glyphs.back().height());
    }
    platform::Bitmap line(width, height);
    int x = 0;
    for (const platform::Bitmap& glyph : glyphs) line.draw(glyph, std::exchange(x, x + glyph.width()), 0);
    return line;
}

Point IntroManager::screen() const {
    return {1.0 * _context.stage().fullScreenWidth(), 1.0 * _context.stage().fullScreenHeight()};
}

Matrix IntroManager::movieToScreen() const {
    const double scale = screen().x / IContext::DESIGN_WIDTH;
    return {scale, 0, 0, scale, 0, (screen().y - _movie->height() * scale) / 2};
}

}  // namespace skv
