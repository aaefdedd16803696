#pragma once
// The colours a grid is drawn with, 24-bit blue-green-red; -1 takes the
// system's colour: window background for cells, window text for their text,
// button text for the text of fixed cells, and the selection's colours.
// A cell's own colours are such values too, or system colours (below).

#include <cstdint>

namespace zq {

struct GridColours {
    std::int32_t cells = -1;
    std::int32_t text = -1;
    std::int32_t fixedText = -1;
    std::int32_t selection = -1;
    std::int32_t selectionText = -1;
    std::int32_t beyond = 0x808080; // the area beyond the last cell
};

// A system colour as a cell's colour value: 0x80000000 plus the system's
// colour index. The view takes it from its palette when it paints, so it
// follows the user's colour scheme.
constexpr std::int32_t systemColour(int index)
{
    return std::int32_t(0x80000000u | std::uint32_t(index));
}

inline constexpr std::int32_t windowTextColour = systemColour(8);      // 0x80000008
inline constexpr std::int32_t highlightTextColour = systemColour(14);  // 0x8000000E

} // namespace zq
