#pragma once
// A program shell over a temporary folder, with the names of its open
// windows and the main menu at hand.

#include "MouseInput.h"
#include "ScriptedHost.h"
#include "UiSettle.h"
#include "WindowIds.h"
#include "app/MainMenu.h"
#include "app/ProgramShell.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        shell = std::make_unique<ProgramShell>(host, dir.path());
        QObject::connect(shell.get(), &Shell::programEnded, [this] { ++ended; });
    }
    void TearDown() override
    {
        shell.reset();
        settle();
    }

    QStringList openNames() const
    {
        QStringList out;
        for (QWidget *w : shell->openWindows())
            out << w->objectName();
        return out;
    }
    int countOpen(const QString &name) const
    {
        return int(openNames().count(name));
    }
    MainMenu *menu() const
    {
        return qobject_cast<MainMenu *>(shell->findWindow(QStringLiteral("frmmenü")));
    }
    // Shows the menu without owner and clicks one of its entries.
    void choose(int index)
    {
        shell->showMainMenu(nullptr);
        MainMenu *m = menu();
        ASSERT_NE(m, nullptr);
        clickOn(m->entry(index));
        settle();
    }

    ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
    int ended = 0;
};

} // namespace zq::test
