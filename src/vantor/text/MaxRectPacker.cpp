/*
 * Packs rectangles by keeping a list of free cells, which may overlap one another. `quickInsert`
 * takes the smallest free cell that fits, places the rectangle in its top-left corner, cuts that
 * area out of the free cells it overlaps, and prunes the cells that others cover. Without a fit
 * the list stays as it was.
 */
#include "vantor/text/MaxRectPacker.h"

#include <algorithm>
#include <utility>

namespace vantor {

namespace {

using Cell = MaxRectPacker::Cell;

bool isContainedIn(const Cell& inner, const Cell& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

std::optional<Cell> MaxRectPacker::quickInsert(int width, int height) {
    const std::optional<Cell> placed = quickFindPositionForNewNodeBestAreaFit(width, height);
    if (!placed) return std::nullopt;

    std::vector<Cell> untouched;
    // The list is emptied first because `splitFreeNode` appends the remaining pieces to it, which
    // would upset a loop over the list itself.
    for (const Cell& free : std::exchange(_freeRectangles, {})) {
        if (!splitFreeNode(free, *placed)) untouched.push_back(free);
    }
    _freeRectangles.insert(_freeRectangles.begin(), untouched.begin(), untouched.end());
    pruneFreeList();
    return placed;
}

std::optional<Cell> MaxRectPacker::quickFindPositionForNewNodeBestAreaFit(int width, int height) const {
    const Cell* best = nullptr;
    for (const Cell& free : _freeRectangles) {
        if (free.width < width || free.height < height) continue;
        // On equal areas the earlier cell wins, so the order of the list affects placement.
        if (!best || free.width * free.height < best->width * best->height) best = &free;
    }
    if (!best) return std::nullopt;
    return Cell{best->x, best->y, width, height};
}

// Touching edges do not count as overlap. Placing 20x30 in the corner of a free 512x512 leaves
// 512x482 below and 492x512 to the right, which share a corner region.
bool MaxRectPacker::splitFreeNode(Cell free, Cell placed) {
    if (placed.x >= free.right() || placed.right() <= free.x) return false;
    if (placed.y >= free.bottom() || placed.bottom() <= free.y) return false;
    for (const Cell piece : {Cell{free.x, free.y, free.width, placed.y - free.y},
                             Cell{free.x, placed.bottom(), free.width, free.bottom() - placed.bottom()},
                             Cell{free.x, free.y, placed.x - free.x, free.height},
                             Cell{placed.right(), free.y, free.right() - placed.right(), free.height}}) {
        if (piece.width > 0 && piece.height > 0) _freeRectangles.push_back(piece);
    }
    return true;
}

void MaxRectPacker::pruneFreeList() {
    for (auto cell = _freeRectangles.begin(); cell != _freeRectangles.end();) {
        // Erasing at once means that of two identical cells one survives.
        const bool covered = std::ranges::any_of(
            _freeRectangles, [&](const Cell& other) { return &other != &*cell && isContainedIn(*cell, other); });
        cell = covered ? _freeRectangles.erase(cell) : cell + 1;
    }
}

}  // namespace vantor
