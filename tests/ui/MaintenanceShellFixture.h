#pragma once
// The program's shell over a temporary folder, with its maintenance window
// open once the test has written the folder's files.

#include "ScriptedHost.h"
#include "UiSettle.h"

#include "app/ProgramShell.h"
#include "maintenance/MaintenanceWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

class MaintenanceShellFixture : public ::testing::Test {
protected:
    // The shell over the folder and its maintenance window, shown.
    void openMaintenance()
    {
        shell = std::make_unique<ProgramShell>(host, dir.path());
        maintenance = MaintenanceWindow::showWindow(*shell);
        ASSERT_NE(maintenance, nullptr);
        settle();
    }
    void TearDown() override
    {
        shell.reset();
        settle();
    }

    void writeData(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray data(const QString &name) const
    {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
    MaintenanceWindow *maintenance = nullptr;
};

} // namespace zq::test
