#pragma once
// Red slots for repeated numbers: a slot is red while its text is not empty
// and equals, as exact text, the text of another slot of the group; every
// other slot is white.

#include <cstdint>

namespace zq {

class AnalysisWindow;

inline constexpr std::int32_t slotWhite = 0xFFFFFF;
inline constexpr std::int32_t slotRed = 0x0000FF;

// 6-, 12-, 20-number and automatic-run windows; the filter windows never mark.
// Each slot's colour is decided first and set once.
void MarkDuplicateInputs(AnalysisWindow &w);

} // namespace zq
