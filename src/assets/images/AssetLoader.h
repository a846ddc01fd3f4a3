#pragma once

#include <string>
#include <vector>

#include "assets/images/SpriteLibrary.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

namespace native {
class ImageLoader;
}

// Reads one big atlas, from the turn after it is made, and sends COMPLETE. The game cannot go on without the atlas,
// so a file that is missing or malformed ends the program.
class AssetLoader : public EventDispatcher {
public:
    AssetLoader(IContext& context, std::string name);

    const std::string& name() const { return _name; }
    const std::vector<SpritesheetFrame>& frames() const { return _frames; }
    // Makes the texture, once the atlas is in.
    virtual Ref<VantorTexture> texture() = 0;

protected:
    virtual void onJSONComplete() = 0;

    std::string pictureFile(std::string_view extension) const;
    void complete() { dispatch(Event::COMPLETE); }
    void fail(const std::string& file) const;

    IContext& _context;

private:
    void readDescription();

    std::string _name;
    std::vector<SpritesheetFrame> _frames;
};

class AssetLoaderNoCompressed final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

    Ref<VantorTexture> texture() override;

private:
    void onJSONComplete() override;
    void onPictureFailed() { fail(pictureFile(".png")); }

    Ref<native::ImageLoader> _picture;
};

class AssetLoaderCompressed final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

    Ref<VantorTexture> texture() override;

private:
    void onJSONComplete() override;

    std::string _bytes;
};

}  // namespace skv
