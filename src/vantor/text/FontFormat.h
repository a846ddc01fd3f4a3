#pragma once

namespace vantor {

// Where a bitmap font keeps its metrics and its glyphs.
enum class FontFormat {
    TXT_FORMAT,       // a .fnt file and a picture
    XML_FORMAT,       // an .xml file and a picture
    DIST_XML_FORMAT,  // an .xml file alone: the text field supplies the glyphs
};

}  // namespace vantor
