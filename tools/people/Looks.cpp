/*
 * Reads the looks from looks.xml and draws them, either one piece at a time or as a whole figure
 * in a pose. Each look ends up with a full set of values, which draw hands to Sheets::compose
 * along with an SVG that refers to the shared pieces. The movie and people steps build on
 * readLooks and piece, and portraits puts the two halves together for the avatars.
 */
#include "people/Looks.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "art/Sheets.h"

namespace tools {
namespace {

using std::to_string;

constexpr const char* SOURCE = "art/people/looks.xml";
// Reaches from -32 to 32 across and from -99 to 1 down, around the point between the feet. The box
// for a prop starts 9 further left but is only 8 wider, so its right edge is at 31.
constexpr Box PORTRAIT{-32, -99, 64, 100};
// Further left, to take in what the far hand holds.
constexpr Box PORTRAIT_WITH_PROP{-41, -99, 72, 100};

// SVG applies the last transform first: the piece turns about its own origin and then moves to the
// joint. The other way round, it would swing about the figure's origin.
std::string usePiece(const Rig::Bone& bone, const Joint& joint) {
    return "<use href=\"#person_piece\" data-piece=\"" + bone.piece + "\" transform=\"translate(" +
           formatNumber(joint.x) + " " + formatNumber(joint.y) + ") rotate(" + formatNumber(joint.degrees) + ")\"/>";
}

Picture draw(const Look& look, const Sheets& sheets, const Box& box, const std::string& content) {
    try {
        // The group is shifted by minus the box's corner, so that this corner lands on 0, 0. In
        // PORTRAIT the point between the feet lands on 32, 99.
        Picture picture =
            sheets.compose("<svg data-name=\"" + look.name + "\" data-pack=\"big\" width=\"" + to_string(box.width) +
                               "\" height=\"" + to_string(box.height) + "\"><g" + " transform=\"translate(" +
                               to_string(-box.x) + " " + to_string(-box.y) + ")\">" + content + "</g></svg>",
                           look.values);
        picture.sheet = SOURCE;
        return picture;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(SOURCE) + ": " + look.name + ": " + error.what());
    }
}

// The values come by copy, starting with the colours, so nothing set for one look reaches the
// next. The start of the name settles the body, and "courier" wins over the sex.
Look readLook(pugi::xml_node node, Variables values) {
    Look look;
    look.name = node.attribute("name").value();
    const bool female = look.name.starts_with("female") || node.attribute("sex").value() == std::string("female");
    look.body = look.name.starts_with("courier") ? "courier" : female ? "female" : "male";
    look.kinds = kindsOfBody(look.body);
    if (look.name.starts_with("keepling")) std::erase(look.kinds, "idle2");

    const pugi::xml_node defaults = node.parent().child("defaults");
    const pugi::xml_node ofSex = female ? node.parent().child("female") : pugi::xml_node();
    // An attribute that defaults doesn't list would never be read below, so a misspelt one is
    // refused here.
    for (const pugi::xml_attribute given : node.attributes()) {
        const std::string name = given.name();
        if (name != "name" && name != "sex" && !defaults.attribute(given.name())) {
            throw std::runtime_error(std::string(SOURCE) + ": " + look.name + ": no value is called " + name);
        }
    }
    for (const pugi::xml_attribute fallback : defaults.attributes()) {
        const char* name = fallback.name();
        // The look's own value comes first, then the one for females, then the default. For other
        // looks ofSex is an empty node, which simply yields the default.
        const char* value = node.attribute(name).as_string(ofSex.attribute(name).as_string(fallback.value()));
        // Each result also goes into values, so a later default can refer to an earlier one. The
        // order of the attributes in defaults therefore matters.
        look.values[name] = values[name] = fillPlaceholders(value, values);
    }
    return look;
}

}  // namespace

std::string Look::clipName(const std::string& kind) const {
    // Whatever follows the last underscore is taken as the number, digits or not: "male_red" would
    // give "male_walk_red".
    const std::size_t number = name.rfind('_');
    return number == name.npos ? name + "_" + kind : name.substr(0, number) + "_" + kind + name.substr(number);
}

Picture Look::piece(const Sheets& sheets, const Rig::Bone& bone) const {
    return draw(*this, sheets, bone.box, usePiece(bone, {}));
}

Picture Look::figure(const Sheets& sheets, const Rig& rig, const Rig::Pose& pose, const Box& frame) const {
    std::string content;
    // SVG paints in document order, so a later bone covers an earlier one.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Rig::Bone& bone = rig.bones()[i];
        if (pose[i].shown && draws(bone)) {
            content += usePiece(bone, pose[i]);
        }
    }
    return draw(*this, sheets, frame, content);
}

std::vector<std::string> kindsOfBody(const std::string& body) {
    if (body == "courier") return {"idle1", "walk"};
    return {"idle1", "idle2", "walk", "wave", "jump"};
}

std::vector<Look> readLooks(const Build& build, const Sheets& sheets) {
    pugi::xml_document document;
    if (const auto result = document.load_string(readFile(build.content / SOURCE).c_str()); !result) {
        throw std::runtime_error(std::string(SOURCE) + ": " + result.description());
    }
    Variables colours = sheets.palette();
    // A colour given here replaces the palette's colour of the same name.
    for (const pugi::xml_attribute colour : document.document_element().child("colours").attributes()) {
        colours[colour.name()] = colour.value();
    }
    std::vector<Look> looks;
    for (const pugi::xml_node node : document.document_element().children("look")) {
        looks.push_back(readLook(node, colours));
    }
    return looks;
}

std::vector<Picture> portraits(const Build& build, const Sheets& sheets) {
    const Rig rig(build);
    const std::vector<Look> looks = readLooks(build, sheets);
    // Sized beforehand so that each parallel task writes only its own slot, which needs no lock
    // and keeps the order of the looks.
    std::vector<Picture> pictures(looks.size());
    parallelFor(looks.size(), [&](std::size_t i) {
        const Look& look = looks[i];
        pictures[i] = look.figure(sheets, rig, rig.poses(look.body, "idle1").front(),
                                  look.hasProp() ? PORTRAIT_WITH_PROP : PORTRAIT);
        pictures[i].name += "_avatar";
    });
    return pictures;
}

}  // namespace tools
