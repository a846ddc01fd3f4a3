#include "play/gallery/PictureFit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "platform/CompressedTexture.h"
#include "ui/ScrollContainer.h"
#include "ui/SkelSprite.h"
#include "ui/windows/Window.h"
#include "vantor/Vantor.h"
#include "vantor/display/Frame.h"
#include "vantor/display/Mask.h"
#include "vantor/render/Layer.h"
#include "vantor/render/VantorTexture.h"
#include "vantor/text/TextField.h"

namespace test {

using namespace skv;

namespace {

// What is drawn at less than this lets the ground show through, as a shadow does, and holds no words.
constexpr double SOLID = 0.75;
// Words boxed for less than this many of their lines, or on a picture as low, lie on a plate or a badge, such as a
// floor's name plate or a counter on a picture, which is drawn about one line of them as tight as it goes.
constexpr double PLATE_LINES = 2;
// A pixel of a letter at least this opaque belongs to its drawn shape.
constexpr double INK = 0.5;

// The pixels that textures were built from, each decoded once and kept by what it was decoded from.
class Sources {
public:
    // Null for a texture that keeps no source.
    const Bitmap* of(const VantorTexture& texture) {
        const void* key =
            texture.block() ? static_cast<const void*>(texture.block().get()) : texture.bitmap().identity();
        if (!key) return nullptr;
        auto found = _decoded.find(key);
        if (found == _decoded.end()) {
            Source source{texture.bitmap(), texture.block(), {}};
            source.pixels =
                source.block ? platform::CompressedTexture::decode(*source.block, Bitmap::MAX_SIDE).value_or(Bitmap{})
                             : source.bitmap.unpacked();
            found = _decoded.emplace(key, std::move(source)).first;
        }
        return &found->second.pixels;
    }

private:
    struct Source {
        Bitmap bitmap;
        std::shared_ptr<const std::string> block;
        Bitmap pixels;
    };

    std::map<const void*, Source> _decoded;
};

Sources& sources() {
    static Sources decoded;
    return decoded;
}

// A sprite's quad as it is drawn: its corners on the stage before it turns, and the angle by which it turns about
// its centre.
struct Placed {
    const Sprite* sprite;
    // The corner where the frame begins, and the opposite one, which lies to the left or above where it is mirrored.
    Point from;
    Point to;
    double angle;
    double alpha;

    Point centre() const { return {(from.x + to.x) / 2, (from.y + to.y) / 2}; }
    // Where a point of the stage lies on the frame, in fractions of its sides.
    Point fractionAt(Point point) const {
        const Point unturned = centre() + Matrix::rotation(angle).apply(point - centre());
        return {(unturned.x - from.x) / (to.x - from.x), (unturned.y - from.y) / (to.y - from.y)};
    }
    Point unturned(Point fraction) const {
        return {from.x + fraction.x * (to.x - from.x), from.y + fraction.y * (to.y - from.y)};
    }
    Point turned(Point unturned) const { return centre() + Matrix::rotation(-angle).apply(unturned - centre()); }
};

// As the engine draws it.
Placed place(const Sprite& sprite) {
    const DisplayObject* parent = sprite.parent();
    const Point from{sprite.globalX() + sprite.pivotX() * (parent ? parent->scaleX() : 1),
                     sprite.globalY() + sprite.pivotY() * (parent ? parent->scaleY() : 1)};
    const Point to{from.x + sprite.width() * sprite.scaleX(), from.y + sprite.height() * sprite.scaleY()};
    return {&sprite, from, to, sprite.rotation(), sprite.alpha()};
}

bool drawsAQuad(const DisplayObject& object) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return sprite && sprite->frame() && sprite->frame()->texture();
}

// The texture's pixel under a fraction of the frame. A frame larger than its texture repeats it.
platform::Pixel pixelAt(const Frame& frame, const Bitmap& pixels, Point fraction) {
    double u = frame.uLeft + fraction.x * (frame.uRight - frame.uLeft);
    double v = frame.vTop + fraction.y * (frame.vBottom - frame.vTop);
    u -= std::floor(u);
    v -= std::floor(v);
    return pixels.at(static_cast<int>(std::floor(u * frame.textureWidth())),
                     static_cast<int>(std::floor(v * frame.textureHeight())));
}

// How opaque the sprite is drawn at a point of the stage.
double coverAt(const Placed& placed, Point point) {
    const Point at = placed.fractionAt(point);
    if (!(at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1)) return 0;
    const Frame& frame = *placed.sprite->frame();
    const Bitmap* pixels = sources().of(*frame.texture());
    return pixels ? pixelAt(frame, *pixels, at).a / 255.0 * placed.alpha : 0;
}

// What of a letter's frame its drawn shape takes, in fractions of the frame; none for a space.
std::optional<Rectangle> inkOf(const Sprite& letter) {
    const Frame& frame = *letter.frame();
    const Bitmap* pixels = sources().of(*frame.texture());
    const int columns = static_cast<int>(std::lround(std::abs(frame.uRight - frame.uLeft) * frame.textureWidth()));
    const int rows = static_cast<int>(std::lround(std::abs(frame.vBottom - frame.vTop) * frame.textureHeight()));
    if (!pixels || columns == 0 || rows == 0) return std::nullopt;
    std::optional<Rectangle> ink;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point at{(column + 0.5) / columns, (row + 0.5) / rows};
            if (pixelAt(frame, *pixels, at).a < INK * 255) continue;
            const Rectangle cell{1.0 * column / columns, 1.0 * row / rows, 1.0 / columns, 1.0 / rows};
            if (!ink) {
                ink = cell;
                continue;
            }
            const double right = std::max(ink->right(), cell.right());
            const double bottom = std::max(ink->bottom(), cell.bottom());
            ink->x = std::min(ink->x, cell.x);
            ink->y = std::min(ink->y, cell.y);
            ink->width = right - ink->x;
            ink->height = bottom - ink->y;
        }
    }
    return ink;
}

struct Letter {
    Placed placed;
    Rectangle ink;
};

// The centres of the pixels of the ring that lies `margin` outside the letter's drawn shape, on the stage.
std::vector<Point> ringAround(const Letter& letter, double margin) {
    const Point corner = letter.placed.unturned({letter.ink.x, letter.ink.y});
    const Point opposite = letter.placed.unturned({letter.ink.right(), letter.ink.bottom()});
    const double left = std::min(corner.x, opposite.x) - margin + 0.5;
    const double right = std::max(corner.x, opposite.x) + margin - 0.5;
    const double top = std::min(corner.y, opposite.y) - margin + 0.5;
    const double bottom = std::max(corner.y, opposite.y) + margin - 0.5;
    std::vector<Point> ring;
    for (double x = left; x < right; ++x) {
        ring.push_back(letter.placed.turned({x, top}));
        ring.push_back(letter.placed.turned({x, bottom}));
    }
    for (double y = top; y < bottom; ++y) {
        ring.push_back(letter.placed.turned({left, y}));
        ring.push_back(letter.placed.turned({right, y}));
    }
    ring.push_back(letter.placed.turned({right, bottom}));
    return ring;
}

// The masks that clip a part of the scene: it shows only where all of them lie.
using Clips = std::shared_ptr<const std::vector<Placed>>;

bool shows(const Clips& clips, Point point) {
    return std::ranges::all_of(*clips, [&](const Placed& mask) {
        const Point at = mask.fractionAt(point);
        return at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1;
    });
}

// Whether a picture moves with the words: words in a list, which a mask clips, move over the list's ground.
bool sameList(const Clips& words, const Clips& picture) {
    return words->empty() ||
           std::ranges::any_of(*picture, [&](const Placed& mask) { return mask.sprite == words->back().sprite; });
}

// Everything that draws a quad, in the order in which it is drawn, and how far that order had come at each text.
struct Scene {
    struct Seen {
        Placed placed;
        Clips clips;
    };
    struct Words {
        std::size_t picturesBelow;
        Clips clips;
    };

    std::vector<Seen> pictures;
    std::map<const TextField*, Words> texts;

    void walk(const DisplayObject& object, const Clips& clips) {
        if (!object.visible() || object.destroyed() || object.baseAlpha() == 0) return;
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            texts[field] = {pictures.size(), clips};
            return;
        }
        if (drawsAQuad(object)) pictures.push_back({place(dynamic_cast<const Sprite&>(object)), clips});
        // A mask is the first child of what it clips.
        Clips inner = clips;
        const auto* mask = object.children().empty() ? nullptr : dynamic_cast<const Mask*>(&*object.children().front());
        if (mask) {
            auto more = std::make_shared<std::vector<Placed>>(*clips);
            more->push_back(place(*mask));
            inner = std::move(more);
        }
        for (const auto& child : object.children()) {
            if (child != mask) walk(*child, inner);
        }
    }
};

bool within(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* part = &object; part; part = part->parent()) {
        if (part == &ancestor) return true;
    }
    return false;
}

// Whether a quad is a piece of the same picture as the one behind the words: a picture is laid out of pieces side by
// side in one group, such as the three of a balloon, the pieces of a window's face or a card and its photo. A picture
// that holds the words is one piece alone.
bool pieceOf(const DisplayObject& piece, const DisplayObject& backdrop, const TextField& words) {
    if (&piece == &backdrop) return true;
    return !within(words, backdrop) && piece.parent() == backdrop.parent() && piece.children().empty();
}

std::string nameOf(const DisplayObject& piece) {
    for (const DisplayObject* part = &piece; part; part = part->parent()) {
        if (const auto* sprite = dynamic_cast<const SkelSprite*>(part); sprite && !sprite->asset().empty())
            return sprite->asset();
    }
    return "a quad";
}

// The window that words lie on, or the list within it, whose pictures are laid out to hold them; none for words in the
// world, where a plate such as a floor's name plate is drawn as tight about them as it goes.
const DisplayObject* sheetOf(const DisplayObject& object) {
    for (const DisplayObject* part = &object; part; part = part->parent()) {
        if (dynamic_cast<const Window*>(part) || dynamic_cast<const ScrollContainer*>(part)) return part;
    }
    return nullptr;
}

// How high the pieces of a picture reach together, before they turn.
double heightOf(const std::vector<const Scene::Seen*>& pieces) {
    double top = pieces.front()->placed.from.y;
    double bottom = top;
    for (const Scene::Seen* piece : pieces) {
        top = std::min({top, piece->placed.from.y, piece->placed.to.y});
        bottom = std::max({bottom, piece->placed.from.y, piece->placed.to.y});
    }
    return bottom - top;
}

// The letters that draw something, with their drawn shapes.
std::vector<Letter> lettersOf(const TextField& field) {
    std::vector<Letter> letters;
    for (const auto& child : field.children()) {
        if (!drawsAQuad(*child)) continue;
        const Placed placed = place(dynamic_cast<const Sprite&>(*child));
        if (const auto ink = inkOf(*placed.sprite)) letters.push_back({placed, *ink});
    }
    return letters;
}

Point middleOf(const std::vector<Letter>& letters) {
    Point sum;
    for (const Letter& letter : letters) sum = sum + letter.placed.turned(letter.placed.unturned(letter.ink.centre()));
    return {sum.x / letters.size(), sum.y / letters.size()};
}

}  // namespace

int checkPictureFit(const Player& player, const std::string& shot, const std::vector<TextField*>& fields) {
    Scene scene;
    const auto everywhere = std::make_shared<const std::vector<Placed>>();
    for (Layer* layer : player.context().engine().layers()) scene.walk(*layer, everywhere);
    const auto drawnAt = [](const Scene::Seen& seen, Point point) {
        return coverAt(seen.placed, point) >= SOLID && shows(seen.clips, point);
    };

    int measured = 0;
    for (const TextField* field : fields) {
        const auto words = scene.texts.find(field);
        const std::vector<Letter> letters = lettersOf(*field);
        const DisplayObject* sheet = sheetOf(*field);
        if (words == scene.texts.end() || letters.empty() || !sheet) continue;
        const std::size_t below = words->second.picturesBelow;

        // The topmost picture below the words that is drawn under their middle. Words laid on a see-through picture
        // of their own, such as the shade at the foot of a photo, have no edge to keep from; another's shadow that
        // falls over them is not their picture.
        const Point middle = middleOf(letters);
        std::size_t backdrop = below;
        const auto ownShade = [&](const Scene::Seen& seen) {
            return within(*seen.placed.sprite, *field->parent()) && coverAt(seen.placed, middle) > 0 &&
                   shows(seen.clips, middle);
        };
        while (backdrop > 0 && !drawnAt(scene.pictures[backdrop - 1], middle) &&
               !ownShade(scene.pictures[backdrop - 1]))
            --backdrop;
        if (backdrop == 0 || !drawnAt(scene.pictures[backdrop - 1], middle) ||
            !within(*scene.pictures[backdrop - 1].placed.sprite, *sheet) ||
            !sameList(words->second.clips, scene.pictures[backdrop - 1].clips))
            continue;
        ++measured;
        const Sprite& behind = *scene.pictures[backdrop - 1].placed.sprite;
        std::vector<const Scene::Seen*> pieces;
        for (std::size_t piece = 0; piece < below; ++piece) {
            if (pieceOf(*scene.pictures[piece].placed.sprite, behind, *field)) pieces.push_back(&scene.pictures[piece]);
        }
        const double lines = PLATE_LINES * field->fontSize();
        const bool plate = heightOf(pieces) < lines * field->scaleY() ||
                           heightOf({&scene.pictures[backdrop - 1]}) < lines * field->scaleY() ||
                           (field->containerHeight() > 0 && field->containerHeight() < lines);
        if (plate) continue;
        // What a mask hides of the words is not seen to leave the picture.
        const auto fine = [&](Point point) {
            return !shows(words->second.clips, point) ||
                   std::ranges::any_of(pieces, [&](const Scene::Seen* piece) { return drawnAt(*piece, point); });
        };
        const auto clear = [&](double margin) {
            return std::ranges::all_of(
                letters, [&](const Letter& letter) { return std::ranges::all_of(ringAround(letter, margin), fine); });
        };
        if (clear(PICTURE_MARGIN)) continue;
        double clearance = PICTURE_MARGIN - 1;
        while (clearance >= 0 && !clear(clearance)) --clearance;
        ADD_FAILURE() << shot << ": \"" << field->text() << "\" (" << field->fontStyle() << ") "
                      << (clearance < 0 ? std::string("leaves")
                                        : concat("comes within ", clearance, " px of the edge of"))
                      << " its picture, " << nameOf(behind) << " (box " << field->containerWidth() << " x "
                      << field->containerHeight() << ')';
    }
    return measured;
}

}  // namespace test
