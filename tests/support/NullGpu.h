/*
 * Lets the engine run its frames without a driver: creating calls hand out empty objects and
 * drawing calls do nothing. It keeps only what tests ask about, which is the blend count, the
 * texture sources and whether the context is lost. TestStage hands it out until a real screen
 * takes its place.
 */
#pragma once

#include <vector>

#include "platform/Gpu.h"

namespace test {

// A context that takes everything and draws nothing, so no picture is ever decoded for it.
class NullGpu final : public platform::Gpu {
public:
    // There is no way back. TestStage::createGpu makes a new context instead, whose count and
    // sources start afresh.
    void lose() { _lost = true; }

    // How often the blend factors were set.
    int blendChanges = 0;

    // Once on, every bitmap that a texture is made from, sharing its pixels or its file.
    bool keepsSources = false;
    // Texture sources stay until this context goes or the test clears the list. Compressed
    // textures leave no entry.
    std::vector<platform::Bitmap> sources;

    bool lost() const override { return _lost; }
    int maxTextureSize() const override { return platform::Bitmap::MAX_SIDE; }

    void configureBackBuffer(int, int) override {}
    void clear(double, double, double) override {}
    void present() override {}

    std::unique_ptr<platform::GpuTexture> createTexture(int, int, const platform::Bitmap& bitmap) override {
        if (keepsSources) sources.push_back(bitmap);
        return std::make_unique<platform::GpuTexture>();
    }
    std::unique_ptr<platform::GpuTexture> createCompressedTexture(std::shared_ptr<const std::string>) override {
        return std::make_unique<platform::GpuTexture>();
    }
    std::unique_ptr<platform::GpuVertexBuffer> createVertexBuffer(std::size_t) override {
        return std::make_unique<platform::GpuVertexBuffer>();
    }
    std::unique_ptr<platform::GpuIndexBuffer> createIndexBuffer(std::span<const std::uint32_t>) override {
        return std::make_unique<platform::GpuIndexBuffer>();
    }
    std::unique_ptr<platform::GpuProgram> createProgram(std::string_view, std::string_view,
                                                        platform::Addressing) override {
        return std::make_unique<platform::GpuProgram>();
    }
    // Apart from lost(), this is the one call whose result tells of a loss. The creating calls
    // still hand out objects after it.
    bool upload(platform::GpuVertexBuffer&, std::span<const std::byte>) override { return !_lost; }

    void setProgram(platform::GpuProgram&) override {}
    void setVertexConstants(int, std::span<const float>) override {}
    void setFragmentConstant(std::span<const float, 4>) override {}
    void setVertexBufferAt(int, platform::GpuVertexBuffer*, std::size_t, platform::VertexFormat) override {}
    void setTexture(platform::GpuTexture&) override {}
    // Counts calls without comparing the factors, so setting the same pair twice adds two.
    void setBlendFactors(platform::BlendFactor, platform::BlendFactor) override { ++blendChanges; }
    void setStencil(platform::StencilMode, int) override {}
    void drawTriangles(platform::GpuIndexBuffer&, int, int) override {}

private:
    bool _lost = false;
};

}  // namespace test
