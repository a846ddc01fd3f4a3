#include "play/gallery/Gallery.h"

#include <cstdlib>
#include <filesystem>

#include "enums/LanguageType.h"
#include "vantor/text/TextField.h"

namespace test {

using namespace skv;

namespace {

// A row is broken only once it has passed the edge of its box, so it may end a few pixels outside.
constexpr double WRAP_SLACK = 12;

// As the system names them.
constexpr std::array LANGUAGES = {"en"};

class GalleryTest : public testing::Test {
public:
    GalleryTest(void (*play)(Visitor&), const std::string& language) : _play(play) {
        _visitor.device.language = language.substr(0, 2);
        _visitor.device.preferredLanguages = {language};
    }

    void TestBody() override { _play(_visitor); }

private:
    void (*_play)(Visitor&);
    Visitor _visitor;
};

}  // namespace

// Registers Gallery_<language>.<name> for every language.
Scene::Scene(const char* name, void (*play)(Visitor&)) : name(name), play(play) {
    for (const std::string language : LANGUAGES) {
        const std::string suite = "Gallery_" + platform::join(platform::split(language, "-"), "_");
        testing::RegisterTest(suite.c_str(), name, nullptr, nullptr, __FILE__, __LINE__,
                              [=]() -> GalleryTest* { return new GalleryTest(play, language); });
    }
}

void Visitor::shot(const std::string& name) {
    for (const TextField* field : textFields()) {
        EXPECT_TRUE(field->overflow().x <= WRAP_SLACK && field->overflow().y == 0)
            << name << ": \"" << field->text() << "\" leaves its box";
        EXPECT_TRUE(field->missingGlyphs().empty()) << name << ": \"" << field->text() << "\" lacks a glyph";
    }
    const char* gallery = std::getenv("SKELVANE_GALLERY");
    if (!gallery) return;
    std::filesystem::path folder = gallery;
    if (context().languageName() != LanguageType::EN_EN) folder /= context().languageName();
    std::filesystem::create_directories(folder);
    saveScreenshot(folder / (name + ".png"));
}

}  // namespace test
