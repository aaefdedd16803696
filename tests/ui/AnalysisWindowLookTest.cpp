// How the analysis windows show themselves and take the mouse wheel, window
// by window.

#include "WindowIds.h"
#include "UiSettle.h"
#include "ScriptedHost.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowProfile.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/GridView.h"
#include "ui/WheelHook.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace zq;

namespace {

using zq::test::settle;

constexpr int towardsUser = -120;
constexpr int awayFromUser = 120;

void wheel(QWidget *w, int delta)
{
    QWidget *target = w;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        target = area->viewport();
    const QPointF pos(4, 4);
    QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &ev);
}

GridView *gridNamed(QWidget *view, const QString &name)
{
    for (GridView *g : view->findChildren<GridView *>())
        if (g->accessibleName() == name)
            return g;
    return nullptr;
}

class WindowLook : public ::testing::TestWithParam<WindowId> {
protected:
    void SetUp() override { shell = std::make_unique<ProgramShell>(host, dir.path()); }
    void TearDown() override
    {
        UnhookMouseWheel();
        shell.reset();
        settle();
    }

    AnalysisWindowView *open()
    {
        auto *view = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(profileOf(GetParam()).menuIndex));
        settle();
        return view;
    }

    test::ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
};

// Which grids the wheel scrolls: those among the first places of the
// window's order of controls. The seconds list never changes by wheel.
TEST_P(WindowLook, TheWheelScrollsExactlyTheGridsItReaches)
{
    const WindowId id = GetParam();
    const std::map<WindowId, std::array<bool, 3>> reached = {
        {WindowId::Saturday6, {true, true, true}},     {WindowId::Saturday20, {true, true, true}},
        {WindowId::Wednesday20, {true, true, true}},   {WindowId::YearFilter, {true, true, true}},
        {WindowId::WednesdayFilter, {true, true, true}}, {WindowId::SaturdayAuto, {true, true, true}},
        {WindowId::WednesdayAuto, {true, true, true}}, {WindowId::Year6, {false, true, true}},
        {WindowId::Wednesday6, {false, true, true}},   {WindowId::Saturday12, {false, true, true}},
        {WindowId::Wednesday12, {false, true, true}},  {WindowId::Year20, {false, true, true}},
        {WindowId::Year12, {false, true, false}},      {WindowId::SaturdayFilter, {false, true, false}},
    };
    AnalysisWindowView *view = open();
    ASSERT_NE(view, nullptr);
    AnalysisWindow &w = view->model();
    for (GridModel *g : {&w.history, &w.board, &w.container}) {
        g->setRows(200);
        g->setVisible(true);
    }
    settle();
    HookWindowWheel(view);

    const char *names[3] = {"Ziehungen", "Anzeigetafel", "Sammelcontainer"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        GridView *grid = gridNamed(view, QString::fromUtf8(names[i]));
        ASSERT_NE(grid, nullptr);
        GridModel *m = grid->model();
        m->setTopRow(5);
        wheel(grid, towardsUser);
        wheel(grid, towardsUser);
        EXPECT_EQ(m->topRow(), reached.at(id)[size_t(i)] ? 7 : 5);
        wheel(grid, awayFromUser);
        EXPECT_EQ(m->topRow(), reached.at(id)[size_t(i)] ? 6 : 5);
    }

    QComboBox *seconds = view->findChild<QComboBox *>();
    ASSERT_NE(seconds, nullptr);
    seconds->setFocus();
    for (int delta : {towardsUser, towardsUser, awayFromUser, towardsUser})
        wheel(seconds, delta);
    EXPECT_EQ(seconds->currentText(), QStringLiteral("1 Sekunden"));
    EXPECT_EQ(w.seconds.text(), QStringLiteral("1 Sekunden"));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLook,
                         ::testing::Values(WindowId::Saturday6, WindowId::Saturday12, WindowId::Saturday20,
                                           WindowId::SaturdayFilter, WindowId::SaturdayAuto, WindowId::Year6,
                                           WindowId::Year12, WindowId::Year20, WindowId::YearFilter,
                                           WindowId::Wednesday6, WindowId::Wednesday12, WindowId::Wednesday20,
                                           WindowId::WednesdayFilter, WindowId::WednesdayAuto),
                         [](const auto &info) { return std::string(windowName(info.param)); });

} // namespace
