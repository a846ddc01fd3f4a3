/*
 * Fills in the symbols of each .movie file that name a look, checks what the children of each
 * symbol refer to, and writes the result as compact XML. One Casting serves all files, so the rig
 * and the looks are read once. Filling a symbol also writes the pictures of its pieces, so it must
 * come before checkChildren, which looks for those pictures on disk.
 */
#include "movies/MovieStep.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "art/Sheets.h"
#include "people/Looks.h"

namespace tools {
namespace {

Path pictureFile(const Build& build, const std::string& name) {
    return build.assets / "images_mobile" / (name + ".png");
}

// Turns a symbol that names a look and a motion into plain children, one for each bone.
class Casting {
public:
    // The looks are read with _sheets, so _sheets must be declared before _looks: members are
    // initialised in the order of declaration. Only a reference to the build is kept, so the build
    // must outlive this object.
    explicit Casting(const Build& build)
        : _build(build), _sheets(build), _rig(build), _looks(readLooks(build, _sheets)) {}

    // Changes the document although it is const and takes the symbol by value, because a pugixml
    // node is a handle to the tree.
    void fill(pugi::xml_node symbol) const {
        const Look look = costume(symbol);
        const double zoom = symbol.attribute("zoom").as_double(1);
        const std::vector<Rig::Pose> poses = _rig.poses(look.body, symbol.attribute("motion").value());
        symbol.append_attribute("frames") = poses.size();
        for (std::size_t i = 0; i < _rig.bones().size(); ++i) {
            const Rig::Bone& bone = _rig.bones()[i];
            // A bone hidden in all poses gets no child. One shown in only some still gets a key
            // for every frame, with alpha 0 where it is hidden. Entry i of a pose belongs to bone
            // i of the rig.
            const bool seen = std::ranges::any_of(poses, [&](const Rig::Pose& pose) { return pose[i].shown; });
            if (!seen || !look.draws(bone)) continue;

            pugi::xml_node child = symbol.append_child("child");
            child.append_attribute("picture") = writePiece(look, bone, zoom).c_str();
            // The box is measured from the joint, while the picture starts at its own top left
            // corner. With box.x at -10 and a zoom of 2, the joint lies 20 pixels into the
            // picture.
            setNumber(child, "pivot-x", -bone.box.x * zoom);
            setNumber(child, "pivot-y", -bone.box.y * zoom);
            for (std::size_t frame = 0; frame < poses.size(); ++frame) {
                const Joint& joint = poses[frame][i];
                pugi::xml_node key = child.append_child("key");
                key.append_attribute("frame") = frame;
                setNumber(key, "x", joint.x * zoom);
                setNumber(key, "y", joint.y * zoom);
                setNumber(key, "rotation", joint.degrees);
                setNumber(key, "alpha", joint.shown);
            }
        }
    }

private:
    static void setNumber(pugi::xml_node node, const char* name, double value) {
        node.append_attribute(name) = formatNumber(value).c_str();
    }

    // The symbol's look, with any values that the symbol changes.
    Look costume(pugi::xml_node symbol) const {
        const std::string name = symbol.attribute("look").value();
        const auto found = std::ranges::find(_looks, name, &Look::name);
        if (found == _looks.end()) throw std::runtime_error("no look is called " + name);
        Look look = *found;
        // Only values that the look already has can be changed, and only in this copy. They were
        // filled in when the look was read, so a value made from another doesn't follow a change
        // to that other one.
        for (auto& [key, value] : look.values) value = symbol.attribute(key.c_str()).as_string(value.c_str());
        return look;
    }

    // Named by what it shows, so that symbols share their pieces.
    std::string writePiece(const Look& look, const Rig::Bone& bone, double zoom) const {
        const Picture piece = look.piece(_sheets, bone);
        // The zoom is part of the digest because the same drawing at another zoom is another
        // picture.
        std::string name = "actors/" + digest(piece.frames.front() + formatNumber(zoom));
        writeFile(pictureFile(_build, name), piece.render(_build, 0, zoom).toPng());
        return name;
    }

    const Build& _build;
    Sheets _sheets;
    Rig _rig;
    std::vector<Look> _looks;
};

void checkChildren(const Build& build, pugi::xml_node symbol) {
    for (const pugi::xml_node child : symbol.children("child")) {
        if (const std::string inner = child.attribute("symbol").value(); !inner.empty()) {
            // Searching only the siblings that follow means that a symbol can't contain itself or
            // an earlier one, which rules out loops.
            pugi::xml_node later = symbol.next_sibling();
            while (later && later.attribute("name").value() != inner) later = later.next_sibling();
            if (!later) throw std::runtime_error("no later symbol is called " + inner);
        } else if (const std::string picture = child.attribute("picture").value();
                   !exists(pictureFile(build, picture))) {
            throw std::runtime_error("the pack png has no picture called " + picture);
        }
    }
}

}  // namespace

void buildMovies(const Build& build) {
    const Casting casting(build);
    for (const Path& source : listFiles(build.content / "movies", ".movie")) {
        pugi::xml_document document;
        if (const auto result = document.load_string(readFile(source).c_str()); !result) {
            throw std::runtime_error(source.string() + ": " + result.description());
        }
        for (const pugi::xml_node symbol : document.child("movie").children("symbol")) {
            // The inner errors don't know the file or the symbol, so both are put in front here.
            try {
                if (symbol.attribute("look")) casting.fill(symbol);
                checkChildren(build, symbol);
            } catch (const std::exception& error) {
                throw std::runtime_error(source.string() + ": " + symbol.attribute("name").value() + ": " +
                                         error.what());
            }
        }
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        writeFile(build.assets / "assets_mobile" / source.stem() / source.filename(), text.str());
    }
}

}  // namespace tools
