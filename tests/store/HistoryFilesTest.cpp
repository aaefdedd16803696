/*
 * Checks the shipped draw history files under data/ as the program loads them. Each file is read
 * with FlexGrid_Read into a GridModel and must have a fixed header row, then one row per draw,
 * newest first. Every draw row needs a valid date, six distinct plain numbers from 1 to 49, and an
 * empty last column. A second test checks that the Saturday file since 2000 repeats the newest
 * rows of the file since 1955.
 */
#include "CaseNames.h"
#include "QtPrinters.h"
#include "store/GridFile.h"
#include "store/GridModel.h"
#include "store/TextNumber.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string_view>

using namespace zq;

namespace {

// One shipped file and what it must hold: draws counts the rows below the header, newest and
// oldest are the dates of the first and last draw rows, and lastHeader is the text expected in
// header column 7.
struct Shipped {
    const char *file;
    int draws;
    const char *newest;
    const char *oldest;
    const char *lastHeader;
};

// The file's name without its extension.
void PrintTo(const Shipped &s, std::ostream *os)
{
    const std::string_view file(s.file);
    *os << file.substr(0, file.find('.'));
}

class HistoryFile : public ::testing::TestWithParam<Shipped> {};

TEST_P(HistoryFile, NewestFirstWellFormedDraws)
{
    const Shipped &s = GetParam();
    // As the windows load it: one row, eight columns.
    GridModel g(1, 8);
    ASSERT_EQ(FlexGrid_Read(QStringLiteral(ZQ_SOURCE_DIR "/data/") + s.file, g), ReadStatus::Read);
    // Row 0 is the header, so 3693 draws give 3694 rows.
    ASSERT_EQ(g.rows(), s.draws + 1);
    ASSERT_EQ(g.cols(), 8);

    const QStringList header = {"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", s.lastHeader};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.text(0, c), header[c]) << "header column " << c;
    EXPECT_EQ(g.text(1, 0), s.newest);
    EXPECT_EQ(g.text(s.draws, 0), s.oldest);

    QDate previous;
    for (int r = 1; r <= s.draws; ++r) {
        SCOPED_TRACE(r);
        const QString dateText = g.text(r, 0);
        const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
        ASSERT_TRUE(date.isValid()) << dateText.toStdString();
        if (previous.isValid()) {
            ASSERT_LT(date, previous) << "not newest first";
        }
        previous = date;

        const QLatin1String file(s.file);
        // Only the Wednesday file may hold Wednesdays; every date in the two other files must fall
        // on another day.
        const bool wednesdays = file == QLatin1String("LottoMit1999.dat");
        ASSERT_EQ(date.dayOfWeek() == Qt::Wednesday, wednesdays) << dateText.toStdString();
        if (file == QLatin1String("LottoSam2000.dat")) {
            ASSERT_EQ(date.dayOfWeek(), Qt::Saturday) << dateText.toStdString();
        }

        std::set<std::int64_t> numbers;
        for (int c = 1; c <= 6; ++c) {
            const QString t = g.text(r, c);
            const std::int64_t n = numericValue(t);
            // numericValue also accepts texts such as "07" or "49  ", so comparing with
            // plainDecimal rejects any such padding.
            ASSERT_TRUE(n >= 1 && n <= 49 && plainDecimal(n) == t) << t.toStdString();
            numbers.insert(n);
        }
        // The set drops repeats, so fewer than six entries means a number appears twice in the
        // row.
        ASSERT_EQ(numbers.size(), 6u);
        ASSERT_TRUE(g.text(r, 7).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, HistoryFile,
    ::testing::Values(Shipped{"LottoSam1955_2.dat", 3693, "18.07.2026", "09.10.1955", ""},
                      Shipped{"LottoSam2000.dat", 1386, "18.07.2026", "01.01.2000", ""},
                      Shipped{"LottoMit1999.dat", 1338, "22.07.2026", "06.12.2000", "Treffer"}),
    test::printedName);

TEST(HistoryFiles, SaturdaysSince2000AreTheTailOfTheMainFile)
{
    GridModel all(1, 8), since2000(1, 8);
    ASSERT_EQ(FlexGrid_Read(QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat"), all), ReadStatus::Read);
    ASSERT_EQ(FlexGrid_Read(QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam2000.dat"), since2000),
              ReadStatus::Read);
    // Every Saturday since 2000 has a draw, and they are the newest rows of the main file.
    for (int r = 1; r < since2000.rows(); ++r)
        for (int c = 0; c < 7; ++c)
            ASSERT_EQ(since2000.text(r, c), all.text(r, c)) << r << "," << c;
    // since2000 has 1387 rows, so row 1387 of the main file is the first draw older than the
    // shared tail.
    EXPECT_EQ(all.text(since2000.rows(), 0), "25.12.1999");
}

} // namespace
