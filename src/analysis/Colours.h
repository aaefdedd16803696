#pragma once
// The named 24-bit blue-green-red colours of the analysis windows.

#include <cstdint>

namespace zq::bgr {

inline constexpr std::int32_t kBlack = 0x000000;
inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kRed = 0x0000FF;
inline constexpr std::int32_t kDarkRed = 0x0000C0;
inline constexpr std::int32_t kBlue = 0xFF0000;
inline constexpr std::int32_t kNavy = 0x800000;
inline constexpr std::int32_t kYellow = 0x00FFFF;
inline constexpr std::int32_t kLightYellow = 0xC0FFFF;
inline constexpr std::int32_t kDarkPurple = 0x400040;

} // namespace zq::bgr
