#include "play/gallery/Gallery.h"

#include <cstdlib>
#include <filesystem>

#include "enums/LanguageType.h"
#include "ui/ScrollContainer.h"
#include "ui/SkelButton.h"
#include "ui/windows/Window.h"
#include "vantor/text/TextField.h"

namespace test {

using namespace skv;

namespace {

// A row is broken only once it has passed the edge of its box, so it may end a few pixels outside.
constexpr double WRAP_SLACK = 12;

// As the system names them.
constexpr std::array LANGUAGES = {"en", "de", "fr", "es", "it", "pl", "pt-BR", "pt-PT", "ru", "ko", "ja", "zh"};

// The glyphs' pictures have a clear margin, and so may reach this far into a neighbour unseen.
constexpr double GLYPH_MARGIN = 4;

Box onScreen(const TextField& field) {
    const Box box = field.textBounds();
    return {field.globalX() + box.x * field.scaleX(), field.globalY() + box.y * field.scaleY(),
            box.width * field.scaleX(), box.height * field.scaleY()};
}

// The window that a thing lies on, or the list within it: a list hides what has scrolled out of it.
const DisplayObject* sheetOf(const DisplayObject* object) {
    while (object && !dynamic_cast<const Window*>(object) && !dynamic_cast<const ScrollContainer*>(object)) {
        object = object->parent();
    }
    return object;
}

// A label beside an icon has no box of its own, and a plain one gets no slack: both must stay on the button's face.
bool leavesButton(const TextField& field) {
    const auto* button = dynamic_cast<const SkelButton*>(field.parent());
    if (!button || field.fontStyle() != button->textField()->fontStyle()) return false;
    const Box label = field.textBounds();
    return field.x() + label.x + label.width > button->textField()->containerWidth() - GLYPH_MARGIN;
}

// A text with no box never wraps, so only the edge of the screen stops it.
bool leavesScreen(const TextField& field, double screenWidth) {
    const Box box = onScreen(field);
    return sheetOf(&field) && field.containerWidth() == 0 && (box.x < 0 || box.x + box.width > screenWidth);
}

// Equal words do not count: an open tab lies over its own closed look.
bool collide(const TextField& first, const TextField& second) {
    if (first.text() == second.text() || !sheetOf(&first) || sheetOf(&first) != sheetOf(&second)) return false;
    const Box a = onScreen(first);
    const Box b = onScreen(second);
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 2 * GLYPH_MARGIN &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 3 * GLYPH_MARGIN;
}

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
    const std::vector<TextField*> fields = textFields();
    for (auto at = fields.begin(); at != fields.end(); ++at) {
        const TextField& field = **at;
        const auto fail = [&](std::string_view fault) {
            ADD_FAILURE() << name << ": \"" << field.text() << "\" " << fault << " (" << field.fontStyle() << ", box "
                          << field.containerWidth() << " x " << field.containerHeight() << ')';
        };
        if (field.overflow().x > WRAP_SLACK || field.overflow().y > 0) fail("leaves its box");
        if (leavesButton(field)) fail("leaves its button");
        if (leavesScreen(field, context().bounds().width)) fail("leaves the screen");
        if (!field.missingGlyphs().empty()) fail("lacks a glyph");
        for (auto other = fields.begin(); other != at; ++other) {
            if (collide(field, **other)) fail(concat("runs into \"", (*other)->text(), '"'));
        }
    }
    const char* gallery = std::getenv("SKELVANE_GALLERY");
    if (!gallery) return;
    std::filesystem::path folder = gallery;
    if (context().languageName() != LanguageType::EN_EN) folder /= context().languageName();
    std::filesystem::create_directories(folder);
    saveScreenshot(folder / (name + ".png"));
}

}  // namespace test
