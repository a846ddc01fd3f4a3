#pragma once

#include <gtest/gtest.h>

#include "support/TestPlatform.h"
#include "vantor/Vantor.h"
#include "vantor/render/Layer.h"

namespace test {

// A running engine on a test platform.
class EngineTest : public testing::Test {
protected:
    EngineTest() { platform.turn(); }
    ~EngineTest() override { engine->destroy(); }

    vantor::Ref<vantor::Layer> addLayer(vantor::LayerType kind = vantor::LayerType::FAST,
                                        vantor::BlendType blend = vantor::BlendType::SCREEN) {
        return engine->getLayer(kind, blend);
    }

    // Runs one frame on the real GPU, and answers its picture.
    platform::Bitmap picture() {
        stage.useRealGpu();
        platform.frame();
        return stage.screenshot();
    }

    TestPlatform platform;
    TestStage& stage = platform.testStage();
    vantor::Ref<vantor::Vantor> engine = vantor::makeRef<vantor::Vantor>(platform);
};

}  // namespace test
