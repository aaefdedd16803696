#pragma once
// Tests name the analysis windows by their identities; failure messages and
// parameter names show the readable name.

#include "analysis/WindowProfile.h"

#include <QString>
#include <ostream>

namespace zq {

inline std::ostream &operator<<(std::ostream &os, WindowId id) { return os << windowName(id); }
inline void PrintTo(WindowId id, std::ostream *os) { *os << windowName(id); }

namespace test {

// The object name of the window.
inline QString formOf(WindowId id) { return QString::fromUtf8(profileOf(id).form); }

} // namespace test
} // namespace zq
