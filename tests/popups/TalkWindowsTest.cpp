#include "popups/tutorial/TalkWindows.h"
#include "popups/tutorial/TutorialWindows.h"
#include "support/UiTest.h"
#include "ui/StyledTextField.h"

using namespace skv;

namespace {

constexpr std::array LANGUAGES{"EN_EN", "DE_DE", "FR_FR", "ES_ES", "IT_IT", "PL_PL",
                               "PT_BR", "PT_PT", "RU_RU", "KO_KO", "JA_JA", "ZH_ZH"};

class BigTutorWindow : public test::LanguagesUiTest {
protected:
    BigTutorWindow() { registerTutorialWindows(context.windowFactory()); }

    // The box of the words on the panel, as drawn.
    static Box drawnBox(const StyledTextField& words) {
        return {words.x(), words.y(), words.containerWidth() * words.scaleX(),
                words.containerHeight() * words.scaleY()};
    }
};

// On the 960-high screen the button's top lies at 132, which leaves the words 89 pixels from 15 down. Three rows are
// 90 high, and so are drawn that much smaller, about the middle of the panel; fewer are drawn as they are.
TEST_F(BigTutorWindow, TheWordsStandInTheirBoxBelowThePanelsTopInEveryLanguage) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (const char* language : LANGUAGES) {
        speak(language);
        cases.emplace_back(language, context.language().getText(text::TutorialOpening));
    }
    cases.emplace_back("EN_EN", "Welcome!");
    for (const auto& [language, text] : cases) {
        speak(language);
        const auto window = windows.open<TutorialModalBigTutorWindow>();
        window->init(text);
        settle();
        const StyledTextField& words = window->body();
        const Box box = drawnBox(words);
        const double rows = words.getTextHeight();
        EXPECT_LE(rows, words.containerHeight()) << language;
        if (rows <= 89) {
            EXPECT_EQ(words.scaleX(), 1) << language;
            EXPECT_EQ(box, (Box{30, 15, 580, 89})) << language;
        } else {
            EXPECT_DOUBLE_EQ(words.scaleX(), 89 / rows) << language;
            EXPECT_EQ(box.y, 15) << language;
            EXPECT_DOUBLE_EQ(box.height, 89) << language;
            EXPECT_DOUBLE_EQ(box.x + box.width / 2, 320) << language;
        }
        window->closeWindow();
        settle();
    }
}

// Chinese words are drawn at 0.9 from 30 pixels further right: three rows of them fit as they are.
TEST_F(BigTutorWindow, WordsScaledByTheLessonKeepTheirScaleWhereTheyFit) {
    speak("ZH_ZH");
    const auto window = windows.open<TutorialModalBigTutorWindow>();
    window->init(context.language().getText(text::TutorialOpening));
    window->scaleWords(0.9, 30);
    settle();
    const StyledTextField& words = window->body();
    ASSERT_EQ(words.getRowsCount(), 3);
    EXPECT_EQ(words.scaleX(), 0.9);
    EXPECT_EQ(words.x(), 60);
    EXPECT_EQ(words.y(), 15);
    EXPECT_LE(drawnBox(words).bottom(), 104);
}

}  // namespace
