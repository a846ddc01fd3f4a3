#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/images/Descriptions.h"
#include "platform/Bitmap.h"
#include "vantor/events/Event.h"

namespace skv {

class IContext;
class SkelSprite;

// A named region of an atlas page.
struct SpritesheetFrame {
    // With its ".png".
    std::string name;
    std::string spritesheet;
    Rectangle region;
    // How far a trimmed frame of a big atlas is shifted.
    Point offset{};
    // The texture of a big atlas.
    Ref<VantorTexture> atlas{};
    // The frame cut from a PNG page, which its sprites copy.
    Ref<Frame> shared{};
};

// Sprites by name: the frame table, and the textures of compressed and PNG files.
class SpriteLibrary : public RefCounted {
public:
    explicit SpriteLibrary(IContext& context);

    // Replaces an earlier frame of the same name.
    void addFrame(const SpritesheetFrame& frame) { _spritesheets[frame.name] = frame; }
    bool hasFrame(std::string_view name) const { return _spritesheets.contains(name); }

    Ref<SkelSprite> getSprite(std::string_view name, std::string_view folder);
    Ref<SkelSprite> getNormalSprite(std::string_view name, bool scaleEnabled);
    void disposeSprite(const SkelSprite& sprite);

    // Turns the newest decoded picture into a texture, and answers whether there was one.
    bool uploadOne();
    bool loading() const;

private:
    struct PngFile {
        Ref<VantorTexture> texture;
        // Not empty from the first request until the upload.
        std::vector<Ref<SkelSprite>> waiting;
        int users = 0;
        bool scaleEnabled = true;
    };
    struct Decoded {
        std::string url;
        platform::Bitmap bmp;
    };

    void addAtlasDescription(std::string_view name);
    SpritesheetFrame* findFrame(std::string_view name);
    Ref<SkelSprite> newSprite(std::string_view asset, std::string_view spritesheet) const;
    void startLoading(const std::string& path);
    void onDecoded(Event& event);
    void fill(SkelSprite& sprite, VantorTexture* texture);
    void releaseIfUnused(const std::string& path);

    IContext& _context;
    ByName<SpritesheetFrame> _spritesheets;
    // By the path without its folder.
    ByName<Ref<VantorTexture>> _compressedTextures;
    ByName<PngFile> _pngFiles;
    std::vector<Decoded> _textureQueue;
};

}  // namespace skv
