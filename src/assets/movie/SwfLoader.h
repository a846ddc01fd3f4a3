#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/movie/MovieRasteriser.h"
#include "vantor/display/DisplayObject.h"

namespace skv {

class IContext;

// Shows a movie's first frame as engine sprites, one for each child.
class SwfLoader : public EventDispatcher {
public:
    // The third part of the path names the symbol to show. The movie is read on a later turn.
    SwfLoader(std::string_view path, IContext& context);

    // One that is filled later sends IMAGE_LOADED. It stays empty when the movie cannot be read.
    Ref<DisplayObject> getSprite();

private:
    void load(const std::string& path);
    void fill(DisplayObject& holder);

    IContext& _context;
    MovieRasteriser _rasteriser;
    std::optional<Movie> _source;
    // By class name.
    ByName<Ref<VantorTexture>> _textures;
    std::vector<Ref<DisplayObject>> _waitingQueue;
};

}  // namespace skv
