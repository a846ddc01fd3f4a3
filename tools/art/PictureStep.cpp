/*
 * Gathers the pictures of the sheets and the portraits, and writes them as atlases, single images
 * and animations with their descriptions. buildPictures checks that names are unique, sorts the
 * pictures by pack and hands them to PictureWriter, which queues jobs that write runs side by
 * side. The jobs hold pointers or references to the Picture objects, so the vector in
 * buildPictures must stay unchanged until write returns. Places in an atlas refer to pictures by
 * index: item n is picture n of the list that was packed.
 */
#include "art/PictureStep.h"

#include "art/Sheets.h"
#include "core/Atlas.h"
#include "people/Looks.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace tools {

namespace {

using std::to_string;
using Pictures = std::vector<const Picture*>;

constexpr std::string_view LATIN_1_XML = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

// The big atlases in the order they fill. The ninth, big102, holds glyphs and is written with the fonts.
constexpr std::string_view BIG_PAGES[] = {"big201.atf", "big202.atf", "big203.atf", "big204.atf",
                                          "big205.atf", "big206.atf", "big207.atf", "big101.png"};

// The atlases that an XML file describes, each with the folder of its pages.
constexpr std::pair<std::string_view, std::string_view> XML_ATLASES[] = {
    {"floors", ""},
    {"farm", "paralax"},
    {"house", "paralax"},
    {"desert", "paralax"},
    {"goods", ""},
    {"premiumfloors", "premiumfloors"},
    {"achievements", "achievements"},
};

std::string lastPart(const std::string& name) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so a plain name stays whole; farm/cow
    // becomes cow.
    return name.substr(name.rfind('/') + 1);
}

std::string bigFrameName(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// The name that the game finds a picture by; no two may share it.
std::string lookupName(const Picture& picture) {
    // With the pack in front, an animation and a front may share a last part with each other and
    // with atlas pictures.
    if (picture.pack == "anims" || picture.pack == "fronts") {
        return picture.pack + " " + lastPart(picture.name);
    }
    // A big picture ui/close is looked up as ui_close. In the XML atlases the last part alone
    // counts, so farm/cow and house/cow clash even in different atlases.
    const bool wholeName =
        picture.pack == "big" || picture.pack == "png" || picture.pack == "atf" || picture.pack == "none";
    return wholeName ? bigFrameName(picture.name) : lastPart(picture.name);
}

// Puts a look's portrait in the place of each <image href="look:NAME"/>.
void embedPortraits(Picture& picture, const std::vector<Picture>& portraits) {
    constexpr std::string_view OPEN = "<image href=\"look:";
    constexpr std::string_view CLOSE = "</image>";
    for (std::string& svg : picture.frames) {
        // Searches again from the same place, so a look named inside the inserted portrait is
        // replaced as well.
        for (std::size_t at = svg.find(OPEN); at != std::string::npos; at = svg.find(OPEN, at)) {
            const std::size_t start = at + OPEN.size();
            const std::string look = svg.substr(start, svg.find('"', start) - start);
            // The look miner is drawn by the portrait called miner_avatar.
            const auto portrait = std::ranges::find(portraits, look + "_avatar", &Picture::name);
            if (portrait == portraits.end()) {
                throw std::runtime_error(picture.sheet.string() + ": " + picture.name + ": no look is called " + look);
            }
            // Cuts up to the closing tag, which works because Kit writes each element with one,
            // even when it is empty.
            svg.replace(at, svg.find(CLOSE, at) + CLOSE.size() - at, portrait->frames.front());
        }
    }
}

// Sorts the pictures into files. Each file is a job of its own, so that all can be drawn side by side.
class PictureWriter {
public:
    explicit PictureWriter(const Build& build) : _build(build) {}

    void addBigAtlases(const Pictures& pictures) {
        std::vector<AtlasPage> pages = pack(pictures);
        if (pages.size() > std::size(BIG_PAGES)) {
            throw std::runtime_error("the big atlases are full");
        }
        // Adds empty pages, so that all eight files are written even when the pictures need fewer.
        pages.resize(std::size(BIG_PAGES));
        std::vector<std::string> names;
        for (const Picture* picture : pictures) {
            names.push_back(bigFrameName(picture->name));
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Path file = BIG_PAGES[i];
            writeFile(_build.assets / "textures_xml/big" / (file.stem().string() + ".json"), pages[i].toJson(names));
            addPage("textures_pc/big" / file, pages[i], pictures);
        }
    }

    void addXmlAtlas(const std::string& name, const Path& folder, const Pictures& pictures) {
        std::string xml = "<spritesheet>\n";
        int number = 0;
        for (const AtlasPage& page : pack(pictures)) {
            // Pages count from 1, as in farm1 and farm2. The XML is written at once, while the
            // page images wait for write.
            const std::string pageName = name + to_string(++number);
            for (const auto& [item, box] : page.places) {
                xml += "<sprite name=\"" + lastPart(pictures[item]->name) + ".png\" page=\"" + pageName + "\">" +
                       dimensionXml(box) + "</sprite>\n";
            }
            addPage("textures_pc" / folder / (pageName + ".atf"), page, pictures);
        }
        writeFile(_build.assets / "textures_xml" / (name + ".xml"), xml + "</spritesheet>\n");
    }

    void addSingle(const Picture& picture) {
        if (picture.pack == "fronts") {
            _jobs.emplace_back([&] { writeFront(picture); });
        } else if (picture.pack == "anims") {
            _jobs.emplace_back([&] { writeAnimation(picture); });
        } else if (picture.pack == "png" || picture.pack == "atf") {
            const Path file =
                (picture.pack == "png" ? "images_mobile/" : "textures_pc/") + picture.name + "." + picture.pack;
            // The path is captured by value because it ends with this call; the picture is the
            // caller's and lives on.
            _jobs.emplace_back(
                [&, file] { writeImage(file, picture.fingerprint(), [&] { return picture.render(_build); }); });
        } else {
            // buildPictures has already taken out the atlas packs and "none", so a misspelt pack
            // ends up here.
            throw std::runtime_error(picture.sheet.string() + ": " + picture.name + ": no pack is called \"" +
                                     picture.pack + "\"");
        }
    }

    void addServed(const Picture& picture) {
        _jobs.emplace_back([&] {
            // This copy comes on top of whatever the picture's pack calls for.
            writeImage("served" + picture.served + picture.name + ".png", picture.fingerprint(),
                       [&] { return picture.render(_build); });
        });
    }

    void write() const {
        // The jobs run in no fixed order and can overlap, so none may depend on what another one
        // writes.
        parallelFor(_jobs.size(), [&](std::size_t i) { _jobs[i](); });
    }

private:
    static std::vector<AtlasPage> pack(const Pictures& pictures) {
        std::vector<AtlasItem> items;
        for (const Picture* picture : pictures) {
            // One item for each picture, in the same order, so that an item number leads back to
            // its picture.
            items.push_back({picture->width, picture->height, picture->atTop});
        }
        return packAtlas(items);
    }

    void addPage(const Path& file, const AtlasPage& page, const Pictures& pictures) {
        // The page and the list are copied, since the caller's own may be gone by the time the job
        // runs.
        _jobs.emplace_back([this, file, page, pictures] {
            std::string key;
            for (const auto& [item, box] : page.places) {
                // Boxes and fingerprints together describe the page, so a picture that changes or
                // moves gives a new key without anything being drawn.
                key += dimensionXml(box) + pictures[item]->fingerprint();
            }
            writeImage(file, key, [&] {
                // There is a slot for every picture of the list, but only those on this page are
                // filled. Each call writes its own slot, so no lock is needed.
                std::vector<Image> images(pictures.size());
                parallelFor(page.places.size(), [&](std::size_t i) {
                    images[page.places[i].item] = pictures[page.places[i].item]->render(_build);
                });
                return page.compose(images);
            });
        });
    }

    void writeImage(const Path& file, const std::string& key, const std::function<Image()>& draw) const {
        // Any ending but .png gives ATF. Drawing happens inside the callback, so it is put off
        // until the cache asks for it.
        const auto encode = [&] { return file.extension() == ".png" ? draw().toPng() : draw().toAtf(); };
        // The path is part of the key, so that the PNG and ATF forms of one picture are kept
        // apart.
        writeFile(_build.assets / file, _build.cached(file.string() + key, encode));
    }

    // A front is one piece: the visible part of its picture.
    void writeFront(const Picture& picture) const {
        // Rendered outside the cached step, because the XML needs the visible box as well. A box
        // at x 12 with an offsetX of -40 gives the position -28.
        const Image image = picture.render(_build);
        const Box box = image.visibleBox();
        const std::string name = lastPart(picture.name);
        writeImage("textures_pc/fronts/" + name + ".atf", picture.fingerprint(), [&] { return image.cropped(box); });
        writeFile(_build.assets / "textures_xml/fronts" / (name + ".xml"),
                  std::string(LATIN_1_XML) + "<spritesheet><sprite>" + dimensionXml({0, 0, box.width, box.height}) +
                      "<position x=\"" + formatNumber(box.x + picture.offsetX) + "\" y=\"" +
                      formatNumber(box.y + picture.offsetY) + "\" index=\"0\"/></sprite></spritesheet>\n");
    }

    void writeAnimation(const Picture& picture) const {
        std::vector<Image> frames;
        for (std::size_t i = 0; i < picture.frames.size(); ++i) {
            frames.push_back(picture.render(_build, i));
        }
        const AtlasPage page = packSinglePage(frames);
        std::string xml = std::string(LATIN_1_XML) + "<animation>\n";
        // The index attribute carries the frame's number, so the places may come in another order
        // than the frames.
        for (const auto& [item, box] : page.places) {
            xml += "<frame index=\"" + to_string(item) + "\">" + dimensionXml(box) + "<offset x=\"" +
                   formatNumber(picture.offsetX) + "\" y=\"" + formatNumber(picture.offsetY) + "\"/></frame>\n";
        }
        const std::string stem = "images_mobile/anims/" + picture.name;
        // The sheet is kept by where its frames lie too, so that a new way of packing never meets an old sheet.
        std::string key = picture.fingerprint();
        for (const auto& [item, box] : page.places) key += dimensionXml(box);
        writeImage(stem + ".png", key, [&] { return page.compose(frames); });
        writeFile(_build.assets / (stem + ".xml"), xml + "</animation>\n");
    }

    const Build& _build;
    std::vector<std::function<void()>> _jobs;
};

}  // namespace

std::vector<Picture> collectPictures(const Build& build) {
    const Sheets sheets(build);
    std::vector<Picture> pictures = sheets.pictures();
    std::vector<Picture> people = portraits(build, sheets);
    // Must come before people is moved from, since the portraits' frames are read here.
    for (Picture& picture : pictures) {
        embedPortraits(picture, people);
    }
    std::ranges::move(people, std::back_inserter(pictures));
    return pictures;
}

void buildPictures(const Build& build) {
    const std::vector<Picture> pictures = collectPictures(build);
    std::map<std::string, Pictures> byPack;
    std::map<std::string, const Picture*> byName;
    std::string list;
    for (const Picture& picture : pictures) {
        // Covers every pack, including "none", because no pack has been taken out yet.
        if (const auto [other, isNew] = byName.emplace(lookupName(picture), &picture); !isNew) {
            throw std::runtime_error(picture.sheet.string() + ": " + picture.name + " is also in " +
                                     other->second->sheet.string());
        }
        byPack[picture.pack].push_back(&picture);
        list += picture.name + "\t" + picture.pack + "\t" + to_string(picture.width) + "\t" +
                to_string(picture.height) + "\n";
    }

    PictureWriter writer(build);
    // Leaves an empty list behind, so the last loop meets only pictures that nothing has taken. A
    // pack without pictures gives an empty list too.
    const auto take = [&](const std::string& pack) { return std::exchange(byPack[pack], {}); };
    // Goes over all pictures rather than a pack, so one in "none" can still be served.
    for (const Picture& picture : pictures) {
        if (!picture.served.empty() && !picture.grey) {
            writer.addServed(picture);
        }
    }
    // The result is dropped on purpose: these pictures go into no atlas or single file, but they
    // stay in the list.
    take("none");
    writer.addBigAtlases(take("big"));
    for (const auto& [name, folder] : XML_ATLASES) {
        writer.addXmlAtlas(std::string(name), folder, take(std::string(name)));
    }
    for (const auto& [pack, singles] : byPack) {
        for (const Picture* picture : singles) {
            writer.addSingle(*picture);
        }
    }
    writer.write();
    writeFile(build.assets / "pictures.txt", list);
}

}  // namespace tools
