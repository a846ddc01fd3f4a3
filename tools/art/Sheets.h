#pragma once

#include "art/Picture.h"
#include "art/Placeholders.h"

#include <memory>
#include <vector>

namespace tools {

class Kit;

// Every sheet below content/art.
class Sheets {
public:
    explicit Sheets(const Build& build);
    ~Sheets();

    // The pictures that the sheets declare, in file order, each grey twin after its colour picture.
    std::vector<Picture> pictures() const;

    // Expands a picture that a step has put together itself: one `<svg data-name width height>` element that may use
    // the kit.
    Picture compose(const std::string& element, const Variables& variables = {}) const;

    const Variables& palette() const;

private:
    std::unique_ptr<Kit> _kit;
};

}  // namespace tools
