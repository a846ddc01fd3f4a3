#include <gtest/gtest.h>

#include "data/content/Content.h"
#include "platform/Files.h"
#include "presentation/SplashManager.h"
#include "support/TestContext.h"
#include "vantor/text/TextField.h"

namespace test {
namespace {

using namespace skv;

// With the game's content, from which the splash draws its hint.
class ContentContext : public TestContext {
public:
    explicit ContentContext(TestPlatform& platform) : TestContext(platform) {
        _content = makeRef<Content>(platform);
        _content->init(platform.files->path(platform::Folder::APPLICATION, Content::FILE_NAME).value());
    }
};

struct Splash : testing::Test {
    ~Splash() override { context->engine().destroy(); }

    // What the cutscene layer holds, a text by its words.
    std::vector<std::string> cutscene() const {
        std::vector<std::string> shown;
        for (const auto& child : context->layers().layer(LayerId::CUTSCENE).objects()) {
            const auto* field = as<vantor::TextField>(child);
            shown.push_back(field ? field->text() : "picture");
        }
        return shown;
    }

    TestPlatform platform;
    Ref<ContentContext> context = makeRef<ContentContext>(platform);
};

// The splash may go before the hint's answer comes, and the hint must then not stay over the game.
TEST_F(Splash, AHintShowsWithTheSplashAndGoesWithIt) {
    for (const bool goneFirst : {false, true}) {
        const auto splash = makeRef<SplashManager>(*context);
        splash->init();
        splash->onContextCreated();
        splash->engineReady();
        if (goneFirst) splash->removeSplashScreen();
        platform.frame(3);
        if (!goneFirst) {
            const auto shown = cutscene();
            ASSERT_EQ(shown.size(), 3U);
            EXPECT_FALSE(shown.back().empty()) << "the hint's words";
            splash->removeSplashScreen();
        }
        EXPECT_TRUE(cutscene().empty()) << goneFirst;
    }
}

}  // namespace
}  // namespace test
