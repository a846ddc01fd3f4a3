#pragma once

#include "art/Placeholders.h"
#include "core/Build.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <string>

namespace tools {

// The parsed sheets, and the pieces in them that have an id.
class Kit {
public:
    struct Sheet {
        Path path;
        pugi::xml_document document;
    };

    explicit Kit(const Path& folder);

    const std::deque<Sheet>& sheets() const { return _sheets; }
    // The values of the piece called "palette", which every picture sees.
    const Variables& palette() const { return _palette; }

    // A picture element as an SVG document that refers to nothing outside itself.
    std::string expand(pugi::xml_node picture, const Variables& variables) const;

    // The piece that an element means by an id: its own sheet's, else its own folder's, else the only one there is.
    pugi::xml_node find(const std::string& id, pugi::xml_node from) const;

private:
    struct Piece {
        const Sheet* sheet;
        pugi::xml_node node;
    };

    std::deque<Sheet> _sheets;
    std::multimap<std::string, Piece> _pieces;
    std::string _style;
    Variables _palette;
};

// Adds an element's data- attributes, in order, to the values around it.
Variables withData(pugi::xml_node element, Variables variables);

// The values of each copy that an element's data-each and data-repeat ask for; one copy when it has neither.
std::vector<Variables> copiesOf(pugi::xml_node element, const Variables& variables);

}  // namespace tools
