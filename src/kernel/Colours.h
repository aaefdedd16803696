#pragma once
// The named 24-bit blue-green-red colours of the analysis windows.

#include <cstdint>

namespace zq::bgr {

inline constexpr std::int32_t black = 0x000000;
inline constexpr std::int32_t white = 0xFFFFFF;
inline constexpr std::int32_t red = 0x0000FF;
inline constexpr std::int32_t darkRed = 0x0000C0;
inline constexpr std::int32_t blue = 0xFF0000;
inline constexpr std::int32_t navy = 0x800000;
inline constexpr std::int32_t yellow = 0x00FFFF;
inline constexpr std::int32_t lightYellow = 0xC0FFFF;
inline constexpr std::int32_t darkPurple = 0x400040;

} // namespace zq::bgr
