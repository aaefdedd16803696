// Loading, reloading, selecting and saving the three history grids.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "MaintenanceFixture.h"
#include "SystemLimits.h"

#include <QFileInfo>

#include <functional>
#include <ostream>


using namespace zq;
using namespace zq::test;

namespace {

class HistoryGrids : public MaintenanceFixture {};

TEST_F(HistoryGrids, MissingFilesGiveHeaderRowsAndNoMessage)
{
    open();
    // With no files written, each grid in load order still gets a header row; the file name labels
    // any failure.
    for (HistoryGrid *h : m->loadOrder()) {
        const GridModel &g = h->model;
        EXPECT_EQ(g.rows(), 1) << h->fileName;
        EXPECT_EQ(g.cols(), 8);
        EXPECT_EQ(rowTexts(g, 0), QStringList({"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6",
                                               h->hitHeader ? "Treffer" : ""}));
        EXPECT_EQ(g.format(0, 6).back, 0xE0E0E0);
        EXPECT_EQ(g.colWidth(0), 900);
        EXPECT_EQ(g.colWidth(6), 340);
        // Only a grid with hitHeader gets "Treffer" as its eighth header and a width for that
        // column; otherwise the cell is empty and the width is -1.
        EXPECT_EQ(g.colWidth(7), h->hitHeader ? 580 : -1);
    }
    EXPECT_TRUE(host.messages.empty());
    // After the load alone, the Saturday delete button is off and the Wednesday one is on;
    // activating the window turns the Saturday one on.
    EXPECT_FALSE(m->saturday.deleteButton.enabled());
    EXPECT_TRUE(m->wednesday.deleteButton.enabled());
    ActivateMaintenanceWindow(*m);
    EXPECT_TRUE(m->saturday.deleteButton.enabled());

    // The first save creates the file.
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    m->wednesday.manual.addButton.click();
    // The created file starts with "2,8;", meaning two rows (header and one draw) of eight
    // columns, as historyBytes builds it.
    EXPECT_EQ(read("LottoMit1999.dat"), historyBytes(wednesdayHead, {"29.07.2026\t1\t2\t3\t4\t5\t6\t"}));
}

TEST_F(HistoryGrids, AClickMarksTheRowAndThe1955GridFollows)
{
    writeHistory();
    open();
    click(Game::Saturday, 1);
    click(Game::Saturday, 2);
    EXPECT_TRUE(m->saturday.deleteButton.enabled());
    EXPECT_EQ(m->saturday.rememberedDrawRow, 2);
    // The click sets the current column to 0 and moves the 1955 grid to the same row, since both
    // Saturday files start with the same two draws.
    EXPECT_EQ(m->saturday2000Grid.model.col(), 0);
    EXPECT_EQ(m->saturday1955Grid.model.row(), 2);
    // Row 1 was clicked before row 2, yet both rows carry the colours below in both grids, and
    // column 7 stays unmarked.
    for (const GridModel *g : {&m->saturday2000Grid.model, &m->saturday1955Grid.model}) {
        for (int r : {1, 2}) {
            // The system's window-text and highlighted-text colours.
            EXPECT_EQ(g->format(r, 0).back, std::int32_t(0x80000008u));
            EXPECT_EQ(g->format(r, 6).fore, std::int32_t(0x8000000Eu));
            EXPECT_EQ(g->format(r, 7).back, -1);
        }
    }
    // The Wednesday side remembers its own row.
    click(Game::Wednesday, 1);
    EXPECT_EQ(m->wednesday.rememberedDrawRow, 1);
    EXPECT_EQ(m->saturday.rememberedDrawRow, 2);
    // The Wednesday click marks its own row with markBack and leaves the Saturday remembered row
    // at 2.
    EXPECT_EQ(m->wednesdayGrid.model.format(1, 0).back, markBack);
}

TEST_F(HistoryGrids, AReloadReadsTheFilesAfreshAndForgetsTheSelection)
{
    writeHistory();
    open();
    click(Game::Saturday, 2);
    click(Game::Wednesday, 2);
    // Each file now holds one draw, so a fresh read gives two rows per grid.
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0718}));
    write("LottoMit1999.dat", historyBytes(wednesdayHead, {draw0722}));

    LoadHistoryDatabases(*m);

    EXPECT_EQ(m->saturday2000Grid.model.rows(), 2);
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 2);
    // The mark that the click put on 11.07.2026 in the 1955 grid is gone, and both remembered rows
    // are 0.
    EXPECT_EQ(m->saturday1955Grid.model.format(2, 0).back, -1);
    EXPECT_EQ(m->saturday.rememberedDrawRow, 0);
    EXPECT_EQ(m->wednesday.rememberedDrawRow, 0);

    // A delete now removes nothing; an add writes no stale rows.
    host.answers = {true, true};
    // With no remembered row the delete removes nothing, so the 1955 grid keeps its header and
    // three draws.
    m->saturday.deleteButton.click();
    EXPECT_EQ(m->saturday1955Grid.model.rows(), 4);
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", "6"});
    m->wednesday.manual.addButton.click();
    // The add writes the new draw and only what the reload read, 22.07.2026; the 15.07.2026 draw
    // from the first load does not come back.
    EXPECT_EQ(read("LottoMit1999.dat"), historyBytes(wednesdayHead, {"29.07.2026\t1\t2\t3\t4\t5\t6\t", draw0722}));
}

TEST_F(HistoryGrids, AReloadDuringAnAddWaitsUntilTheAddIsDone)
{
    writeHistory();
    open();
    click(Game::Wednesday, 1);
    int rowsAtReload = 0;
    int rememberedAtReload = 0;
    // onMessage runs while the add shows its one message and asks for a reload at that moment.
    host.onMessage = [&](const ScriptedHost::Box &) {
        LoadHistoryDatabases(*m);
        rowsAtReload = m->wednesdayGrid.model.rows();
        rememberedAtReload = m->wednesday.rememberedDrawRow;
    };
    // The empty sixth number makes the add show exactly one message before its question.
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", ""});
    host.answers = {true};
    m->wednesday.manual.addButton.click();
    // runQueued lets the posted reload run after the add has finished.
    runQueued();

    EXPECT_EQ(host.messages.size(), 1u);
    // When the reload was asked for, the grid still had 3 rows and row 1 remembered, so the reload
    // did not run inside the add.
    EXPECT_EQ(rowsAtReload, 3);
    EXPECT_EQ(rememberedAtReload, 1);
    // The add saved its draw; the reload that followed read it back and
    // forgot the mark.
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 4);
    EXPECT_EQ(m->wednesdayGrid.model.text(1, 0), QStringLiteral("29.07.2026"));
    // The new draw pushed 22.07.2026 down to row 2, and the reload removed its mark.
    EXPECT_EQ(m->wednesdayGrid.model.format(2, 0).back, -1);
}

// The reload asked for (twice) during an add is not done as the add's scope
// ends: it runs after the add, once, outside every scope.
TEST_F(HistoryGrids, AReloadAskedForDuringAnAddRunsOnceAfterIt)
{
    writeHistory();
    open();
    // Two reload requests are made inside the one message.
    host.onMessage = [&](const ScriptedHost::Box &) {
        LoadHistoryDatabases(*m);
        LoadHistoryDatabases(*m);
    };
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", ""});
    host.answers = {true};
    m->wednesday.manual.addButton.click();
    host.onMessage = nullptr;
    // busy() is false, so the add's scope has ended before the queued reload runs.
    ASSERT_FALSE(m->busy());
    ASSERT_EQ(m->wednesdayGrid.model.rows(), 4) << "the add's draw";

    // Files changed after the add show which reads came after it.
    write("LottoMit1999.dat", historyBytes(wednesdayHead, {draw0715}));
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 4) << "no reload in the add's scope";
    runQueued();
    // Two rows means the queued reload read the rewritten file holding only 15.07.2026.
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 2) << "the reload ran after the add";
    EXPECT_EQ(m->wednesdayGrid.model.text(1, 0), QStringLiteral("15.07.2026"));

    write("LottoMit1999.dat", historyBytes(wednesdayHead, {draw0722, draw0715}));
    runQueued();
    // A second reload would have read the two draws and given 3 rows.
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 2) << "it ran once";
    EXPECT_TRUE(host.messages.size() == 1u) << "only the add's message, no box from the reload";
}

// These are the three ways the 2000 file is made unreadable.
enum class Damage { Garbage, TooLarge, Directory };
// The reader's reason for each damage.
const char *const reasons[] = {"Die Datei beginnt nicht mit Zeilen- und Spaltenzahl.",
                               "Die Datei ist größer als 256 MB.", "Unter dem Namen der Datei steht ein Ordner."};

// Gives each parameter a readable name in the test names.
void PrintTo(Damage d, std::ostream *os)
{
    *os << (d == Damage::Garbage ? "Garbage" : d == Damage::TooLarge ? "TooLarge" : "Directory");
}

class UnreadableFile : public MaintenanceFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // Garbage lacks the leading row and column count; TooLarge starts with a valid "2,8;" but
    // grows to 300 MB, beyond the 256 MB in its reason; Directory puts a folder under the file's
    // name.
    void damage2000()
    {
        switch (GetParam()) {
        case Damage::Garbage:
            write("LottoSam2000.dat", "no grid file here");
            break;
        case Damage::TooLarge: {
            QFile f(path("LottoSam2000.dat"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("2,8;");
            ASSERT_TRUE(f.resize(300LL * 1024 * 1024));   // sparse
            break;
        }
        case Damage::Directory:
            QFile::remove(path("LottoSam2000.dat"));
            ASSERT_TRUE(QDir(dir.path()).mkdir("LottoSam2000.dat"));
            break;
        }
    }
    // Identifies the file cheaply: "dir" for a folder, otherwise its size and first 64 bytes, so
    // the 300 MB file is not read whole; the result is empty when the file cannot be opened.
    QByteArray fingerprint() const
    {
        const QFileInfo info(path("LottoSam2000.dat"));
        if (info.isDir())
            return "dir";
        QFile f(info.filePath());
        return f.open(QIODevice::ReadOnly) ? QByteArray::number(f.size()) + f.read(64) : QByteArray();
    }
};

TEST_P(UnreadableFile, IsReportedAndNeverOverwrittenUntilAGoodRead)
{
    writeHistory();
    damage2000();
    const QByteArray before = fingerprint();
    open();
    // There is one message, for the 2000 file; the other two files load without one.
    ASSERT_EQ(host.messages.size(), 1u);
    const QString &text = host.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei \"LottoSam2000.dat\" kann nicht gelesen werden. ")
                                + QString::fromUtf8(reasons[int(GetParam())])))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nÄnderungen an dieser Datenbank werden erst gespeichert, wenn die "
                                             "Datei wieder gelesen werden kann.")));
    // The unreadable file's grid holds only its header row.
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 1);
    EXPECT_EQ(m->saturday2000Grid.model.text(0, 1), QStringLiteral("Z-1"));

    // The add refuses the unreadable file and so the 1955 file too.
    host.messages.clear();
    const QByteArray before1955 = read("LottoSam1955_2.dat");
    type(m->saturday.manual, "25.07.2026", {"2", "9", "13", "21", "30", "44"});
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_EQ(host.messageTexts(),
              QStringList{"Fehler beim Speichern!\nDie Datei \"LottoSam2000.dat\" konnte nicht gelesen werden "
                          "und wird nicht überschrieben.\nWeder \"LottoSam2000.dat\" noch "
                          "\"LottoSam1955_2.dat\" wurde geändert."});
    // The damaged file keeps its size and first bytes, or stays a folder.
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(read("LottoSam1955_2.dat"), before1955);
    // The 1955 grid's top draw is still 18.07.2026, so the draw did not reach that grid either.
    EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), QStringLiteral("18.07.2026"));

    // Once the file reads again, saving works again.
    if (GetParam() == Damage::Directory) {
        // The folder has to go before write() can create a file under its name.
        ASSERT_TRUE(QDir(dir.path()).rmdir("LottoSam2000.dat"));
    }
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0718}));
    host.messages.clear();
    LoadHistoryDatabases(*m);
    EXPECT_TRUE(host.messages.empty());
    type(m->saturday.manual, "25.07.2026", {"2", "9", "13", "21", "30", "44"});
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty());
    // The add writes the new draw above 18.07.2026 into the file that reads again.
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {"25.07.2026\t2\t9\t13\t21\t30\t44\t", draw0718}));
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadableFile,
                         ::testing::Values(Damage::Garbage, Damage::TooLarge, Damage::Directory),
                         test::printedName);

// A file of zero bytes gives no message and no unreadable mark, the same as a missing file.
TEST_F(HistoryGrids, AnEmptyFileCountsAsMissing)
{
    writeHistory();
    write("LottoMit1999.dat", "");
    open();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(m->wednesdayGrid.unreadable);
}

TEST_F(HistoryGrids, AFailedFirstSaveWritesNeitherFileAndTheDrawWaits)
{
    writeHistory();
    open();
    const QByteArray sat2000 = read("LottoSam2000.dat");
    const QByteArray sat1955 = read("LottoSam1955_2.dat");
    const QByteArray wednesday = read("LottoMit1999.dat");
    // An add of the side's manual row while no file may grow beyond 50 bytes.
    auto addOnAFullDisk = [&](Game game, const QString &date) {
        type(m->side(game).manual, date, {"2", "9", "13", "21", "30", "44"});
        host.answers = {true};
        // The limit lives only until the lambda ends, so the reads after it are not limited.
        FileSizeLimit limit(50);
        m->side(game).manual.addButton.click();
    };

    addOnAFullDisk(Game::Saturday, "25.07.2026");
    ASSERT_EQ(host.messages.size(), 1u);
    const ScriptedHost::Box &box = host.messages[0];
    EXPECT_TRUE(box.title.isEmpty());
    // The box has an empty title, and its text starts with the save error line.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Fehler beim Speichern!\n27 "))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QStringLiteral(
        "\nWeder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.")))
        << box.text.toStdString();
    EXPECT_EQ(read("LottoSam2000.dat"), sat2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), sat1955);
    // The folder holds the three history files and nothing more, so no partial or extra file
    // remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // The grids are as the files; the draw waits in its row.
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), QStringLiteral("18.07.2026"));
    EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), QStringLiteral("18.07.2026"));
    EXPECT_EQ(m->saturday.manual.date.text(), QStringLiteral("25.07.2026"));

    // The same on the Wednesday side.
    addOnAFullDisk(Game::Wednesday, "29.07.2026");
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(read("LottoMit1999.dat"), wednesday);
    // Three rows are the header and the two loaded Wednesday draws.
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 3);
    EXPECT_EQ(m->wednesday.manual.date.text(), QStringLiteral("29.07.2026"));
}

// A save writes only over the very files the grids read: a file another
// program (or an earlier window) changed since is kept, and the grids show
// it as it is now.
TEST_F(HistoryGrids, SaturdayGridsAreSavedOnlyOverTheFilesTheyRead)
{
    // Each case changes the files after the grids read them and before the save.
    const struct {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        {"1955 file rewritten",
         [this] { write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718, draw0711})); }},
        {"2000 file removed", [this] { ASSERT_TRUE(QFile::remove(path("LottoSam2000.dat"))); }},
        {"2000 file replaced by a folder",
         [this] {
             ASSERT_TRUE(QFile::remove(path("LottoSam2000.dat")));
             ASSERT_TRUE(QDir(dir.path()).mkdir("LottoSam2000.dat"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes any folder the previous case left, so that writeHistory can write the file
        // again.
        QDir(path("LottoSam2000.dat")).removeRecursively();
        writeHistory();
        open();
        host.messages.clear();
        // Gives the grid something to save: the first number of 18.07.2026 changes from 5 to 6.
        m->saturday1955Grid.model.setText(1, 1, QStringLiteral("6"));
        c.change();
        const QByteArray sat2000 = read("LottoSam2000.dat");
        const QByteArray sat1955 = read("LottoSam1955_2.dat");
        // SaveSaturdayGrids returns false when it keeps the changed files as they are.
        EXPECT_FALSE(SaveSaturdayGrids(*m));
        // The folder is reported as the grids read the files again.
        QStringList said = host.messageTexts();
        // In the folder case, the reload first reports the unreadable 2000 file, and then the
        // change message follows.
        if (said.size() == 2) {
            EXPECT_TRUE(said.takeFirst().startsWith("Die Datei \"LottoSam2000.dat\" kann nicht gelesen werden."));
        }
        // Only the rewrite case, whose name starts with '1', names the 1955 file.
        EXPECT_EQ(said,
                  QStringList{QStringLiteral("Die Datei \"%1\" wurde geändert, seit \"Datenbankpflege\" sie gelesen "
                                             "hat. Es wurde nichts gespeichert, damit diese Änderung nicht verloren "
                                             "geht: Weder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" "
                                             "wurde geändert. Die Datenbanken wurden neu geladen.")
                                  .arg(c.name[0] == '1' ? "LottoSam1955_2.dat" : "LottoSam2000.dat")});
        EXPECT_EQ(read("LottoSam2000.dat"), sat2000);
        EXPECT_EQ(read("LottoSam1955_2.dat"), sat1955);
        // The reload brings back 5 from the file and drops the unsaved 6.
        EXPECT_EQ(m->saturday1955Grid.model.text(1, 1), QStringLiteral("5")) << "read again";
        // No file ending in .neu or .journal is left in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.neu", "*.journal"}, QDir::Files).size(), 0);
    }
    // Read again, the grids write over the files they now hold.
    QDir(path("LottoSam2000.dat")).removeRecursively();
    writeHistory();
    // A fresh read makes the files on disk the ones the grids hold, so the save below goes
    // through.
    LoadHistoryDatabases(*m);
    host.messages.clear();
    EXPECT_TRUE(SaveSaturdayGrids(*m));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
    // After the grids' own write, the file matches what they hold, so a second save succeeds.
    EXPECT_TRUE(SaveSaturdayGrids(*m)) << "a file the grid wrote is the one it holds";
}

} // namespace
