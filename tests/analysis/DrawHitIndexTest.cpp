// The run's hit lookup against the plain count: for every draw the same hit
// count, and after writeFlags the same hit flags as CountDrawHits leaves.

#include "QtPrinters.h"
#include "SlotWindowFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/check/DrawHits.h"
#include "store/GridModel.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

struct Window : zq::test::SlotWindow {
    using SlotWindow::SlotWindow;
    QStringList flags() const
    {
        QStringList out;
        for (const auto &f : w->check.draw.hitFlags)
            out << f->text();
        return out;
    }
    void setFlags(const QString &text)
    {
        for (const auto &f : w->check.draw.hitFlags)
            f->setText(text);
    }
};

// What CountDrawHits leaves for a draw: hit count and flags. Restores the
// fields it wrote.
std::pair<QString, QStringList> plainCount(Window &win)
{
    const QString count = win.w->check.draw.hitCount.text();
    const QStringList flags = win.flags();
    CountDrawHits(*win.w);
    std::pair<QString, QStringList> out{win.w->check.draw.hitCount.text(), win.flags()};
    win.w->check.draw.hitCount.setText(count);
    for (size_t k = 0; k < win.w->check.draw.hitFlags.size(); ++k)
        win.w->check.draw.hitFlags[k]->setText(flags[qsizetype(k)]);
    return out;
}

struct IndexCase {
    WindowId id;
    QStringList group;
    std::vector<QStringList> draws;
};

TEST(DrawHitIndex, CountsAndFlagsAsThePlainCount)
{
    const QStringList full49 = [] {
        QStringList t;
        for (int i = 1; i <= 49; ++i)
            t << QString::number(i);
        return t;
    }();
    const IndexCase cases[] = {
        // Exact texts only: leading zeros, blanks, three digits, words.
        {WindowId::Saturday6,
         {"07", "7 ", "7", "100", "x", ""},
         {{"7", "1", "2", "3", "4", "5"}, {"07", "7 ", "100", "x", "", ""}, {"", "", "", "", "", ""}}},
        // Repeated slots each hit; a repeated drawn number counts once.
        {WindowId::Saturday12,
         QStringList(12, QStringLiteral("7")),
         {{"7", "7", "1", "2", "3", "4"}, {"1", "2", "3", "4", "5", "6"}}},
        {WindowId::Saturday20,
         {"3", "7", "11", "15", "19", "22", "26", "28", "31", "33", "35", "37", "38", "40", "42", "44", "45", "46",
          "47", "49"},
         {{"3", "7", "11", "15", "19", "22"}, {"1", "2", "4", "5", "6", "8"}, {"49", "47", "46", "1", "2", "3"}}},
        // Empty slots never hit, not even an empty drawn number.
        {WindowId::SaturdayAuto, {"", "9", "", "09"}, {{"", "9", "", "", "", ""}, {"09", "", "", "", "", ""}}},
        // The filter windows' 49 test fields, the last ones included.
        {WindowId::WednesdayFilter, full49, {{"45", "46", "47", "48", "49", "1"}, {"50", "0", "00", "", "", ""}}},
        {WindowId::SaturdayFilter, {}, {{"1", "2", "3", "4", "5", "6"}}},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(std::string(windowName(c.id)) + ": " + c.group.join('|').toStdString());
        Window win(c.id);
        win.setSlots(c.group);
        DrawHitIndex index(*win.w);
        for (const QStringList &draw : c.draws) {
            win.setDraw(draw);
            const auto expected = plainCount(win);
            win.setFlags(QStringLiteral("stale"));
            const int n = index.count(*win.w);
            EXPECT_EQ(win.w->check.draw.hitCount.text(), expected.first) << draw.join('|').toStdString();
            EXPECT_EQ(QString::number(n), expected.first);
            EXPECT_EQ(win.flags(), QStringList(win.flags().size(), QStringLiteral("stale")))
                << "flags wait for writeFlags";
            index.writeFlags(*win.w);
            EXPECT_EQ(win.flags(), expected.second) << draw.join('|').toStdString();
        }
    }
}

TEST(DrawHitIndex, FlagsFollowTheLastDrawCountedAndNothingBeforeTheFirst)
{
    Window win(WindowId::Saturday12);
    win.setSlots({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    DrawHitIndex index(*win.w);
    win.setFlags(QStringLiteral("1"));
    index.writeFlags(*win.w);
    EXPECT_EQ(win.flags(), QStringList(12, QStringLiteral("1"))) << "no draw counted yet";

    win.setDraw({"1", "2", "3", "4", "5", "6"});
    index.count(*win.w);
    win.setDraw({"12", "40", "41", "42", "43", "44"});
    const auto expected = plainCount(win);
    index.count(*win.w);
    index.writeFlags(*win.w);
    EXPECT_EQ(win.flags(), expected.second);
    EXPECT_EQ(win.w->check.draw.hitCount.text(), QStringLiteral("1"));
}

// Many random groups and draws from a small alphabet of texts that look
// alike: the lookup must agree with the plain comparison every time.
TEST(DrawHitIndex, AgreesWithThePlainCountOnRandomTexts)
{
    const QStringList alphabet{"", "1", "01", "1 ", " 1", "7", "07", "10", "49", "00", "0", "100", "x", "7x"};
    std::mt19937 gen(20240106);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (WindowId id : {WindowId::Saturday6, WindowId::Saturday20, WindowId::WednesdayFilter}) {
        Window win(id);
        for (int group = 0; group < 20; ++group) {
            QStringList slotTexts;
            for (size_t k = 0; k < win.w->entry.numberGroup.size(); ++k)
                slotTexts << alphabet[pick(gen)];
            win.setSlots(slotTexts);
            DrawHitIndex index(*win.w);
            for (int draw = 0; draw < 20; ++draw) {
                QStringList numbers;
                for (int d = 0; d < 6; ++d)
                    numbers << alphabet[pick(gen)];
                win.setDraw(numbers);
                const auto expected = plainCount(win);
                index.count(*win.w);
                index.writeFlags(*win.w);
                ASSERT_EQ(win.w->check.draw.hitCount.text(), expected.first)
                    << id << " " << slotTexts.join('|').toStdString() << " / " << numbers.join('|').toStdString();
                ASSERT_EQ(win.flags(), expected.second) << id;
            }
        }
    }
}

// A history grid put from kept cells: rows that still hold them count from
// codes made once per file, rows changed or moved since and texts the codes
// leave aside by their texts, and a grid too narrow for six numbers as
// before. Every way agrees with the plain count of the row's draw.
TEST(DrawHitIndex, HistoryRowsCountAsThePlainCountOfTheirDraws)
{
    const QStringList alphabet{"", "1", "01", "1 ", "7", "07", "10", "49", "00", "0", "100", "x"};
    std::mt19937 gen(20240113);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (const int cols : {8, 5}) {
        SCOPED_TRACE(cols);
        const int rows = 80;
        QString text = QStringLiteral("Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\tTreffer");
        for (int r = 1; r < rows; ++r) {
            text += QStringLiteral("\r%1.01.2000").arg(r);
            for (int c = 1; c < 8; ++c)
                text += QLatin1Char('\t') + alphabet[pick(gen)];
        }
        const auto cells = std::make_shared<const TextBlock>(splitClipText(text, rows, cols));
        Window win(WindowId::Saturday20);
        QStringList slotTexts;
        for (size_t k = 0; k < win.w->entry.numberGroup.size(); ++k)
            slotTexts << alphabet[pick(gen)];
        win.setSlots(slotTexts);
        GridModel &g = win.w->history;
        g.setCols(cols);
        for (int round = 0; round < 2; ++round) {
            g.setRows(1);
            g.resetTo(cells);
            // Changed since: a row above all, numbers, a moved row.
            g.insertRows(1, 1);
            g.setText(5, 3, QStringLiteral("7"));
            g.setText(9, 1, QStringLiteral("100"));
            g.moveRow(20, 40);
            DrawHitIndex index(*win.w);
            std::array<int, 32> counts{};
            for (int first = 1; first < g.rows(); first += int(counts.size())) {
                const int n = std::min(int(counts.size()), g.rows() - first);
                index.countRows(*win.w, first, n, counts.data());
                for (int i = 0; i < n; ++i) {
                    const int r = first + i;
                    QStringList draw;
                    for (int k = 1; k <= 6; ++k)
                        draw << g.text(r, std::min(k, cols - 1));
                    win.setDraw(draw);
                    const auto expected = plainCount(win);
                    ASSERT_EQ(QString::number(counts[size_t(i)]), expected.first)
                        << "row " << r << ": " << draw.join('|').toStdString();
                    if (i == n - 1) {
                        index.writeFlags(*win.w);
                        ASSERT_EQ(win.flags(), expected.second) << "row " << r;
                    }
                }
            }
        }
    }
}

} // namespace
