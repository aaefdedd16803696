#pragma once

#include <QString>

namespace zq {

// Lets the user pick a folder; returns its path as the dialog gives it, or ""
// when the user cancels. The active window owns the dialog.
QString ChooseFolder(const QString &prompt);

} // namespace zq
