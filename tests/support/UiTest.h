#pragma once

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "vantor/Vantor.h"
#include "vantor/text/FontManager.h"

namespace test {

using Texts = std::vector<std::string>;

// A TestContext, with a finger that goes through the real touch path.
class UiTest : public testing::Test {
protected:
    UiTest() {
        for (int i = 0; i < 100 && !context.imageManager().bigAssLoaded(); ++i) platform.frame();
        context.layers().layer(skv::LayerId::INTERFACE).add(root);
    }
    ~UiTest() override { context.engine().destroy(); }

    void tap(vantor::Point at) { drag(at, {}, 0); }
    // Taps the middle of what is seen of the object.
    void tap(const vantor::DisplayObject& object) {
        const vantor::Point centre = skv::boxOf(object).centre();
        tap({object.globalX() - object.x() + centre.x, object.globalY() - object.y() + centre.y});
    }
    // Moves by one step a frame, and lets go.
    void drag(vantor::Point at, vantor::Point step, int steps) {
        stage.press(at);
        platform.frame();
        for (int i = 0; i < steps; ++i) {
            at = {at.x + step.x, at.y + step.y};
            stage.moveTo(at);
            platform.frame();
        }
        stage.release(at);
        platform.frame();
    }
    // Long enough for any slide to end.
    void settle() { platform.play(1100); }

    // The texts that can be seen in a tree, in tree order.
    static Texts textsIn(const vantor::DisplayObject& object) {
        if (!object.visible()) return {};
        const auto* field = vantor::as<const vantor::TextField>(&object);
        if (field) return field->text().empty() ? Texts{} : Texts{field->text()};
        Texts texts;
        for (const auto& child : object.children()) std::ranges::copy(textsIn(*child), std::back_inserter(texts));
        return texts;
    }

    TestPlatform platform;
    TestStage& stage = platform.testStage();
    vantor::Ref<TestContext> heldContext = vantor::makeRef<TestContext>(platform);
    TestContext& context = *heldContext;
    skv::WindowManager& windows = context.windowManager();
    // An empty sprite on the interface layer.
    vantor::Ref<skv::SkelSprite> root = vantor::makeRef<skv::SkelSprite>(context);
};

// A UiTest that changes language, each drawn as the game draws it.
class LanguagesUiTest : public UiTest {
protected:
    LanguagesUiTest() {
        fonts.setCustomLanguages({"RU_RU", "KO_KO", "JA_JA", "ZH_ZH"});
        fonts.setTextStyles(*platform.files->read(platform::Folder::APPLICATION, "text_styles"));
    }

    void speak(std::string_view language) {
        context.changeLanguage(language, false);
        fonts.setLanguage(language);
        fonts.change();
    }

    vantor::FontManager& fonts = context.engine().fonts();
};

}  // namespace test
