#pragma once
// The colours a grid is drawn with, 24-bit blue-green-red; -1 takes the
// system's colour: window background for cells, window text for their text,
// button text for the text of fixed cells, and the selection's colours.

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

} // namespace zq
