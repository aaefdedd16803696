/*
 * Shows a folder picker rooted at the filesystem root, owned by the active window; a cancelled
 * pick returns an empty string.
 */
#include "ui/FolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace zq {

QString ChooseFolder(const QString &prompt)
{
    const QString path = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), prompt, QDir::rootPath(), QFileDialog::ShowDirsOnly);
    return path.isNull() ? QString(QLatin1String("")) : path;
}

} // namespace zq
