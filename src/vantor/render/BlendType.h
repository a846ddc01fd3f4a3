#pragma once

namespace vantor {

// Only the first three have blend factors; the rest leave the factors as they were.
enum class BlendType { NONE, SCREEN, ALPHA, DEFAULT, ONE_MINUS_SOURCE_ALPHA, SOURCE_ALPHA };

}  // namespace vantor
