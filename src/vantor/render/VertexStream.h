#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantor {

struct Vertex {
    float x;
    float y;
    float u;
    float v;
    // Alpha, red, green, blue; not premultiplied.
    std::array<std::uint8_t, 4> color;
};
static_assert(sizeof(Vertex) == 20);

// Top-left, top-right, bottom-right, bottom-left.
using QuadVertices = std::array<Vertex, 4>;

// The quads of one frame, those of each layer behind those of the one before. It is rewound, never shortened.
class VertexStream {
public:
    static constexpr std::size_t INITIAL_BYTES = 1'000'000;

    explicit VertexStream(std::size_t quads = INITIAL_BYTES / sizeof(QuadVertices))
        : _quads(std::max(quads, std::size_t{1})) {}

    // Drops the quads from `position` on.
    void rewind(std::size_t position = 0) { _position = std::min(position, _position); }
    // Counted in quads.
    std::size_t position() const { return _position; }

    QuadVertices& append() {
        holdUpTo(_position + 1);
        return _quads[_position++];
    }
    void append(std::span<const QuadVertices> quads) {
        const std::size_t end = _position + quads.size();
        holdUpTo(end);
        std::ranges::copy(quads, _quads.begin() + std::ptrdiff_t(_position));
        _position = end;
    }
    // Moves the quads from `at` on by `quads`, and answers the room that this opens.
    std::span<QuadVertices> insert(std::size_t at, std::size_t quads) {
        if (quads == 0) return {};
        const std::size_t end = _position + quads;
        holdUpTo(end);
        const auto first = _quads.begin() + std::ptrdiff_t(at);
        std::copy_backward(first, _quads.begin() + std::ptrdiff_t(_position), _quads.begin() + std::ptrdiff_t(end));
        _position = end;
        return {_quads.data() + at, quads};
    }
    std::span<const QuadVertices> from(std::size_t start) const { return {_quads.data() + start, _position - start}; }

private:
    // Grows the stream, at least twofold, so that it holds `end` quads.
    void holdUpTo(std::size_t end) {
        if (end > _quads.size()) _quads.resize(std::max(end, 2 * _quads.size()));
    }

    std::vector<QuadVertices> _quads;
    std::size_t _position = 0;
};

}  // namespace vantor
