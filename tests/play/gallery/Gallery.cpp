#include "play/gallery/Gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <utility>

#include "enums/LanguageType.h"
#include "play/gallery/GroundCheck.h"
#include "play/gallery/PictureFit.h"
#include "popups/tutorial/TalkWindows.h"
#include "residents/Keepling.h"
#include "shelter/floors/Floor.h"
#include "social/tunnel/FriendShaft.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"
#include "ui/Layout.h"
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

// A tip this close to words seems to show them.
constexpr double NEAR_WORDS = 10;

// The steps whose own place for the arrow lies over words, in some language or in all: on the words of what it shows,
// on a neighbour's or on the tutor's. There the arrow stays where the step puts it, and its words go unjudged.
const std::set<std::string, std::less<>> ARROW_OVER_WORDS = {
    // Over the hire list's heading, above its first row.
    "tutorial-21",
    "tutorial-30",
    "lesson-friends-09",
    // Over the name of the floor above.
    "lesson-friends-07",
    // Over the heading above the button.
    "lesson-friends-02",
    "lesson-friends-16",
    "lesson-hire-02",
    "lesson-workaholic-02",
    // Over the button's own price, from below.
    "lesson-construction-02",
    // Over the trainee's skill, from the left.
    "lesson-expert-05",
    // Over the tutor's words, above a button that stands just below them.
    "lesson-production-02",
    "lesson-selling-02",
    // Over the shaft's sign, on a line of the screen.
    "lesson-tunnel-05",
};

// Pixels that rounding may cost the arrow's picture.
constexpr double ROUNDING = 1;

bool overlap(const Box& a, const Box& b, double by) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > by &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > by;
}

bool within(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* part = &object; part; part = part->parent()) {
        if (part == &ancestor) return true;
    }
    return false;
}

const DisplayObject* rootOf(const DisplayObject& object) {
    const DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return root;
}

// The arrow as drawn: the picture points down from the middle of its lower edge and turns about its centre,
// counter-clockwise on a screen whose y runs down.
struct Drawn {
    Point tip;
    Box box;
};

Drawn drawn(const DisplayObject& picture) {
    const double width = picture.width() * picture.scaleX();
    const double height = picture.height() * picture.scaleY();
    const Point centre{picture.globalX() + width / 2, picture.globalY() + height / 2};
    const double turn = picture.rotation();
    const bool across = std::abs(std::sin(turn)) > 0.5;
    const double seenWidth = across ? height : width;
    const double seenHeight = across ? width : height;
    return {{centre.x + height / 2 * std::sin(turn), centre.y + height / 2 * std::cos(turn)},
            {centre.x - seenWidth / 2, centre.y - seenHeight / 2, seenWidth, seenHeight}};
}

// What the player sees of the thing pointed at: of a button its art, not the wider area that takes its taps. A floor
// or a shaft keeps its pictures on layers of their own: a floor spans the shelter, and a shaft is seen where it
// takes taps.
Box seen(const DisplayObject& subject, double screenWidth) {
    if (const auto* button = dynamic_cast<const SkelButton*>(&subject)) return toScreen(subject, button->face());
    if (const auto* shaft = dynamic_cast<const FriendShaft*>(&subject)) return seen(shaft->tapSurface(), screenWidth);
    if (const auto* floor = dynamic_cast<const Floor*>(&subject))
        return {floor->globalX(), floor->globalY(), screenWidth, floor->height()};
    const Box box = screenBoxOf(subject);
    return box.width > 0 && box.height > 0 ? box : subject.getBounds(nullptr);
}

// A resident is as wide as his body, whatever he holds.
bool rests(const DisplayObject& subject, Point point, double screenWidth) {
    if (const auto* resident = dynamic_cast<const Keepling*>(&subject))
        return const_cast<Keepling*>(resident)->collision(point.x, point.y);
    return seen(subject, screenWidth).contains(point.x, point.y);
}

// The way the arrow points, and so the way the bob takes it back from where it rests.
Point pointing(ArrowSide side) {
    switch (side) {
        case ArrowSide::ABOVE: return {0, 1};
        case ArrowSide::BELOW: return {0, -1};
        case ArrowSide::RIGHT: return {-1, 0};
        case ArrowSide::LEFT: return {1, 0};
    }
    return {};
}

class GalleryTest : public testing::Test {
public:
    GalleryTest(std::function<void(Visitor&)> play, const std::string& language)
        : _play(std::move(play)), _language(language) {
        _visitor.device.language = language.substr(0, 2);
        _visitor.device.preferredLanguages = {language};
    }

    void TestBody() override {
        _play(_visitor);
        std::cout << "Texts measured against their pictures: " << _visitor.fitted << '\n';
        for (const auto& [kind, margins] : _visitor.balloons) {
            std::cout << "Balloons of " << kind << " talk windows measured in " << _language << " ("
                      << testing::UnitTest::GetInstance()->current_test_info()->name() << "): " << margins.windows
                      << ", left " << margins.leastLeft << " to " << margins.mostLeft << " px, right "
                      << margins.leastRight << " to " << margins.mostRight << " px, apart by at most "
                      << margins.mostApart << " px\n";
        }
    }

private:
    std::function<void(Visitor&)> _play;
    std::string _language;
    Visitor _visitor;
};

}  // namespace

// Registers Gallery_<language>.<name> for every language.
Scene::Scene(const std::string& name, std::function<void(Visitor&)> play) {
    for (const std::string language : LANGUAGES) {
        const std::string suite = "Gallery_" + platform::join(platform::split(language, "-"), "_");
        testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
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
    fitted += checkPictureFit(*this, name, fields);
    checkArrow(name, fields);
    int sampled = 0;
    const Drawings drawings = drawWithAndWithoutWords(*this, fields);
    checkGround(*this, name, fields, drawings, sampled);
    checkBalloonMargins(*this, name, fields, drawings, balloons);
    const platform::Bitmap& screen = drawings.seen;
    std::cout << name << ": the ground of " << sampled << " of " << fields.size() << " labels judged\n";
    const char* gallery = std::getenv("SKELVANE_GALLERY");
    if (!gallery) return;
    std::filesystem::path folder = gallery;
    if (context().languageName() != LanguageType::EN_EN) folder /= context().languageName();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    if (!(std::ofstream(file, std::ios::binary) << screen.encodePng()))
        throw std::runtime_error("cannot write " + file.string());
}

// The tutorial's arrow rests with its tip on what the player is asked to touch; its tail may pass the screen's edge.
// Unless the step's own place for it lies over words, it covers none of the thing's words, and in its bob it never
// seems to point at other words instead, nor hides the tutor's.
void Visitor::checkArrow(const std::string& name, const std::vector<TextField*>& fields) {
    const Tutorial* tutorial = game().tutorialManager->running();
    if (!tutorial || !tutorial->arrow().visible()) return;
    const TutorialArrow& arrow = tutorial->arrow();
    const auto fail = [&](std::string_view fault) { ADD_FAILURE() << name << ": the tutorial's arrow " << fault; };
    const DisplayObject* subject = arrow.subject();
    if (!subject || subject->destroyed()) return fail("points at something that is gone");

    const Drawn now = drawn(*arrow.getChildAt(0));
    const DisplayObject& layer = *arrow.parent();
    const Point rest = arrow.target() + Point{layer.globalX() - context().offset(), layer.globalY()};
    const Point way = pointing(arrow.side());
    // From the resting place the bob draws it back, against the way it points.
    const double back = (rest.x - now.tip.x) * way.x + (rest.y - now.tip.y) * way.y;
    const double aside = (rest.x - now.tip.x) * way.y - (rest.y - now.tip.y) * way.x;
    if (std::abs(aside) > ROUNDING || back < -ROUNDING || back > TutorialArrow::BOB + ROUNDING)
        fail(concat("is drawn with its tip at ", now.tip.x, ", ", now.tip.y, ", off its bob from ", rest.x, ", ",
                    rest.y));

    const Box target = seen(*subject, context().bounds().width);
    if (!rests(*subject, rest, context().bounds().width))
        fail(concat("rests at ", rest.x, ", ", rest.y, ", off what it shows, at ", target.x, ", ", target.y, " (",
                    target.width, " x ", target.height, ')'));
    const Point shift = rest - now.tip;
    const Box resting{now.box.x + shift.x, now.box.y + shift.y, now.box.width, now.box.height};
    std::vector<Point> bob;
    for (double along = 0; along <= TutorialArrow::BOB; along += TutorialArrow::BOB / 5) {
        bob.push_back(rest - Point{way.x * along, way.y * along});
    }
    // A floor or a shaft is so large that the whole bob stays on it, or the arrow seems to show its neighbour.
    const bool large = dynamic_cast<const Floor*>(subject) || dynamic_cast<const FriendShaft*>(subject);
    const Box on{target.x - ROUNDING, target.y - ROUNDING, target.width + 2 * ROUNDING, target.height + 2 * ROUNDING};
    if (large && !std::ranges::all_of(bob, [&](Point tip) { return on.contains(tip.x, tip.y); }))
        fail(concat("leaves what it shows in its bob from ", rest.x, ", ", rest.y));

    if (ARROW_OVER_WORDS.contains(name)) return;
    // Bobbing, it sweeps all between where it rests and where it turns back.
    const Box swept{std::min(resting.x, resting.x - way.x * TutorialArrow::BOB),
                    std::min(resting.y, resting.y - way.y * TutorialArrow::BOB),
                    resting.width + std::abs(way.x) * TutorialArrow::BOB,
                    resting.height + std::abs(way.y) * TutorialArrow::BOB};
    for (const TextField* field : fields) {
        const Box words = onScreen(*field);
        if (dynamic_cast<const TutorialTalkWindow*>(sheetOf(field))) {
            if (overlap(swept, words, GLYPH_MARGIN)) fail(concat("covers the tutor's words \"", field->text(), '"'));
            continue;
        }
        // A large thing's words lie on layers of its own, but on no window.
        const bool own = within(*field, *subject) ||
                         (large && !sheetOf(field) && target.contains(words.centre().x, words.centre().y));
        if (own) {
            if (overlap(resting, words, GLYPH_MARGIN)) fail(concat("covers \"", field->text(), '"'));
            continue;
        }
        // Words on another sheet or layer lie above or below it, and are not what the arrow seems to show.
        if (sheetOf(field) != sheetOf(subject) || rootOf(*field) != rootOf(*subject)) continue;
        const Box near{words.x - NEAR_WORDS, words.y - NEAR_WORDS, words.width + 2 * NEAR_WORDS,
                       words.height + 2 * NEAR_WORDS};
        if (std::ranges::any_of(bob, [&](Point tip) { return near.contains(tip.x, tip.y); }))
            fail(concat("points at \"", field->text(), "\" in its bob"));
    }
}

}  // namespace test
