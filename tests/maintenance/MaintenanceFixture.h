#pragma once
// A maintenance window's state in a temporary program folder with small
// history files, and a scripted host.

#include "ScriptedHost.h"
#include "maintenance/core/DrawEditing.h"
#include "maintenance/core/DrawEntry.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceOperations.h"
#include "maintenance/core/MaintenanceState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

// The heads of the three files as the program writes them.
inline const QByteArray saturdayHead = "  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t";
inline const QByteArray wednesdayHead = "  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\tTreffer";

// Draw rows of eight cells, the last one empty.
inline const QByteArray draw0718 = "18.07.2026\t5\t17\t33\t35\t39\t47\t";
inline const QByteArray draw0711 = "11.07.2026\t1\t4\t6\t20\t41\t48\t";
inline const QByteArray draw0704 = "04.07.2026\t7\t10\t28\t31\t36\t37\t";
inline const QByteArray draw0722 = "22.07.2026\t3\t5\t10\t14\t25\t49\t";
inline const QByteArray draw0715 = "15.07.2026\t7\t11\t35\t37\t39\t42\t";

// A grid file of eight columns from its head and draw rows.
inline QByteArray historyBytes(const QByteArray &head, const QList<QByteArray> &draws)
{
    QByteArray out = QByteArray::number(draws.size() + 1) + ",8;" + head;
    for (const QByteArray &d : draws)
        out += '\r' + d;
    return out;
}

class MaintenanceFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char *file) const { return QDir(dir.path()).filePath(QString::fromUtf8(file)); }
    void write(const char *file, const QByteArray &bytes)
    {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray read(const char *file) const
    {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // 2000: two draws; 1955: the same two and an older one; Wednesday: two.
    void writeHistory()
    {
        write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0718, draw0711}));
        write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
        write("LottoMit1999.dat", historyBytes(wednesdayHead, {draw0722, draw0715}));
    }

    // The window as it opens: bound and loaded.
    void open()
    {
        m = std::make_unique<MaintenanceState>(host, dir.path());
        BindMaintenanceOperations(*m);
        LoadMaintenanceWindow(*m);
    }

    // Types a draw into a row's fields.
    static void type(MaintenanceEntryRow &row, const QString &date, const QStringList &numbers)
    {
        row.date.setText(date);
        for (int k = 0; k < 6; ++k)
            row.numbers[size_t(k)].setText(numbers.value(k));
    }

    // What the operations queued runs, as the event loop would run it next.
    static void runQueued() { QCoreApplication::sendPostedEvents(); }

    // A click on the first grid of a side at row r.
    void click(Game game, int r)
    {
        m->side(game).grids.front()->model.setRow(r);
        SelectDrawRow(*m, game);
    }

    static QStringList rowTexts(const GridModel &g, int r)
    {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.text(r, c);
        return out;
    }

    ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<MaintenanceState> m;
};

} // namespace zq::test
