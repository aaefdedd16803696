#pragma once
// A program shell over a temporary folder, with the names of its open
// windows and the main menu at hand.

#include "MouseInput.h"
#include "ShellFolderFixture.h"
#include "UiSettle.h"
#include "WindowIds.h"
#include "app/MainMenu.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zq::test {

class ShellTest : public ShellFolderTest {
protected:
    void SetUp() override
    {
        openShell();
        QObject::connect(shell.get(), &Shell::programEnded, [this] { ++ended; });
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

    int ended = 0;
};

} // namespace zq::test
