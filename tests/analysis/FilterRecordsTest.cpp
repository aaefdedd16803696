// The filter windows' 56-column container records: taking a board record,
// marking, unmarking, and the warning at 5000 records.

#include "QtPrinters.h"
#include "RecordFixture.h"
#include "ScriptedHost.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Reads the literal as UTF-8, so the umlauts in the German warning text survive.
QString q(const char *s) { return QString::fromUtf8(s); }

// Every expected container cell format here is centred; only the colours vary.
CellFormat fmt(std::int32_t back, std::int32_t fore) { return {back, fore, CellAlign::Centre}; }

TEST(FilterRecords, TakingABoardRecordMakesItTheTestSetAndRowOneOfTheContainer)
{
    QStringList fields;
    for (int k = 1; k <= 49; ++k)
        fields << (k == 7 ? QString() : QString::number(k));
    // The six summary columns, the 49 fields and one empty last column add up to the 56 columns of
    // a record.
    QStringList taken = QStringList{"48", "3", "0", "0", "", "3"} + fields;
    taken << QString();
    const QStringList kept = record("1", {"1"}, "X", true);
    RecordWindow t(WindowId::SaturdayFilter, {record("9", {"9"}, {}, true), taken}, {kept});
    AnalysisWindow &w = *t.w;
    // These values are set in advance to show which fields taking a record overwrites and which it
    // leaves alone.
    w.filter.excludedCount.setText("5");
    w.entry.parkLabels[6]->setText("7");
    w.check.counters.total.setText("17");
    for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                     &w.check.counters.three, &w.check.drawCounter})
        f->setText("8");
    // Row 2 of the board is the record to be taken.
    t.clickBoard(2);

    w.records.toContainerButton.click();

    // The taken record is written ahead of the one already stored, which makes it row one of the
    // container file.
    EXPECT_EQ(t.fileNow(), t.fileBytes({taken, kept}));
    // The test count comes from the record's first column, 48.
    EXPECT_EQ(w.filter.testCount.text(), "48");
    for (int k = 1; k <= 49; ++k)
        EXPECT_EQ(w.entry.numberGroup[size_t(k - 1)]->text(), fields[k - 1]) << k;
    EXPECT_EQ(w.filter.excludedCount.text(), "5") << "recounted by the next check only";
    EXPECT_EQ(w.entry.parkLabels[6]->text(), "7");
    EXPECT_EQ(w.check.counters.total.text(), "17");
    for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                     &w.check.counters.three, &w.check.drawCounter})
        EXPECT_TRUE(f->text().isEmpty());

    // The first six columns come in pairs that share background and foreground values; the columns
    // after them keep the default format.
    const CellFormat expected[] = {fmt(0xE0E0E0, 0x400040), fmt(0xE0E0E0, 0x400040), fmt(0xC0FFFF, 255),
                                   fmt(0xC0FFFF, 255),      fmt(0xC0FFFF, 0xFF0000), fmt(0xC0FFFF, 0xFF0000)};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(w.container.format(1, c), expected[c]) << c;
    EXPECT_EQ(w.container.format(1, 6), CellFormat{});
    EXPECT_EQ(w.container.format(1, 55), CellFormat{});
    EXPECT_EQ(w.container.row(), 2);
    EXPECT_EQ(w.board.row(), 2);
    // The hourglass is shown while the record is taken and hidden again at the end.
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(FilterRecords, MarkThenUnmarkGivesTheFileBackAndTheLoadRepaints)
{
    const GridRows records{record("1", {"1"}, {}, true), record("2", {"2"}, {}, true)};
    RecordWindow t(WindowId::WednesdayFilter, {}, records);
    AnalysisWindow &w = *t.w;
    const QByteArray before = t.fileNow();

    t.clickContainer(1);
    w.records.markButton.click();
    // Marking writes "X" into the chosen record's last column in the file and leaves the other
    // record unchanged.
    EXPECT_EQ(t.fileNow(), t.fileBytes({record("1", {"1"}, "X", true), records[1]}));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(w.container.format(1, c), fmt(0xFF0000, 0xFFFFFF)) << c;
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));

    w.records.unmarkButton.click();
    // Unmarking restores the file byte for byte.
    EXPECT_EQ(t.fileNow(), before);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(w.container.format(1, c), fmt(c <= 1 ? 0xC0C0C0 : 0xC0FFFF, 0x000000)) << c;
    EXPECT_EQ(w.container.format(1, 55).back, 0xC0FFFF);
    EXPECT_EQ(w.container.row(), 1);

    t.clickContainer(2);
    w.records.markButton.click();
    // A fresh window opened on the same folder must take its colours and marks from the file
    // alone.
    auto reopened = makeWindow(WindowId::WednesdayFilter, t.host, t.folder.dir.path());
    LoadAnalysisWindow(*reopened);
    // The load paints unmarked rows with different foreground colours from the repaint after an
    // unmark.
    EXPECT_EQ(reopened->container.format(1, 0), fmt(0xC0C0C0, 0x400040));
    EXPECT_EQ(reopened->container.format(1, 5), fmt(0xC0FFFF, 0xFF0000));
    EXPECT_EQ(reopened->container.format(2, 0), fmt(0xFF0000, 0xFFFFFF));
    EXPECT_EQ(reopened->container.text(2, 55), "X");
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(FilterRecords, WarnsOnEveryAddFrom5000RecordsOn)
{
    // The spacing and punctuation of the warning are compared exactly as written.
    const QString warning = q("Es befinden sich über  5000   Datensätze im Sammelcontainer , bitte entfernen Sie "
                              "unnötige Datensätze. Es kann nur eine Handvoll guter Kombinationszahlen geben.Diese "
                              "Meldung erscheint solange die Datensatzanzahl über 5000 Datensätze liegt .");
    // The grid gets one header row plus `before` records, so one more add brings the count to
    // 4999, 5000 or 5001.
    for (int before : {4998, 4999, 5000}) {
        SCOPED_TRACE(before);
        RecordWindow t(WindowId::YearFilter, {record("3", {"1"}, {}, true)}, {});
        AnalysisWindow &w = *t.w;
        w.container.setRows(before + 1);
        t.clickBoard(1);
        w.records.toContainerButton.click();
        // The warning appears once the count after the add reaches 5000: 4998 gives 4999 with no
        // warning, and 4999 gives 5000 with the warning.
        EXPECT_EQ(t.host.messageTexts(), before >= 4999 ? QStringList{warning} : QStringList{});
        EXPECT_EQ(w.records.recordCountField.text(), QString::number(before + 1));
        // The file begins with the row count and the column count; for example, before = 5000
        // writes "5002,56;".
        EXPECT_TRUE(t.fileNow().startsWith(QByteArray::number(before + 2) + ",56;"));
    }
}

} // namespace
