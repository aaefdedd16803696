#pragma once
// The program's shell over a temporary folder, with its maintenance window
// open once the test has written the folder's files.

#include "ShellFolderFixture.h"
#include "UiSettle.h"

#include "maintenance/MaintenanceWindow.h"

namespace zq::test {

class MaintenanceShellFixture : public ShellFolderTest {
protected:
    // The shell over the folder and its maintenance window, shown.
    void openMaintenance()
    {
        openShell();
        maintenance = MaintenanceWindow::showWindow(*shell);
        ASSERT_NE(maintenance, nullptr);
        settle();
    }

    MaintenanceWindow *maintenance = nullptr;
};

} // namespace zq::test
