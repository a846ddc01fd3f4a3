#pragma once

namespace vantor {

enum class LayerType {
    FAST,          // sprites, by render index and then by texture
    MOVIECLIP,     // cut-out clips and nothing else
    DISPLAY_LIST,  // sprites in tree order, with masks
};

}  // namespace vantor
