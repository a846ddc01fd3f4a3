/*
 * Reads the pictures declared in the art sheets and expands each into the finished drawings of its
 * frames. Sheets are worked on in parallel: every svg element below a sheet's root is read once
 * per copy, then cut into slices where it asks for them, and may gain a grey twin. Variables flow
 * inwards, from the palette and the sheet's root to the copy, the element and finally the frame. A
 * picture put together in code takes the same reading step through compose, but without copies,
 * slices or a twin.
 */
#include "art/Sheets.h"

#include "art/Kit.h"

#include <cmath>
#include <stdexcept>

namespace tools {

namespace {

Picture readPicture(const Kit& kit, pugi::xml_node element, const Variables& around) {
    Variables variables = withData(element, around);
    const auto setting = [&](const char* name, const char* fallback) {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string(fallback) : found->second;
    };
    // Fills in a size and rounds it up to whole pixels, so 10.2 becomes 11. The filled text, not
    // the rounded number, is stored as a variable for later placeholders. A missing size reads as
    // 0 and is refused.
    const auto side = [&](const char* name) {
        const std::string& value = variables[name] = fillPlaceholders(element.attribute(name).value(), variables);
        const int pixels = static_cast<int>(std::ceil(std::atof(value.c_str())));
        if (pixels < 1) {
            throw std::runtime_error(std::string("the ") + name + " is missing");
        }
        return pixels;
    };

    Picture picture;
    picture.name = setting("name", "");
    picture.pack = setting("pack", "");
    picture.served = setting("served", "");
    // Width comes before height, so a height may be written in terms of {width}. Slicing later
    // changes the width or height but leaves the drawing size as it is here.
    picture.width = picture.drawingWidth = side("width");
    picture.height = picture.drawingHeight = side("height");
    picture.atTop = element.attribute("data-top").as_bool();
    picture.offsetX = std::stod(setting("x", "0"));
    picture.offsetY = std::stod(setting("y", "0"));
    const int frames = std::max(1, std::stoi(setting("frames", "1")));
    for (int frame = 0; frame < frames; ++frame) {
        variables["frame"] = std::to_string(frame);
        if (frames > 1) {
            // Runs from 0 to just below 1, so four frames get 0, 0.25, 0.5 and 0.75 and a loop
            // does not show its first frame twice. Still pictures are not given a t here.
            variables["t"] = formatNumber(static_cast<double>(frame) / frames);
        }
        picture.frames.push_back(kit.expand(element, variables));
    }
    return picture;
}

// The picture itself, or the slices that data-columns or data-rows ("left=26 fill=1 -=4 right=26") cut it into.
std::vector<Picture> slicesOf(const Picture& whole, pugi::xml_node element, const Variables& around) {
    // Columns win if an element has both attributes.
    const bool columns = !element.attribute("data-columns").empty();
    if (!columns && element.attribute("data-rows").empty()) {
        return {whole};
    }
    std::vector<Picture> slices;
    int start = 0;
    // For "left=26 fill=1 -=4 right=26" the slices start at 0, 26 and 31. The part named - yields
    // no picture but still moves the start on, from 27 to 31.
    for (const std::string& cut : split(withData(element, around).at(columns ? "columns" : "rows"), ' ')) {
        const std::vector<std::string> suffixAndSize = split(cut, '=');
        // Each slice keeps all frames of the whole and differs only in its name and in its place
        // and size along one axis.
        Picture slice = whole;
        slice.name += "_" + suffixAndSize.at(0);
        (columns ? slice.sliceX : slice.sliceY) = start;
        start += (columns ? slice.width : slice.height) = std::stoi(suffixAndSize.at(1));
        if (suffixAndSize[0] != "-") {
            slices.push_back(std::move(slice));
        }
    }
    return slices;
}

}  // namespace

Sheets::Sheets(const Build& build) : _kit(std::make_unique<Kit>(build.content / "art")) {}

// Defined here because deleting the Kit needs its full type, which the header only declares.
Sheets::~Sheets() = default;

std::vector<Picture> Sheets::pictures() const {
    // One list per sheet lets the tasks run without a lock, and joining the lists by index keeps
    // the order independent of which sheet finishes first.
    std::vector<std::vector<Picture>> bySheet(_kit->sheets().size());
    parallelFor(bySheet.size(), [&](std::size_t index) {
        const Kit::Sheet& sheet = _kit->sheets()[index];
        const pugi::xml_node root = sheet.document.document_element();
        for (const pugi::xml_node element : root.children("svg")) {
            try {
                for (const Variables& copy : copiesOf(element, withData(root, _kit->palette()))) {
                    Picture picture = readPicture(*_kit, element, copy);
                    // Set before slicing, so that the slices and the grey twin carry it too.
                    picture.sheet = sheet.path;
                    for (Picture& slice : slicesOf(picture, element, copy)) {
                        bySheet[index].push_back(std::move(slice));
                    }
                    if (element.attribute("data-grey").as_bool()) {
                        // The twin is made from the whole picture, even where the coloured one was
                        // cut into slices.
                        picture.name += "_grey";
                        picture.grey = true;
                        bySheet[index].push_back(picture);
                    }
                }
            } catch (const std::exception& error) {
                // Adds the sheet and the picture's name as written, with its placeholders
                // unfilled, to whatever went wrong.
                throw std::runtime_error(sheet.path.string() + ": " + element.attribute("data-name").value() + ": " +
                                         error.what());
            }
        }
    });
    std::vector<Picture> pictures;
    for (std::vector<Picture>& ofSheet : bySheet) {
        std::move(ofSheet.begin(), ofSheet.end(), std::back_inserter(pictures));
    }
    return pictures;
}

// The palette belongs to the kit, so the reference lasts as long as this object.
const Variables& Sheets::palette() const {
    return _kit->palette();
}

Picture Sheets::compose(const std::string& element, const Variables& variables) const {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(element.c_str()); !result) {
        throw std::runtime_error(result.description() + (": " + element));
    }
    Variables around = variables;
    // insert leaves existing entries alone, so the caller's variables win over palette entries of
    // the same name.
    around.insert(_kit->palette().begin(), _kit->palette().end());
    return readPicture(*_kit, document.document_element(), around);
}

}  // namespace tools
