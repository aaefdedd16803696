#pragma once
// Tests name the analysis windows by their identities; failure messages and
// parameter names show the readable name.

#include "analysis/WindowProfile.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace zq {

inline std::ostream &operator<<(std::ostream &os, WindowId id) { return os << windowName(id); }
inline void PrintTo(WindowId id, std::ostream *os) { *os << windowName(id); }

namespace test {

// The object name of the window.
inline QString formOf(WindowId id) { return QString::fromUtf8(profileOf(id).form); }

// The windows whose profile fits, in the order of the profile table:
// parameterised tests run over exactly the windows they apply to.
template <typename Fits>
std::vector<WindowId> windowsWhere(Fits fits)
{
    std::vector<WindowId> out;
    for (const WindowProfile &p : windowProfiles())
        if (fits(p))
            out.push_back(p.id);
    return out;
}

inline std::vector<WindowId> allWindows()
{
    return windowsWhere([](const WindowProfile &) { return true; });
}

// The windows of the given groups.
inline std::vector<WindowId> windowsOf(std::initializer_list<WindowGroup> groups)
{
    return windowsWhere([groups](const WindowProfile &p) {
        return std::find(groups.begin(), groups.end(), p.group) != groups.end();
    });
}

} // namespace test
} // namespace zq
