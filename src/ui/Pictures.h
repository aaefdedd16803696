#pragma once
// The pictures of the analysis windows' buttons, drawn anew at the size a
// button shows them.

#include <QIcon>

namespace zq {

enum class Picture {
    ParkSign,      // a white letter P on blue
    RestoreArrow,  // a small dark arrow pointing down
    ClearCross,    // a white diagonal cross on a red disc
    StopSign,      // a red octagon with "STOP"
    WindowNormal,  // two small windows: back to the default size
    WindowLarge,   // one large window: maximise
    WindowSmall,   // a small window: close
    Info,          // a white "i" on a blue disc
    ArrowLeft,     // a black arrow pointing left
    ArrowRight,    // a black arrow pointing right
};

// The picture in a square of px pixels.
QIcon pictureIcon(Picture picture, int px);

} // namespace zq
