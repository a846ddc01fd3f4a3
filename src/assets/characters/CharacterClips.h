#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/characters/Motions.h"
#include "enums/SexType.h"
#include "vantor/display/GPUMovieClip.h"

namespace skv {

class IContext;

// The clips of cut-out characters. A character (a "category") is one sheet of part pictures; the parts move by the
// motion table of its body, and its props by tracks of its own.
class CharacterClips : public RefCounted {
public:
    explicit CharacterClips(IContext& context) : _context(context) {}

    // "female_yellow_008" for "female_yellow_idle1_008", "courier1" for "courier1_walk".
    static std::string categoryOf(std::string_view clipName);

    Ref<GPUMovieClip> getGPUMovieClip(std::string_view clipName);
    void setCelebritySex(std::string_view clipName, SexType sex) { _celebritySex[std::string(clipName)] = sex; }
    // The category is released with its last user.
    void removeUser(std::string_view category);

private:
    struct Category {
        Ref<GPUMovieClipDescription> description;
        // Not empty from the first request until the files are in.
        std::vector<Ref<GPUMovieClip>> waiting;
        int users = 0;
        // A clip read from the description, by body and then clip name. While it lives, a later clip of the same
        // name gets copies of its parts.
        std::map<std::string_view, ByName<Weak<GPUMovieClip>>> read;
    };

    void onPictureLoaded(Event& event);
    std::string_view bodyOf(std::string_view clipName) const;
    const Motions& motionTable(std::string_view body);
    void build(GPUMovieClip& clip, Category& category);
    void readParts(GPUMovieClip& clip, std::string_view body, const GPUMovieClipDescription& sheet);

    IContext& _context;
    ByName<Category> _categories;
    ByName<SexType> _celebritySex;
    // Read when a body is first needed.
    ByName<Motions> _motionTables;
};

}  // namespace skv
