/*
 * Runs the folder chooser twice, first cancelled and then accepted, and checks the dialog's title
 * and the returned path. A zero-delay timer, scheduled before ChooseFolder is called, acts on the
 * modal file dialog from inside its event loop.
 */
#include "QtPrinters.h"
#include "DialogGuard.h"
#include "ui/FolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// ---- folder chooser --------------------------------------------------------

TEST(FolderChooserTest, CancelGivesEmptyAndAcceptGivesThePath)
{
    QTemporaryDir dir;
    const QString prompt = "Wählen Sie den Ordner, in welchem Sie die Datei speichern möchten";
    for (bool accept : {false, true}) {
        QString shownTitle;
        const DialogGuard guard;
        // The single-shot timer fires only once the dialog's modal loop is running, so it must be
        // set up before ChooseFolder blocks; the ASSERT in the lambda only leaves the lambda.
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            shownTitle = dlg->windowTitle();
            if (accept) {
                dlg->setDirectory(dir.path());
                dlg->selectFile(dir.path());
                static_cast<QDialog *>(dlg)->accept();
            } else {
                dlg->reject();
            }
        });
        const QString result = ChooseFolder(prompt);
        EXPECT_EQ(shownTitle, prompt);
        // Both paths are compared canonically, so symlinks or separator differences between the
        // temporary folder and the returned path do not matter.
        if (accept)
            EXPECT_EQ(QDir(result).canonicalPath(), QDir(dir.path()).canonicalPath());
        else
            EXPECT_TRUE(result.isEmpty());
    }
}

} // namespace
