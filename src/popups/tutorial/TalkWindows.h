#pragma once

#include "ui/windows/Window.h"

namespace skv {

// The base of the windows in which the tutor speaks: a headline, and his words in a balloon.
class TutorialTalkWindow : public Window {
public:
    virtual void init(const std::string& headline, const std::string& words);
    StyledTextField& body() const { return *_text; }
    // Gives the words' field another width, scale and place, from which they are fitted into the balloon again.
    void refitBody(std::optional<double> width, double scale, Point shift);

protected:
    struct Speaker {
        std::string_view picture;
        Point at;
        Box balloon;
    };
    static constexpr Speaker TUTOR{"tutor", {53, 95}, {163, 95, WIDTH - 210, 160}};

    // How the words' box differs from the balloon.
    struct Fit {
        double extraWidth;
        double inset;
        double drop = 0;
    };

    using Window::Window;

    // The headline is centred on the screen, however wide its field.
    void build(double height, WindowType buttons, Fit fit, const Speaker& speaker = TUTOR,
               double headlineWidth = WIDE_HEADLINE);
    static constexpr double WIDE_HEADLINE = 700;
    // Sends OK, once.
    SkelButton* addContinueButton(double y, int caption = text::Continue);

private:
    void onContinue() { dispatch(SkelEvents::OK); }
    void fitWords();

    Ref<StyledTextField> _headline;
    Ref<StyledTextField> _text;
    Box _balloon;
    // Where the words' field lies and how it is scaled before they are fitted.
    Point _bodyAt;
    double _bodyScale = 1;
};

class TutorialModalWindow : public TutorialTalkWindow {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_MODAL_WINDOW;

    explicit TutorialModalWindow(IContext& context);

    void init(const std::string& headline, const std::string& words) override;
};

// Shown at the top of the screen while a step waits for the player to act.
class TutorialNonModalWindow : public TutorialTalkWindow {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_NONMODAL_WINDOW;

    explicit TutorialNonModalWindow(IContext& context);
};

class TutorialModalRewardWindow : public TutorialTalkWindow {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_MODAL_REWARD_WINDOW;
    static constexpr int DIAMONDS = 5;

    explicit TutorialModalRewardWindow(IContext& context);

    SkelSprite& getDiamond() const { return *_diamond; }

private:
    Ref<SkelSprite> _diamond;
};

// A courier speaks in the tutor's place.
class TutorialModalCourierWindow : public TutorialTalkWindow {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_MODAL_COURIER_WINDOW;

    explicit TutorialModalCourierWindow(IContext& context);
};

// Says what a promotion's gift is good for. The back key closes it, even though a tutorial runs.
class PromotionSecondWindow : public TutorialTalkWindow {
public:
    static constexpr WindowName NAME = SkelWindows::PROMOTION_SECOND_WINDOW;
    static constexpr double TOP = 100;
    static constexpr double HEIGHT = 279;

    explicit PromotionSecondWindow(IContext& context);

    bool backButton() const override { return true; }
};

// A panel across the bottom of the screen, with a large tutor standing on it. It sends OK, once.
class TutorialModalBigTutorWindow : public Window {
public:
    static constexpr WindowName NAME = SkelWindows::TUTORIAL_MODAL_BIG_TUTOR_WINDOW;

    explicit TutorialModalBigTutorWindow(IContext& context);

    void init(const std::string& words);
    StyledTextField& body() const { return *_text; }
    // Draws the words at another scale, from a place further right.
    void scaleWords(double scale, double shift);

private:
    void onOk() { dispatch(SkelEvents::OK); }
    void fitWords();

    Ref<StyledTextField> _text;
    Box _wordsBox;
    double _wordsScale = 1;
    double _wordsShift = 0;
};

}  // namespace skv
