/*
 * Turns SVG sheets full of reusable pieces into documents that stand alone. The constructor parses
 * the sheets of a folder and indexes their elements by id; expand then walks one picture
 * recursively, filling placeholders, repeating elements and copying in the pieces that use
 * elements name. Values are handed down as Variables, so what an element sets reaches its own
 * subtree but not its siblings. Gradients, clip paths and the like are gathered on the side during
 * the walk, so the body must be expanded before the definitions are written.
 */
#include "art/Kit.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

namespace tools {

namespace {

constexpr std::string_view DATA = "data-";
// Counts every level of elements, not just pieces, since children raises the depth each time it is
// entered. Without a limit, a piece that uses itself would recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 100;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Parsing has decoded the entities, so text must be encoded again on the way out. Callers fill
// placeholders first, so that characters brought in by a value are encoded too.
std::string escaped(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        safe += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return safe;
}

std::string attribute(pugi::xml_node element, const char* name, const Variables& variables, const char* fallback = "") {
    return fillPlaceholders(element.attribute(name).as_string(fallback), variables);
}

// Writes one picture out, copying in what it uses.
class Expansion {
public:
    explicit Expansion(const Kit& kit) : _kit(kit) {}

    std::string children(pugi::xml_node parent, const Variables& variables) {
        if (++_depth > DEEPEST_NESTING) {
            throw std::runtime_error("a piece uses itself");
        }
        std::string svg;
        // Definitions are skipped where they stand; define copies those that are referred to, with
        // the values of the place that refers to them.
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_pcdata) {
                svg += escaped(fillPlaceholders(child.value(), variables));
            } else if (!isOneOf(child.name(), {"defs", "clipPath", "mask", "filter", "pattern", "linearGradient",
                                               "radialGradient"})) {
                svg += copies(child, variables);
            }
        }
        --_depth;
        return svg;
    }

    std::string attributes(pugi::xml_node element, const Variables& variables,
                           std::initializer_list<std::string_view> leftOut = {}) {
        std::string svg;
        for (const pugi::xml_attribute item : element.attributes()) {
            const std::string name = item.name();
            // An id is dropped because a piece can be copied several times, and ids must be unique
            // in a document.
            if (name.starts_with(DATA) || name == "id" || isOneOf(name, leftOut)) {
                continue;
            }
            std::string value = fillPlaceholders(item.value(), variables);
            if (value.starts_with("url(#")) {
                // In url(#glow) the bracket is at 9, so the 9 - 5 = 4 characters from 5 on give
                // glow.
                value = "url(#" + define(_kit.find(value.substr(5, value.find(')') - 5), element), variables) + ")";
            }
            svg += " " + name + "=\"" + escaped(value) + "\"";
        }
        return svg;
    }

    std::string definitions() const {
        std::string svg;
        for (const std::string& definition : _definitions) {
            svg += definition;
        }
        return "<defs>" + svg + "</defs>";
    }

private:
    std::string copies(pugi::xml_node element, const Variables& around) {
        if (!element.find_attribute(
                [](pugi::xml_attribute a) { return std::string_view(a.name()).starts_with(DATA); })) {
            return single(element, around);
        }
        std::string svg;
        int index = 0;
        for (const Variables& copy : copiesOf(element, around)) {
            // data-step and data-if see the values of the copy, but not the element's own data-
            // values, which single adds later. With a step of "10 4", the copy at index 2 is moved
            // by 20 and 8.
            std::vector<std::string> step = split(attribute(element, "data-step", copy), ' ');
            if (attribute(element, "data-if", copy, "1") != "0") {
                if (step.empty()) {
                    svg += single(element, copy);
                } else {
                    step.resize(2, "0");
                    svg += "<g transform=\"translate(" + formatNumber(std::stod(step[0]) * index) + " " +
                           formatNumber(std::stod(step[1]) * index) + ")\">" + single(element, copy) + "</g>";
                }
            }
            // Skipped copies count too, so one hidden by data-if leaves a gap in the row.
            ++index;
        }
        return svg;
    }

    std::string single(pugi::xml_node element, const Variables& around) {
        const Variables variables = withData(element, around);
        if (std::strcmp(element.name(), "use") != 0) {
            return tag(element, variables);
        }
        const std::string href = attribute(element, "href", variables);
        if (!href.starts_with('#')) {
            throw std::runtime_error("<use> needs href=\"#id\"");
        }
        const pugi::xml_node piece = _kit.find(href.substr(1), element);
        // The piece's defaults hide inherited values, but not those that this use gives.
        Variables inside = variables;
        for (const pugi::xml_attribute item : piece.attributes()) {
            if (const std::string_view name = item.name(); name.starts_with(DATA) && !element.attribute(item.name())) {
                inside[std::string(name.substr(DATA.size()))] = fillPlaceholders(item.value(), inside);
            }
        }
        // A whole picture used as a piece also needs the data of its sheet's top element, then its
        // own. Its width and height placeholders come from its attributes.
        if (href.starts_with("#picture:")) {
            inside = withData(piece, withData(piece.parent(), inside));
            for (const char* side : {"width", "height"}) {
                inside[side] = attribute(piece, side, inside);
            }
        }
        const std::string transform = attribute(element, "transform", variables) + " translate(" +
                                      attribute(element, "x", variables, "0") + " " +
                                      attribute(element, "y", variables, "0") + ")";
        // The piece goes straight to tag, so data-each, data-repeat, data-step and data-if have no
        // effect on the piece itself, only on the use element.
        return "<g transform=\"" + transform + "\"" + attributes(element, variables, {"href", "x", "y", "transform"}) +
               ">" + tag(piece, inside) + "</g>";
    }

    std::string tag(pugi::xml_node element, const Variables& variables) {
        const std::string name = element.name();
        if (name == "use") {
            throw std::runtime_error("a piece that is only a <use> must be wrapped in a <g>");
        }
        return "<" + name + attributes(element, variables) + ">" + children(element, variables) + "</" + name + ">";
    }

    // Copies a gradient, clip path or filter with the values in force here, and gives the id of that copy.
    std::string define(pugi::xml_node definition, const Variables& variables) {
        // References inside the definition are resolved first, so the hashed text already holds
        // their ids. Equal text gives an equal id and is stored once; other values give another
        // copy. The id is inserted after hashing, right behind the element's name.
        std::string svg = tag(definition, withData(definition, variables));
        std::string id = "d" + digest(svg);
        _definitions.insert(svg.insert(1 + std::strlen(definition.name()), " id=\"" + id + "\""));
        return id;
    }

    const Kit& _kit;
    std::set<std::string> _definitions;
    int _depth = 0;
};

}  // namespace

Variables withData(pugi::xml_node element, Variables variables) {
    for (const pugi::xml_attribute item : element.attributes()) {
        const std::string_view name = item.name();
        // These four steer the copying and are read by copiesOf and copies, so they do not become
        // values.
        if (name.starts_with(DATA) && !isOneOf(name, {"data-each", "data-repeat", "data-step", "data-if"})) {
            variables[std::string(name.substr(DATA.size()))] = fillPlaceholders(item.value(), variables);
        }
    }
    return variables;
}

std::vector<Variables> copiesOf(pugi::xml_node element, const Variables& variables) {
    std::vector<Variables> copies;
    if (const pugi::xml_attribute each = element.attribute("data-each")) {
        // Rows are split at semicolons and pairs at spaces: "x=1 y=2;x=5 y=6" gives copy 0 with x
        // 1 and y 2, and copy 1 with x 5 and y 6. A row can replace i, since its pairs are stored
        // afterwards.
        for (const std::string& row : split(fillPlaceholders(each.value(), variables), ';')) {
            Variables& copy = copies.emplace_back(variables);
            copy["i"] = std::to_string(copies.size() - 1);
            for (const std::string& pair : split(row, ' ')) {
                const std::size_t equals = pair.find('=');
                // Without an equals sign npos + 1 wraps to 0, so a lone word becomes both name and
                // value.
                copy[pair.substr(0, equals)] = pair.substr(equals + 1);
            }
        }
    } else if (const pugi::xml_attribute repeat = element.attribute("data-repeat")) {
        // Zero or a negative number gives no copies, so the element vanishes from the picture.
        copies.resize(std::max(0, std::stoi(fillPlaceholders(repeat.value(), variables))), variables);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            copies[i]["i"] = std::to_string(i);
        }
    } else {
        copies.push_back(variables);
    }
    return copies;
}

Kit::Kit(const Path& folder) : _style(readFile(folder / "style.css")) {
    for (const Path& path : listFiles(folder, ".svg")) {
        // Pieces keep pointers to their sheets, so the container must not move its elements as it
        // grows; a deque leaves them in place.
        Sheet& sheet = _sheets.emplace_back();
        sheet.path = path;
        const std::string text = readFile(path);
        if (const pugi::xml_parse_result result = sheet.document.load_string(text.c_str()); !result) {
            const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
            throw std::runtime_error(path.string() + ":" + std::to_string(line) + ": " + result.description());
        }
        for (const pugi::xpath_node& found : sheet.document.select_nodes("//*[@id]")) {
            _pieces.emplace(found.node().attribute("id").value(), Piece{&sheet, found.node()});
        }
        for (const pugi::xml_node picture : sheet.document.document_element().children("svg")) {
            _pieces.emplace(std::string("picture:") + picture.attribute("data-name").value(), Piece{&sheet, picture});
        }
    }
    // Needs the finished index, so it comes last. There is no element to search from, so an id
    // shared by several pieces cannot be resolved here and throws.
    _palette = withData(find("palette", {}), {});
}

pugi::xml_node Kit::find(const std::string& id, pugi::xml_node from) const {
    const auto [first, last] = _pieces.equal_range(id);
    if (first == last) {
        throw std::runtime_error("no piece has the id \"" + id + "\"");
    }
    if (std::next(first) == last) {
        return first->second.node;
    }
    const auto home =
        std::find_if(_sheets.begin(), _sheets.end(), [&](const Sheet& s) { return s.document == from.root(); });
    std::multimap<int, pugi::xml_node, std::greater<>> byNearness;
    for (auto piece = first; piece != last && home != _sheets.end(); ++piece) {
        const Path& path = piece->second.sheet->path;
        // Counts the leading path parts that both sheets share. Seen from art/farm/cow.svg, a
        // piece in that same sheet scores 3, one in art/farm/pig.svg 2 and one in art/town/cow.svg
        // 1.
        const auto shared = std::mismatch(path.begin(), path.end(), home->path.begin(), home->path.end()).first;
        byNearness.emplace(static_cast<int>(std::distance(path.begin(), shared)), piece->second.node);
    }
    // The highest score comes first, so a tie there means that the id is ambiguous. The map is
    // empty when the element belongs to none of the sheets.
    if (byNearness.empty() || byNearness.count(byNearness.begin()->first) > 1) {
        throw std::runtime_error("the id \"" + id + "\" is in both " + first->second.sheet->path.string() + " and " +
                                 std::next(first)->second.sheet->path.string());
    }
    return byNearness.begin()->second;
}

std::string Kit::expand(pugi::xml_node picture, const Variables& variables) const {
    Expansion expansion(*this);
    const std::string size = variables.at("width") + " " + variables.at("height");
    // The attributes written here are left out of the copied ones, since repeating one would make
    // the XML invalid. Without a viewBox the picture gets one from width and height, which must be
    // among the variables.
    const std::string root = "<svg xmlns=\"http://www.w3.org/2000/svg\" preserveAspectRatio=\"none\" viewBox=\"" +
                             attribute(picture, "viewBox", variables, ("0 0 " + size).c_str()) + "\"" +
                             expansion.attributes(picture, variables, {"xmlns", "viewBox", "preserveAspectRatio"}) +
                             ">";
    const std::string body = expansion.children(picture, variables);
    return root + "<style>" + escaped(_style) + "</style>" + expansion.definitions() + body + "</svg>";
}

}  // namespace tools
