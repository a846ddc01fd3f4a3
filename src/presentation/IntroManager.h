#pragma once

#include <optional>
#include <vector>

#include "assets/SkelSound.h"
#include "assets/movie/MovieRasteriser.h"
#include "context/IContext.h"
#include "platform/Overlay.h"

namespace skv {

// Plays the film of a first run above the game, between black curtains, with the captions in the player's language.
// Two taps skip it.
class IntroManager : public EventDispatcher, private platform::OverlayView {
public:
    // The first caption, or a skip.
    static constexpr EventType ADDED = "added";
    // The last frame.
    static constexpr EventType COMPLETE = "complete";
    // The curtains have gone.
    static constexpr EventType REMOVED = "removed";

    explicit IntroManager(IContext& context) : _context(context) {}

    // A film that cannot be loaded is over at once, with all three notices.
    void start();
    void hold();
    void resume();

    bool playing() const { return _movie.has_value(); }
    int frame() const { return _frame; }
    // Whether the hint shows, and so a tap would skip.
    bool hintsAtSkipping() const;
    // Whether the caption on show keeps to the face of its speech bubble, and the bubble to the stage.
    bool captionFits() const { return _caption.empty() || _captionFits; }

private:
    // A line of text, placed in device pixels.
    struct Line {
        platform::Bitmap picture;
        Matrix place;
    };

    void onFrame() override;
    void draw(platform::Canvas& canvas) override;
    bool onPointer(const platform::PointerEvent& event) override;
    bool onKey(const platform::KeyEvent& event) override;

    void enterFrame(int frame);
    void playCue(std::string_view sound);
    void stopScore();
    void showTextBox(int index);
    std::vector<platform::Bitmap> wrap(std::string_view text, int width) const;
    bool fitsBubble(const std::vector<Line>& lines);
    void onSkipInput();
    void end();
    void onCurtainsGone();

    platform::Bitmap letter(std::string_view words, int size, std::uint32_t colour) const;
    Point screen() const;
    Matrix movieToScreen() const;
    double curtainTime() const { return _curtainTime; }
    void setCurtainTime(double seconds) { _curtainTime = seconds; }

    IContext& _context;
    std::optional<Movie> _movie;
    std::optional<MovieRasteriser> _pictures;
    int _frame = 0;
    // Of the film, in milliseconds.
    double _time = 0;
    std::int64_t _lastTick = 0;
    // The stage's frames in which the film played.
    int _framesRun = 0;
    bool _held = false;
    // Not from the sound manager, which is switched off during the film.
    std::vector<Ref<SkelSound>> _score;

    std::vector<Line> _caption;
    bool _captionFits = true;
    Line _skipHint;
    std::int64_t _skipArmedUntil = 0;
    bool _skipped = false;
    // Since the curtains began to part, in seconds.
    double _curtainTime = 0;
};

}  // namespace skv
