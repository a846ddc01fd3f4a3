#pragma once

#include <optional>
#include <vector>

namespace vantor {

// Places rectangles in a bin, unturned, each in the smallest free rectangle that holds it.
class MaxRectPacker {
public:
    struct Cell {
        int x, y, width, height;

        int right() const { return x + width; }
        int bottom() const { return y + height; }
        bool operator==(const Cell&) const = default;
    };

    MaxRectPacker(int width, int height) { init(width, height); }
    void init(int width, int height) { _freeRectangles = {{0, 0, width, height}}; }

    // Nothing when there is no room.
    std::optional<Cell> quickInsert(int width, int height);
    // Each is as large as it can be, so they may overlap.
    const std::vector<Cell>& freeRectangles() const { return _freeRectangles; }

private:
    std::optional<Cell> quickFindPositionForNewNodeBestAreaFit(int width, int height) const;
    // Appends what the placed rectangle leaves of the free one, and tells whether the two overlap.
    bool splitFreeNode(Cell free, Cell placed);
    void pruneFreeList();

    std::vector<Cell> _freeRectangles;
};

}  // namespace vantor
