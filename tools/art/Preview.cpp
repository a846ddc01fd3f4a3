/*
 * Draws chosen pictures onto one labelled sheet and writes it as a PNG. writePreview matches the
 * choices against all pictures, lists every frame of those that match and renders the frames in
 * parallel, adding residents and a front to rooms on request. contactSheet then works out the rows
 * first and draws second, since the height of the sheet is known only after the last row. Font
 * samples skip the selection and go straight to the sheet.
 */
#include "art/Preview.h"

#include "art/PictureStep.h"
#include "fonts/FontStep.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 15;
constexpr int LABEL_CHARACTER_WIDTH = 6;
constexpr Pixel BACKDROP{0x8f, 0x9f, 0xb0, 0xff};
constexpr std::string_view ZOOM_OPTION = "--zoom=";

// A choice ending in .svg is compared with the end of the sheet's full path, so a bare file name
// is enough. Any other choice is a shell pattern for the whole picture name.
bool isChosen(const Picture& picture, const std::string& choice) {
    if (choice.ends_with(".svg")) {
        return std::filesystem::weakly_canonical(picture.sheet).string().ends_with(choice);
    }
    return fnmatch(choice.c_str(), picture.name.c_str(), 0) == 0;
}

// Stands three residents in a room and draws its front over them, as the game does.
void furnishRoom(const Build& build, const std::vector<Picture>& pictures, const Picture& room, Image& image) {
    constexpr int PLACES[] = {110, 230, 350};
    constexpr int FEET_Y = 123;
    constexpr int FRONT_X = 2;
    std::vector<const Picture*> residents;
    for (const Picture& picture : pictures) {
        // The leading star lets the pattern match female as well as male.
        if (isChosen(picture, "*male_*_avatar")) {
            residents.push_back(&picture);
        }
    }
    for (std::size_t i = 0; i < std::size(PLACES) && !residents.empty(); ++i) {
        const Image figure =
            residents[std::stoull(digest(std::to_string(i) + room.name)) % residents.size()]->render(build);
        // Centres the figure on its place and puts its lower edge at FEET_Y: one of 60 x 100 at
        // the first place is drawn at 80, 23.
        image.draw(figure, PLACES[i] - figure.width() / 2, FEET_Y - figure.height());
    }
    for (const Picture& picture : pictures) {
        // The front shares the room's name from the first underscore on, so floor_7 goes with
        // front_7. It is drawn last to cover the residents.
        if (picture.name == "front" + room.name.substr(room.name.find('_'))) {
            image.draw(picture.render(build), FRONT_X, 0);
        }
    }
}

}  // namespace

Image contactSheet(const std::vector<LabelledImage>& images) {
    using std::to_string;
    std::vector<Box> cells;
    std::string labels;
    int x = MARGIN;
    int y = MARGIN;
    int bottom = 0;
    for (const auto& [label, image] : images) {
        // A long label widens its cell, estimated at a fixed width per character, so that it does
        // not run into the next one.
        const int width = std::max(image.width(), static_cast<int>(label.size()) * LABEL_CHARACTER_WIDTH);
        // An image wider than the sheet still gets a row of its own, because a row's first cell
        // never wraps. Two images 800 wide do not share a row: the second would run from 816 to
        // 1616.
        if (x > MARGIN && x + width > SHEET_WIDTH) {
            x = MARGIN;
            y = bottom;
        }
        cells.push_back({x, y, width, image.height()});
        labels += "<text x='" + to_string(x) + "' y='" + to_string(y + image.height() + LABEL_HEIGHT - 3) + "'>" +
                  label + "</text>";
        // The tallest cell so far decides where the next row starts.
        bottom = std::max(bottom, y + image.height() + LABEL_HEIGHT + MARGIN);
        x += width + MARGIN;
    }
    Image sheet(SHEET_WIDTH, bottom, BACKDROP);
    for (std::size_t i = 0; i < images.size(); ++i) {
        sheet.draw(images[i].image, cells[i].x, cells[i].y);
    }
    // All labels are rendered as one drawing of the sheet's size and laid over the images.
    sheet.draw(renderSvg("<svg xmlns='http://www.w3.org/2000/svg' font-family='Open Sans' font-size='11' width='" +
                             to_string(SHEET_WIDTH) + "' height='" + to_string(bottom) + "'>" + labels + "</svg>",
                         SHEET_WIDTH, bottom),
               0, 0);
    return sheet;
}

void writePreview(const Build& build, const Path& png, const std::vector<std::string>& choices) {
    if (choices == std::vector<std::string>{"--fonts"}) {
        writeFile(png, contactSheet(fontSamples(build)).toPng());
        return;
    }
    double zoom = 1;
    const std::vector<Picture> pictures = collectPictures(build);
    // These point into pictures, which must not change from here on. A picture that matches two
    // choices is listed twice.
    std::vector<std::pair<const Picture*, std::size_t>> frames;
    for (const std::string& choice : choices) {
        if (choice.starts_with(ZOOM_OPTION)) {
            zoom = std::stod(choice.substr(ZOOM_OPTION.size()));
        }
        for (const Picture& picture : pictures) {
            for (std::size_t frame = 0; frame < picture.frames.size() && isChosen(picture, choice); ++frame) {
                frames.emplace_back(&picture, frame);
            }
        }
    }
    if (frames.empty()) {
        throw std::runtime_error("no picture matches");
    }
    const bool furnish = std::find(choices.begin(), choices.end(), "--furnish") != choices.end();
    if (furnish) {
        std::erase_if(frames, [](const auto& frame) { return frame.first->pack != "floors"; });
    }
    // Sized beforehand, so that each parallel task writes only its own entry and the order of the
    // frames is kept.
    std::vector<LabelledImage> images(frames.size());
    parallelFor(frames.size(), [&](std::size_t i) {
        const auto [picture, frame] = frames[i];
        // Only the first frame carries the picture's name; later ones show their number.
        images[i] = {frame == 0 ? picture->name : std::to_string(frame), picture->render(build, frame, zoom)};
        if (furnish) {
            furnishRoom(build, pictures, *picture, images[i].image);
        }
    });
    writeFile(png, contactSheet(images).toPng());
}

}  // namespace tools
