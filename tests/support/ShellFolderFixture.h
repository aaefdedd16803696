#pragma once
// The program's shell with a scripted host over a temporary folder, and the
// folder's files at hand. Widget test fixtures derive from it; a
// parameterised one adds ::testing::WithParamInterface.

#include "GridFiles.h"
#include "ScriptedHost.h"
#include "UiSettle.h"

#include "app/ProgramShell.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

class ShellFolderTest : public ::testing::Test {
protected:
    // Starts the shell over the folder; files it reads at its start are
    // written before.
    void openShell()
    {
        ASSERT_TRUE(dir.isValid());
        shell = std::make_unique<ProgramShell>(host, dir.path());
    }
    // The shell goes first, with the windows it holds.
    void TearDown() override
    {
        shell.reset();
        settle();
    }

    QString filePath(const QString &name) const { return QDir(dir.path()).filePath(name); }
    void writeData(const QString &name, const QByteArray &bytes) { writeFile(filePath(name), bytes); }
    QByteArray data(const QString &name) const { return readFile(filePath(name)); }

    ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
};

} // namespace zq::test
