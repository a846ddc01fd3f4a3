/*
 * Writes a motion table for each body, and for each look a sheet of its parts with an XML file
 * that names the sprites and clips. Looks with the same body share its table, so the body's
 * movement is stored once and only props have tracks in the XML. The sprite names and the table's
 * keys both come from partsOf and partName, which keeps them in step. FINENESS enters both the
 * size of the images and the matrices, so the two must change together. writePeopleSheets is a job
 * apart, which draws contact sheets.
 */
#include "people/PeopleStep.h"

#include <algorithm>

#include "art/Preview.h"
#include "art/Sheets.h"
#include "core/Atlas.h"
#include "people/Looks.h"

namespace tools {
namespace {

using std::to_string;
using Poses = std::vector<Rig::Pose>;

constexpr const char* FOLDER = "images_mobile/anims";
// The engine samples the nearest texel. Parts are stored this much finer than they are shown, and softened to match,
// so that they turn without jagged edges.
constexpr int FINENESS = 2;

// Each pixel becomes a weighted mean of the three by three around it.
Image softened(const Image& sharp) {
    // The weights add up to 16, so an even area keeps its value: nine pixels of 200 give 3200, and
    // (3200 + 8) / 16 is 200. The 8 makes the division round to the nearest.
    constexpr int WEIGHTS[] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    Image image = sharp;
    // The outermost pixels stay as they were, since they lack a full ring of neighbours.
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                int sum = 0;
                // Reads from the sharp image, so that pixels already softened don't feed into the
                // next ones. For i = 5 the neighbour is one to the right in the same row, with
                // weight 2.
                for (int i = 0; i < 9; ++i) sum += WEIGHTS[i] * sharp.at(x + i % 3 - 1, y + i / 3 - 1).*channel;
                image.at(x, y).*channel = (sum + 8) / 16;
            }
        }
    }
    return image;
}

// From the pixels of a bone's piece to its place; all zero while it is hidden.
std::array<double, 6> partMatrix(const Rig::Bone& bone, const Joint& joint) {
    // The scale of one half undoes the finer storage: pixel 20 of the stored part lies 10 units
    // into its box. A matrix of zeros shrinks the part to a single point, so nothing shows.
    return joint.shown ? matrixOf(joint, bone.box.x, bone.box.y, 1.0 / FINENESS) : std::array<double, 6>{};
}

bool isProp(const Rig::Bone& bone) {
    return bone.piece == "prop";
}

// The body parts that a motion shows, back to front.
std::vector<std::size_t> partsOf(const Rig& rig, const Poses& poses) {
    // Props are left out because they depend on the look, while this list serves all looks of a
    // body. The indices keep the order of the rig's bones.
    std::vector<std::size_t> parts;
    for (std::size_t i = 0; i < rig.bones().size(); ++i) {
        const bool seen = std::ranges::any_of(poses, [i](const Rig::Pose& pose) { return pose[i].shown; });
        if (seen && !rig.bones()[i].piece.empty() && !isProp(rig.bones()[i])) parts.push_back(i);
    }
    return parts;
}

// Used for both the table's keys and the sprite names, so a change here alters both files alike.
std::string partName(const Rig::Bone& bone) {
    return "_" + bone.name + "_child0";
}

// For each part a line "<key> <drawing place> <offset x> <offset y> <frames>", then eight floats a frame.
std::string motionTable(const Rig& rig, const std::string& body) {
    std::string table;
    for (const std::string& kind : kindsOfBody(body)) {
        const Poses poses = rig.poses(body, kind);
        // Counts only the parts that this motion shows, so the places run from 0 without gaps and
        // a bone may have another place in another motion.
        int place = 0;
        for (const std::size_t part : partsOf(rig, poses)) {
            const Rig::Bone& bone = rig.bones()[part];
            table += kind + partName(bone) + " " + to_string(place++) + " 0 0 " + to_string(poses.size()) + "\n";
            for (const Rig::Pose& pose : poses) {
                const auto [a, b, c, d, tx, ty] = partMatrix(bone, pose[part]);
                // Two rows of four, the first for x and the second for y, with a zero in the third
                // column of each.
                for (const double value : {a, c, 0.0, tx, b, d, 0.0, ty}) {
                    const auto single = static_cast<float>(value);
                    // These are raw bytes in the byte order of the machine that builds them. With
                    // floats of four bytes, a part of 10 frames has 320 bytes after its line and
                    // no line break behind them. Such bytes may look like a line break, so a
                    // reader has to go by the frame count.
                    table.append(reinterpret_cast<const char*>(&single), sizeof single);
                }
            }
        }
    }
    return table;
}

// Writes the same matrices as the table but as text, with a frame for every pose, including those
// that hide the prop.
std::string propXml(const std::string& name, const Rig& rig, std::size_t bone, const Poses& poses) {
    constexpr const char* CELLS[] = {"a", "b", "c", "d", "tx", "ty"};
    std::string xml = "<children><node name=\"" + name + "\"/></children><tracks><track name=\"" + name + "\">\n";
    for (const Rig::Pose& pose : poses) {
        const auto matrix = partMatrix(rig.bones()[bone], pose[bone]);
        xml += "<frame>";
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            xml += std::string("<") + CELLS[i] + ">" + formatNumber(matrix[i]) + "</" + CELLS[i] + ">";
        }
        xml += "</frame>\n";
    }
    return xml + "</track></tracks>";
}

void writeLook(const Build& build, const Sheets& sheets, const Rig& rig, const Look& look) {
    const std::vector<Rig::Bone>& bones = rig.bones();
    std::map<std::string, std::size_t> itemOfPiece;
    std::vector<Picture> pictures;
    std::vector<Image> images;
    // Gathers what shapes the sheet: the fineness, the drawings and, further down, the packed
    // boxes. Anything new that affects the pixels must be added too, or an old sheet could be
    // taken for the new one.
    std::string key = "people " + to_string(FINENESS);
    for (const Rig::Bone& bone : bones) {
        if (bone.piece.empty() || (isProp(bone) && !look.hasProp())) continue;
        // Bones may share a piece, which is then drawn and packed once. The size taken before
        // push_back is the index that the new picture gets, and images follows the same numbering.
        if (!itemOfPiece.emplace(bone.piece, pictures.size()).second) continue;
        pictures.push_back(look.piece(sheets, bone));
        // Still blank: packing needs only the sizes, so the drawing can wait for the callback
        // below.
        images.emplace_back(bone.box.width * FINENESS, bone.box.height * FINENESS);
        key += pictures.back().fingerprint();
    }
    // Packed on every run, outside the callback, because the XML needs the places as well as the
    // sheet.
    const AtlasPage page = packSinglePage(images);
    // The sheet is kept by where its pieces lie too, so that a new way of packing never meets an old sheet.
    for (const auto& [item, box] : page.places) key += dimensionXml(box);
    writeFile(build.assets / FOLDER / (look.name + ".png"), build.cached(key, [&] {
        for (std::size_t i = 0; i < images.size(); ++i) {
            images[i] = softened(renderSvg(pictures[i].frames.front(), images[i].width(), images[i].height()));
        }
        return page.compose(images).toPng();
    }));

    std::string animations;
    std::string sprites;
    const auto addSprite = [&](const std::string& name, const Rig::Bone& bone) {
        // Sprites of different clips and bones can point to the same box on the sheet, so a
        // further motion adds names but no pixels.
        sprites += "<sprite name=\"" + name + "\">" + dimensionXml(page.places[itemOfPiece.at(bone.piece)].box) +
                   "<offset x=\"0\" y=\"0\"/></sprite>\n";
    };
    // Follows the look's own kinds, which can be fewer than its body has. The motion table still
    // holds the others.
    for (const std::string& kind : look.kinds) {
        const std::string clip = look.clipName(kind);
        const Poses poses = rig.poses(look.body, kind);
        for (const std::size_t part : partsOf(rig, poses)) addSprite(clip + partName(bones[part]), bones[part]);
        animations += "<animation name=\"" + clip + "\"><node name=\"null\">";
        if (look.hasProp()) {
            const auto prop = std::ranges::find_if(bones, isProp);
            // Added for every clip, even one that hides the prop throughout, whereas body parts
            // must be seen at least once.
            addSprite(clip + "_prop", *prop);
            animations += propXml(clip + "_prop", rig, prop - bones.begin(), poses);
        }
        animations += "</node></animation>\n";
    }
    writeFile(build.assets / FOLDER / (look.name + ".xml"),
              "<movieclip>\n" + animations + "<spritesheet>\n" + sprites + "</spritesheet>\n</movieclip>\n");
}

}  // namespace

void buildPeople(const Build& build) {
    const Sheets sheets(build);
    const Rig rig(build);
    // These must be the bodies that readLook gives out, since a look finds its motion by that
    // name.
    for (const std::string body : {"female", "male", "courier"}) {
        writeFile(build.assets / FOLDER / (body + ".motion"), motionTable(rig, body));
    }
    const std::vector<Look> looks = readLooks(build, sheets);
    // Each task writes only the two files named after its look and shares the sheets and the rig
    // as const.
    parallelFor(looks.size(), [&](std::size_t i) { writeLook(build, sheets, rig, looks[i]); });
}

void writePeopleSheets(const Build& build, const Path& folder) {
    // Each figure gets a cell 92 wide and 126 high, with the point between the feet at 52, 122.
    constexpr Box CELL{-52, -122, 92, 126};
    constexpr std::size_t LOOKS_A_SHEET = 20;
    const Sheets sheets(build);
    const Rig rig(build);
    const std::vector<Look> looks = readLooks(build, sheets);
    std::vector<LabelledImage> rows(looks.size());
    parallelFor(looks.size(), [&](std::size_t i) {
        const Look& look = looks[i];
        // One cell for each kind, so the rows differ in width: five kinds take 460 pixels, a
        // courier's two take 184.
        rows[i] = {look.name, Image(CELL.width * static_cast<int>(look.kinds.size()), CELL.height)};
        int x = 0;
        for (const std::string& kind : look.kinds) {
            const Poses poses = rig.poses(look.body, kind);
            // Shows the middle pose of the motion, such as the fifth of eight.
            rows[i].image.draw(look.figure(sheets, rig, poses[poses.size() / 2], CELL).render(build), x, 0);
            x += CELL.width;
        }
    });
    // With 45 looks this makes sheets 1 to 3 with 20, 20 and 5 rows. The min keeps the last one
    // from running past the end.
    for (std::size_t first = 0; first < rows.size(); first += LOOKS_A_SHEET) {
        const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = rows.begin() + static_cast<std::ptrdiff_t>(std::min(first + LOOKS_A_SHEET, rows.size()));
        writeFile(folder / ("people-" + to_string(first / LOOKS_A_SHEET + 1) + ".png"),
                  contactSheet({begin, end}).toPng());
    }
}

}  // namespace tools
