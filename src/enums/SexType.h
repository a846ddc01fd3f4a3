#pragma once

namespace skv {

// The numbers are saved, and stand in the table of first names.
enum class SexType { FEMALE = 0, MALE = 1 };

}  // namespace skv
