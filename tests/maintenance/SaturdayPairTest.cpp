// The two Saturday files out of step, as a partial download, an add while
// one of them cannot be read, or a hard end between the two saves of an add
// leave them: a click and a delete act on the clicked draw, found by its
// cells, in each file that holds it; an add or a delete writes both files or
// neither.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "MaintenanceFixture.h"
#include "JournalSteps.h"
#include "SystemLimits.h"

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

const QByteArray draw0725 = "25.07.2026\t2\t9\t13\t21\t30\t44\t";
const QStringList numbers0725 = {"2", "9", "13", "21", "30", "44"};
const QString file1955 = QStringLiteral("LottoSam1955_2.dat");

class SaturdayPair : public MaintenanceFixture {
protected:
    // The fixture's history files, open and active.
    void openHistory()
    {
        writeHistory();
        open();
        ActivateMaintenanceWindow(*m);
    }
    // A click on the draw of that date in the 2000 grid.
    void clickDraw(const QString &date)
    {
        const GridModel &g = m->saturday2000Grid.model;
        for (int r = 1; r < g.rows(); ++r) {
            if (g.text(r, 0) == date) {
                click(Game::Saturday, r);
                return;
            }
        }
        ADD_FAILURE() << "no draw of " << date.toStdString();
    }
    // The rows of the 1955 grid that carry the mark.
    QList<int> marked1955() const
    {
        QList<int> out;
        const GridModel &g = m->saturday1955Grid.model;
        for (int r = 1; r < g.rows(); ++r)
            if (g.format(r, 0).back == markBack)
                out << r;
        return out;
    }
    void confirmDelete()
    {
        host.answers = {true};
        m->saturday.deleteButton.click();
    }
    // Adds 25.07.2026, ending hard after the given step as the program would.
    void addEndingHardAfter(JournalStep last, int renamed = 0)
    {
        const StepHook hardEnd(StepHook::endAfter(last, renamed));
        type(m->saturday.manual, "25.07.2026", numbers0725);
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
    // Adds 25.07.2026; from the given rename on nothing in the folder can be
    // renamed or removed, as long as blocked lives.
    void addBlockedFromRename(int renamed, std::optional<ReadOnlyFolder> &blocked)
    {
        const StepHook hook([&](JournalStep step, int done) {
            if (step == JournalStep::Renamed && done == renamed)
                blocked.emplace(dir.path());
            return true;
        });
        type(m->saturday.manual, "25.07.2026", numbers0725);
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
};

// The state a history download leaves when only "LottoSam2000.dat" arrived,
// and the one a hard end between the two saves of an add leaves: the 2000
// file has a draw on top that the 1955 file lacks.
struct OutOfStepCase {
    const char *name;
    const char *clicked;
    QList<int> marked1955;            // after the click
    QList<QByteArray> left2000;       // after the delete
    QList<QByteArray> left1955;
    QStringList messages;
};

void PrintTo(const OutOfStepCase &c, std::ostream *os) { *os << c.name; }

class OutOfStep : public SaturdayPair, public ::testing::WithParamInterface<OutOfStepCase> {};

TEST_P(OutOfStep, TheDeleteRemovesTheClickedDrawFromEachFileThatHoldsIt)
{
    const OutOfStepCase &c = GetParam();
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0725, draw0718, draw0711}));
    write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
    open();
    ActivateMaintenanceWindow(*m);

    clickDraw(QString::fromUtf8(c.clicked));
    EXPECT_EQ(marked1955(), c.marked1955);
    if (!c.marked1955.isEmpty()) {
        EXPECT_EQ(m->saturday1955Grid.model.row(), c.marked1955.front());
    }
    confirmDelete();

    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, c.left2000));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, c.left1955));
    EXPECT_EQ(host.messageTexts(), c.messages);
    // The grids show what the files hold.
    EXPECT_EQ(m->saturday2000Grid.model.rows(), c.left2000.size() + 1);
    EXPECT_EQ(m->saturday1955Grid.model.rows(), c.left1955.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfStep,
    ::testing::Values(
        // The download's new draw on top, which the 1955 file lacks: that
        // file keeps every draw.
        OutOfStepCase{"DownloadWithoutThe1955File", "25.07.2026", {},
                      {draw0718, draw0711},
                      {draw0718, draw0711, draw0704},
                      {"Die Ziehung vom 25.07.2026 stand nicht in \"LottoSam1955_2.dat\"; sie wurde nur aus "
                       "\"LottoSam2000.dat\" gelöscht."}},
        // After a hard end between the saves of an add: a draw in both files,
        // one row higher in the 1955 file.
        OutOfStepCase{"HardEndBetweenTheSaves", "11.07.2026", {2},
                      {draw0725, draw0718},
                      {draw0718, draw0704},
                      {}}),
    test::printedName);

enum class Damage { BrokenHead, Directory };

void PrintTo(Damage d, std::ostream *os) { *os << (d == Damage::BrokenHead ? "BrokenHead" : "Directory"); }

class UnreadablePartner : public SaturdayPair, public ::testing::WithParamInterface<Damage> {
protected:
    void damage1955()
    {
        if (GetParam() == Damage::BrokenHead) {
            write("LottoSam1955_2.dat", "3;8,  Ziehung\tZ-1");
        } else {
            ASSERT_TRUE(QFile::remove(path("LottoSam1955_2.dat")));
            ASSERT_TRUE(QDir(dir.path()).mkdir("LottoSam1955_2.dat"));
        }
    }
    void repair1955()
    {
        if (GetParam() == Damage::Directory) {
            ASSERT_TRUE(QDir(dir.path()).rmdir("LottoSam1955_2.dat"));
        }
        write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
    }
};

TEST_P(UnreadablePartner, AnAddChangesNeitherFileThenADeleteHitsTheClickedDraw)
{
    writeHistory();
    damage1955();
    open();
    ActivateMaintenanceWindow(*m);
    const QByteArray before2000 = read("LottoSam2000.dat");
    host.messages.clear();

    type(m->saturday.manual, "25.07.2026", numbers0725);
    host.answers = {true};
    m->saturday.manual.addButton.click();

    EXPECT_EQ(read("LottoSam2000.dat"), before2000);
    EXPECT_EQ(host.messageTexts(),
              QStringList{"Fehler beim Speichern!\nDie Datei \"LottoSam1955_2.dat\" konnte nicht gelesen werden und "
                          "wird nicht überschrieben.\nWeder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde "
                          "geändert."});
    // Nothing was added anywhere; the typed draw waits in its row.
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 3);
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), QStringLiteral("18.07.2026"));
    EXPECT_EQ(m->saturday.manual.date.text(), QStringLiteral("25.07.2026"));

    // A delete with the 1955 file unreadable removes nothing either.
    host.messages.clear();
    clickDraw("18.07.2026");
    confirmDelete();
    EXPECT_EQ(read("LottoSam2000.dat"), before2000);
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 3);
    EXPECT_EQ(host.messages.size(), 1u);

    // The 1955 file reads again: the delete hits the clicked draw in both.
    repair1955();
    LoadHistoryDatabases(*m);
    host.messages.clear();
    clickDraw("18.07.2026");
    confirmDelete();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0711}));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0711, draw0704}));
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadablePartner, ::testing::Values(Damage::BrokenHead, Damage::Directory),
                         test::printedName);

TEST_F(SaturdayPair, ASecondFileThatCannotBeWrittenChangesNeitherAndKeepsAPendingEdit)
{
    openHistory();
    const QByteArray before2000 = read("LottoSam2000.dat");
    const QByteArray before1955 = read("LottoSam1955_2.dat");
    host.inputs = {QStringLiteral("18")};
    EditDrawCell(*m, 2, 2);   // 11.07.2026: 4 becomes 18, not saved yet
    const QByteArray new2000 =
        historyBytes(saturdayHead, {draw0725, draw0718, "11.07.2026\t1\t18\t6\t20\t41\t48\t"});

    type(m->saturday.manual, "25.07.2026", numbers0725);
    host.answers = {true};
    // What the grids show while the box is open: already the files.
    QStringList topAtBox;
    host.onMessage = [&](const ScriptedHost::Box &) {
        topAtBox << m->saturday2000Grid.model.text(1, 0) << m->saturday1955Grid.model.text(1, 0);
    };
    {
        // The new 2000 file fits, the longer new 1955 file does not.
        FileSizeLimit limit(rlim_t(new2000.size()));
        m->saturday.manual.addButton.click();
    }
    host.onMessage = nullptr;
    EXPECT_EQ(topAtBox, (QStringList{"18.07.2026", "18.07.2026"}));

    EXPECT_EQ(read("LottoSam2000.dat"), before2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), before1955);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    ASSERT_EQ(host.messages.size(), 1u);
    const QString &text = host.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler beim Speichern!\n27 "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nDie Datei \"LottoSam1955_2.dat\" konnte nicht geschrieben werden.\n"
                                             "Weder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde "
                                             "geändert.")))
        << text.toStdString();
    // The grids are as before the add, the edit included; the draw waits.
    EXPECT_EQ(rowTexts(m->saturday2000Grid.model, 1), QString::fromLatin1(draw0718).split(u'\t'));
    EXPECT_EQ(m->saturday2000Grid.model.text(2, 2), QStringLiteral("18"));
    EXPECT_EQ(m->saturday1955Grid.model.rows(), 4);
    EXPECT_EQ(m->saturday.manual.numbers[0].text(), QStringLiteral("2"));

    // Without the limit the same add writes both, the edit with it.
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam2000.dat"), new2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704}));
}

TEST_F(SaturdayPair, AFirstFileThatDidNotExistIsRemovedAgain)
{
    write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
    open();
    type(m->saturday.manual, "25.07.2026", numbers0725);
    host.answers = {true};
    {
        FileSizeLimit limit(rlim_t(historyBytes(saturdayHead, {draw0725}).size()));
        m->saturday.manual.addButton.click();
    }
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(path("LottoSam2000.dat")));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0718, draw0711, draw0704}));
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 1);
}

// The same draw twice in a grid: the one at the clicked row when it holds
// the draw, else the first one from the top.
struct TwinCase {
    const char *name;
    int clickedRow;
    QList<int> marked1955;
    QList<QByteArray> left1955;
};

void PrintTo(const TwinCase &c, std::ostream *os) { *os << c.name; }

class TwinDraws : public SaturdayPair, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TwinDraws, TheOccurrenceAtTheClickedRowElseTheFirst)
{
    const TwinCase &c = GetParam();
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0718, draw0711, draw0718}));
    write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0711, draw0718, draw0718, draw0704}));
    open();
    ActivateMaintenanceWindow(*m);
    click(Game::Saturday, c.clickedRow);
    EXPECT_EQ(marked1955(), c.marked1955);
    confirmDelete();
    QList<QByteArray> left2000{draw0718, draw0711, draw0718};
    left2000.removeAt(c.clickedRow - 1);
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, left2000));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, c.left1955));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwinDraws,
    ::testing::Values(TwinCase{"SameRowHoldsIt", 3, {3}, {draw0711, draw0718, draw0704}},
                      TwinCase{"FirstFromTheTop", 1, {2}, {draw0711, draw0718, draw0704}}),
    test::printedName);

TEST_F(SaturdayPair, AnEditedDrawIsDeletedFromBothFiles)
{
    openHistory();
    click(Game::Saturday, 2);
    host.inputs = {QStringLiteral("9")};
    EditDrawCell(*m, 2, 3);   // 11.07.2026: 6 becomes 9 in the 2000 grid only
    confirmDelete();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0718}));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0718, draw0704}));
}

TEST_F(SaturdayPair, AClickedDrawNoLongerInThe2000GridDeletesNothing)
{
    openHistory();
    const QByteArray before2000 = read("LottoSam2000.dat");
    const QByteArray before1955 = read("LottoSam1955_2.dat");
    click(Game::Saturday, 1);
    // The row now holds another draw, as after a change the click missed.
    m->saturday2000Grid.model.setText(1, 0, QStringLiteral("19.07.2026"));
    confirmDelete();
    EXPECT_EQ(host.messageTexts(),
              QStringList{"Die ausgewählte Ziehung steht nicht mehr in \"LottoSam2000.dat\". Es wird nichts "
                          "gelöscht."});
    EXPECT_EQ(read("LottoSam2000.dat"), before2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), before1955);
    EXPECT_EQ(m->saturday1955Grid.model.rows(), 4);
}

} // namespace

// A hard end at any step of a Saturday add: when "Datenbankpflege" opens
// again, both files hold the draw or neither does, and the grids show it.
TEST_F(SaturdayPair, AHardEndDuringAnAddLeavesBothFilesOldOrBothNew)
{
    const QByteArray old2000 = historyBytes(saturdayHead, {draw0718, draw0711});
    const QByteArray old1955 = historyBytes(saturdayHead, {draw0718, draw0711, draw0704});
    for (const HardEnd &c : hardEnds) {
        SCOPED_TRACE(c.name);
        const bool added = c.finishedAtStart();
        openHistory();
        addEndingHardAfter(c.step, c.renamed);
        // The program ended there; it opens the window again.
        m.reset();
        host.messages.clear();
        open();
        const QByteArray want2000 = added ? historyBytes(saturdayHead, {draw0725, draw0718, draw0711}) : old2000;
        const QByteArray want1955 =
            added ? historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704}) : old1955;
        EXPECT_EQ(read("LottoSam2000.dat"), want2000);
        EXPECT_EQ(read("LottoSam1955_2.dat"), want1955);
        EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), added ? "25.07.2026" : "18.07.2026");
        EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), added ? "25.07.2026" : "18.07.2026");
        EXPECT_EQ(host.messages.size(), c.saidAtStart() ? 1u : 0u);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
        host.messages.clear();
    }
}

// A journal that does not prove what to do is reported when the window
// opens and changes nothing; while it stands, every Saturday change is
// refused and writes nothing.
TEST_F(SaturdayPair, AJournalThatCannotBeFinishedIsReportedAndRefusesEveryChange)
{
    openHistory();
    addEndingHardAfter(JournalStep::JournalWritten);
    m.reset();
    ASSERT_TRUE(QFile::remove(path("LottoSam1955_2.dat.neu")));
    const QByteArray old2000 = read("LottoSam2000.dat"), old1955 = read("LottoSam1955_2.dat");
    const QByteArray journal = read("LottoSam.journal"), temporary = read("LottoSam2000.dat.neu");
    host.messages.clear();
    open();
    const QString standing = QStringLiteral(
        "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" kann nicht "
        "abgeschlossen werden.\nDie Zwischendatei \"LottoSam1955_2.dat.neu\", die das Journal \"LottoSam.journal\" "
        "nennt, fehlt.\nStand: \"LottoSam2000.dat\" ist noch nicht neu, die neue Fassung liegt als "
        "\"LottoSam2000.dat.neu\" bereit; \"LottoSam1955_2.dat\" ist noch nicht neu, und seine neue Fassung "
        "\"LottoSam1955_2.dat.neu\" fehlt.\nSolange das Journal \"LottoSam.journal\" besteht, werden die beiden "
        "Dateien nicht geändert. Bringen Sie sie von Hand auf denselben Stand und löschen Sie dann das Journal und die "
        "Zwischendatei \"LottoSam2000.dat.neu\" aus dem Programmordner.");
    EXPECT_EQ(host.messageTexts(), QStringList{standing});

    const auto unchanged = [&] {
        EXPECT_EQ(read("LottoSam2000.dat"), old2000);
        EXPECT_EQ(read("LottoSam1955_2.dat"), old1955);
        EXPECT_EQ(read("LottoSam.journal"), journal);
        EXPECT_EQ(read("LottoSam2000.dat.neu"), temporary);
    };
    unchanged();
    const QString refused = QStringLiteral("Fehler beim Speichern!\n") + standing
                            + "\nWeder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.";
    // An add: the draw waits in its row, the grids stay as the files are.
    host.messages.clear();
    type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_EQ(host.messageTexts(), QStringList{refused});
    unchanged();
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026");
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "18.07.2026");
    EXPECT_EQ(m->saturday1955Grid.model.rows(), 4);
    // A delete: the draw stays in both grids.
    host.messages.clear();
    clickDraw("11.07.2026");
    confirmDelete();
    EXPECT_EQ(host.messageTexts(), QStringList{refused});
    unchanged();
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 3);
    EXPECT_EQ(m->saturday2000Grid.model.text(2, 0), "11.07.2026");

    // Once the user has settled it by hand, the next add goes through.
    ASSERT_TRUE(QFile::remove(path("LottoSam.journal")));
    ASSERT_TRUE(QFile::remove(path("LottoSam2000.dat.neu")));
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {"01.08.2026\t1\t2\t3\t4\t5\t6\t", draw0718,
                                                                        draw0711, draw0704}));
}

// A journal that names one file of the pair alone, or a file outside it,
// proves nothing: when the window opens, it is dropped only while both new
// files are there; otherwise nothing is touched, and the box says why, what
// the folder holds as far as the journal proves it, and what to do, naming
// only the files that are there.
namespace {

struct WrongJournalCase {
    const char *name;
    QList<int> keptLines;    // the journal's lines kept, in this order (0 head, 1 and 2 entries, 3 end)
    bool thirdName;          // a line naming "LottoSam.dat" is put before the end
    const char *renamed;     // the file already new, if any
    QString box;
};

void PrintTo(const WrongJournalCase &c, std::ostream *os) { *os << c.name; }

class WrongJournal : public SaturdayPair, public ::testing::WithParamInterface<WrongJournalCase> {};

} // namespace

TEST_P(WrongJournal, IsNeverTakenAsFinished)
{
    const WrongJournalCase &c = GetParam();
    openHistory();
    addEndingHardAfter(JournalStep::JournalWritten);
    m.reset();
    const QList<QByteArray> lines = read("LottoSam.journal").split('\n');
    QList<QByteArray> kept;
    for (int i : c.keptLines)
        kept << lines[i];
    if (c.thirdName)
        kept.insert(kept.size() - 1, QByteArray(lines[1]).replace("LottoSam2000.dat", "LottoSam.dat"));
    write("LottoSam.journal", kept.join('\n') + '\n');
    if (c.renamed) {
        ASSERT_EQ(::rename(QFile::encodeName(path(c.renamed) + ".neu"), QFile::encodeName(path(c.renamed))), 0);
    }
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        before[name] = read(name.toUtf8().constData());
    host.messages.clear();
    open();
    EXPECT_EQ(host.messageTexts(), QStringList{c.box});
    QMap<QString, QByteArray> after;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        after[name] = read(name.toUtf8().constData());
    if (c.renamed) {
        EXPECT_EQ(after, before) << "nothing is touched";
    } else {
        EXPECT_EQ(after.keys(), (QStringList{"LottoMit1999.dat", "LottoSam1955_2.dat", "LottoSam2000.dat"}));
        EXPECT_EQ(after["LottoSam2000.dat"], before["LottoSam2000.dat"]);
    }
}

namespace {

const QString cannotFinish = QStringLiteral(
    "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" kann nicht abgeschlossen "
    "werden.\n");
const QString inStepByHand = QStringLiteral(
    "Solange das Journal \"LottoSam.journal\" besteht, werden die beiden Dateien nicht geändert. Bringen Sie sie von Hand "
    "auf denselben Stand und löschen Sie dann das Journal und die Zwischendatei ");

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongJournal,
    ::testing::Values(
        WrongJournalCase{
            "The2000FileAloneAndNew", {0, 1, 3}, false, "LottoSam2000.dat",
            cannotFinish + "Das Journal \"LottoSam.journal\" nennt \"LottoSam1955_2.dat\" nicht.\nStand: "
                           "\"LottoSam2000.dat\" ist bereits neu; ob \"LottoSam1955_2.dat\" schon neu ist und ob "
                           "\"LottoSam1955_2.dat.neu\" die neue Fassung enthält, lässt sich nicht sagen.\n"
                + inStepByHand + "\"LottoSam1955_2.dat.neu\" aus dem Programmordner."},
        WrongJournalCase{
            "The1955FileAloneAndNew", {0, 2, 3}, false, "LottoSam1955_2.dat",
            cannotFinish + "Das Journal \"LottoSam.journal\" nennt \"LottoSam2000.dat\" nicht.\nStand: ob "
                           "\"LottoSam2000.dat\" schon neu ist und ob \"LottoSam2000.dat.neu\" die neue Fassung "
                           "enthält, lässt sich nicht sagen; \"LottoSam1955_2.dat\" ist bereits neu.\n"
                + inStepByHand + "\"LottoSam2000.dat.neu\" aus dem Programmordner."},
        WrongJournalCase{
            "AThirdNameWithThe2000FileNew", {0, 1, 2, 3}, true, "LottoSam2000.dat",
            cannotFinish + "Das Journal \"LottoSam.journal\" nennt eine Datei, die nicht zu \"LottoSam2000.dat\" und "
                           "\"LottoSam1955_2.dat\" gehört: \"LottoSam.dat\".\nStand: \"LottoSam2000.dat\" ist bereits "
                           "neu; \"LottoSam1955_2.dat\" ist noch nicht neu, die neue Fassung liegt als "
                           "\"LottoSam1955_2.dat.neu\" bereit.\nDas Journal \"LottoSam.journal\" nennt eine fremde "
                           "Datei; prüfen Sie zuerst, ob es von Zahlenquirl stammt. "
                + inStepByHand + "\"LottoSam1955_2.dat.neu\" aus dem Programmordner."},
        WrongJournalCase{
            "AThirdNameBeforeAnyRename", {0, 1, 2, 3}, true, nullptr,
            "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde verworfen: "
            "Das Journal \"LottoSam.journal\" nennt eine Datei, die nicht zu \"LottoSam2000.dat\" und "
            "\"LottoSam1955_2.dat\" gehört: \"LottoSam.dat\". Noch keine der beiden Dateien war ersetzt; das Journal "
            "\"LottoSam.journal\" und die Zwischendateien wurden entfernt."},
        WrongJournalCase{
            "The2000FileAloneBeforeAnyRename", {0, 1, 3}, false, nullptr,
            "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde verworfen: "
            "Das Journal \"LottoSam.journal\" nennt \"LottoSam1955_2.dat\" nicht. Noch keine der beiden Dateien war "
            "ersetzt; das Journal \"LottoSam.journal\" und die Zwischendateien wurden entfernt."}),
    test::printedName);

// A journal cut short while both new files are still there: no file was
// replaced yet, so the change is dropped with its new files, and the box
// says that both files are as they were.
TEST_F(SaturdayPair, ACutJournalBeforeAnyRenameIsDroppedAndSaidSo)
{
    openHistory();
    const QByteArray old2000 = read("LottoSam2000.dat"), old1955 = read("LottoSam1955_2.dat");
    addEndingHardAfter(JournalStep::JournalWritten);
    m.reset();
    write("LottoSam.journal", read("LottoSam.journal").left(30));
    host.messages.clear();
    open();
    EXPECT_EQ(host.messageTexts(),
              QStringList{"Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" "
                          "wurde verworfen: Das Journal \"LottoSam.journal\" ist unvollständig oder beschädigt. Noch "
                          "keine der beiden Dateien war ersetzt; das Journal \"LottoSam.journal\" und die "
                          "Zwischendateien wurden entfernt."});
    EXPECT_EQ(read("LottoSam2000.dat"), old2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), old1955);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A press that meets a change left standing settles it first and says what
// it did: a journal finished replaced both files, so this press writes
// nothing, the grids show the files and the next press writes; a journal
// dropped changed no file, so the press goes on and says what it wrote.
namespace {

struct SettlingPressCase {
    const char *name;
    bool cutJournal;  // the journal does not read whole: it is dropped
    bool remove;      // the press deletes 11.07.2026, else it adds 01.08.2026
    QString box;
    QList<QByteArray> draws2000;  // the 2000 file after the press
};

void PrintTo(const SettlingPressCase &c, std::ostream *os) { *os << c.name; }

class SettlingPress : public SaturdayPair, public ::testing::WithParamInterface<SettlingPressCase> {};

const QString finishedFirst = QStringLiteral(
    "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde abgeschlossen.\nMit "
    "diesem Klick wurde nichts gespeichert; die Datenbanken wurden neu geladen und zeigen die Dateien, wie sie jetzt "
    "sind. ");
const QString droppedFirst = QStringLiteral(
    "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde verworfen: Das "
    "Journal \"LottoSam.journal\" ist unvollständig oder beschädigt. Noch keine der beiden Dateien war ersetzt; das "
    "Journal \"LottoSam.journal\" und die Zwischendateien wurden entfernt.\nDanach wurde die Ziehung vom ");
const QByteArray draw0801 = "01.08.2026\t1\t2\t3\t4\t5\t6\t";

} // namespace

TEST_P(SettlingPress, SaysWhatItSettledAndWhatItWrote)
{
    const SettlingPressCase &c = GetParam();
    openHistory();
    addEndingHardAfter(JournalStep::JournalWritten);
    ASSERT_TRUE(QFile::exists(path("LottoSam.journal")));
    if (c.cutJournal)
        write("LottoSam.journal", read("LottoSam.journal").left(40));
    host.messages.clear();

    if (c.remove) {
        clickDraw("11.07.2026");
        confirmDelete();
    } else {
        type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
    EXPECT_EQ(host.messageTexts(), QStringList{c.box});
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, c.draws2000));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "nothing of the change is left";
    // The grids show the files.
    EXPECT_EQ(m->saturday2000Grid.model.rows(), c.draws2000.size() + 1);
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), QString::fromLatin1(c.draws2000.front().left(10)));
    if (c.cutJournal)
        return;
    // The press that settled wrote nothing; the next one does.
    host.messages.clear();
    if (c.remove) {
        clickDraw("11.07.2026");
        confirmDelete();
    } else {
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    QList<QByteArray> after = c.draws2000;
    if (c.remove)
        after.removeAll(draw0711);
    else
        after.prepend(draw0801);
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettlingPress,
    ::testing::Values(
        SettlingPressCase{"AddAfterAFinish", false, false,
                          finishedFirst + "Die Ziehung vom 01.08.2026 wartet in ihrer Eingabezeile; der nächste Klick "
                                          "auf \"hinzufügen\" schreibt sie.",
                          {draw0725, draw0718, draw0711}},
        SettlingPressCase{"DeleteAfterAFinish", false, true,
                          finishedFirst + "Wählen Sie die Ziehung vom 11.07.2026 noch einmal aus, um sie zu löschen.",
                          {draw0725, draw0718, draw0711}},
        SettlingPressCase{"AddAfterADrop", true, false,
                          droppedFirst + "01.08.2026 in \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" geschrieben.",
                          {draw0801, draw0718, draw0711}},
        SettlingPressCase{"DeleteAfterADrop", true, true,
                          droppedFirst + "11.07.2026 aus \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" gelöscht.",
                          {draw0718}}),
    test::printedName);

// A change left to its journal (its second rename failed) stands until it is
// finished. A later add first finishes it: the files changed since the grids
// read them, so that add writes nothing, the grids are read again and the
// draw waits; the next press writes it. While the rename still fails, every
// add is refused and the journal stays.
TEST_F(SaturdayPair, AStandingChangeIsFinishedBeforeTheNext)
{
    openHistory();
    {
        // From the second rename on, nothing in the folder can be renamed.
        std::optional<ReadOnlyFolder> blocked;
        addBlockedFromRename(1, blocked);
        ASSERT_TRUE(blocked);
        if (!blocked->holds())
            GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
    }
    ASSERT_EQ(host.messages.size(), 1u) << host.messageTexts().join("\n").toStdString();
    EXPECT_TRUE(host.messages[0].text.contains(
        "Die Datei \"LottoSam1955_2.dat\" konnte nicht geschrieben werden. Die Änderung der Dateien "
        "\"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" ist erst zum Teil geschrieben.\nStand: \"LottoSam2000.dat\" "
        "ist bereits neu; \"LottoSam1955_2.dat\" ist noch nicht neu, die neue Fassung liegt als "
        "\"LottoSam1955_2.dat.neu\" bereit.\nSie wird beim nächsten Öffnen"))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(path("LottoSam.journal")));
    const QByteArray journal = read("LottoSam.journal");
    const QByteArray new2000 = read("LottoSam2000.dat");
    const QByteArray old1955 = read("LottoSam1955_2.dat");

    // Still blocked: refused, nothing written, the journal kept.
    host.messages.clear();
    type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    {
        const ReadOnlyFolder blocked(dir.path());
        m->saturday.manual.addButton.click();
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("Fehler beim Speichern!\nEine unterbrochene Änderung der Dateien "
                                                 "\"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" ist noch nicht "
                                                 "abgeschlossen.\n\"LottoSam1955_2.dat.neu\" ließ sich nicht in "
                                                 "\"LottoSam1955_2.dat\" umbenennen: 13 "))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(read("LottoSam.journal"), journal);
    EXPECT_EQ(read("LottoSam2000.dat"), new2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), old1955);
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026");

    // Writable again: the first press finishes the standing change and
    // writes nothing, the second writes the new draw into both files.
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_EQ(host.messageTexts(),
              QStringList{"Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" "
                          "wurde abgeschlossen.\nMit diesem Klick wurde nichts gespeichert; die Datenbanken wurden neu "
                          "geladen und zeigen die Dateien, wie sie jetzt sind. Die Ziehung vom 01.08.2026 wartet in "
                          "ihrer Eingabezeile; der nächste Klick auf \"hinzufügen\" schreibt sie."});
    EXPECT_FALSE(QFile::exists(path("LottoSam.journal")));
    EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), "25.07.2026");
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026");

    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0801, draw0725, draw0718, draw0711}));
    EXPECT_EQ(read("LottoSam1955_2.dat"),
              historyBytes(saturdayHead, {draw0801, draw0725, draw0718, draw0711, draw0704}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A press whose settling renames the first file of a standing change and
// fails at the second: the box says what the folder holds now, never that
// neither file changed, and the grids show the files.
TEST_F(SaturdayPair, ASettlingThatRenamedAFileNeverSaysNothingChanged)
{
    openHistory();
    addEndingHardAfter(JournalStep::JournalWritten);
    // The second rename will fail: its target became a folder.
    ASSERT_TRUE(QFile::remove(path("LottoSam1955_2.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkpath("LottoSam1955_2.dat/x"));
    host.messages.clear();
    type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    m->saturday.manual.addButton.click();

    ASSERT_FALSE(host.messages.empty());
    const QString &box = host.messages.back().text;
    EXPECT_TRUE(box.startsWith("Fehler beim Speichern!\nEine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" "
                               "und \"LottoSam1955_2.dat\" ist noch nicht abgeschlossen.\n"))
        << box.toStdString();
    EXPECT_TRUE(box.contains("\nStand: \"LottoSam2000.dat\" ist bereits neu; \"LottoSam1955_2.dat\" ist noch nicht neu"))
        << box.toStdString();
    EXPECT_TRUE(box.endsWith("Die Datenbanken wurden neu geladen und zeigen die Dateien, wie sie jetzt sind."))
        << box.toStdString();
    for (const QString &text : host.messageTexts())
        EXPECT_FALSE(text.contains("Weder")) << text.toStdString();
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711}));
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "25.07.2026") << "the grids show the files";
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026") << "the draw waits in its row";
}

// Both files were renamed, but the journal could not be removed: the box
// says the change is written, not that it is written in part.
TEST_F(SaturdayPair, AJournalLeftAfterBothRenamesIsNotCalledAPartialChange)
{
    openHistory();
    std::optional<ReadOnlyFolder> blocked;
    addBlockedFromRename(2, blocked);
    ASSERT_TRUE(blocked);
    if (!blocked->holds())
        GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
    blocked.reset();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Fehler beim Speichern!\n%1 %2.\nDas Journal \"LottoSam.journal\" ließ sich nicht entfernen. "
                             "Die Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" ist geschrieben, "
                             "aber noch nicht abgeschlossen.\nStand: \"LottoSam2000.dat\" ist bereits neu; "
                             "\"LottoSam1955_2.dat\" ist bereits neu.\nSie wird beim nächsten Öffnen von "
                             "\"Datenbankpflege\" oder beim nächsten Programmstart abgeschlossen; bis dahin werden die "
                             "beiden Dateien nicht geändert.")
                  .arg(EACCES)
                  .arg(qt_error_string(EACCES)));
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "25.07.2026") << "the grids show the files";
    EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), "25.07.2026");
}

// A cell corrected by double click and not yet written, when a save is
// refused because a file changed: the grids are read again, the correction
// is put back where its draw stands and the box names it, and the next save
// writes it. A correction whose draw is gone is named as not saved.
TEST_F(SaturdayPair, ACorrectionIsKeptOrNamedWhenASaveIsRefused)
{
    openHistory();
    host.inputs = {QStringLiteral("8"), QStringLiteral("9")};
    EditDrawCell(*m, 1, 2);   // 18.07.2026: 17 becomes 8
    EditDrawCell(*m, 2, 3);   // 11.07.2026: 6 becomes 9
    // Another program drops 11.07.2026 from the 2000 file and adds a draw.
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0725, draw0718}));
    write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704}));
    type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    m->saturday.manual.addButton.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.endsWith(
        "Die Datenbanken wurden neu geladen.\nDiese Korrekturen bleiben in der Tabelle und werden mit dem nächsten "
        "Speichern geschrieben: Ziehung vom 18.07.2026, Z-2: \"8\" statt \"17\".\nDiese Korrekturen wurden nicht "
        "gespeichert und sind verworfen, weil ihre Ziehung nicht mehr in der Datei steht: Ziehung vom 11.07.2026, "
        "Z-3: \"9\" statt \"6\"."))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(m->saturday2000Grid.model.text(2, 0), "18.07.2026");
    EXPECT_EQ(m->saturday2000Grid.model.text(2, 2), "8");

    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    EXPECT_EQ(read("LottoSam2000.dat"),
              historyBytes(saturdayHead, {"01.08.2026\t1\t2\t3\t4\t5\t6\t", draw0725,
                                          "18.07.2026\t5\t8\t33\t35\t39\t47\t"}));
    EXPECT_TRUE(m->saturday2000Grid.corrections.empty());
}

// A file changed by someone else after the window read it: the add writes
// nothing, the grids show the files as they are now, the draw waits in its
// row, and the box says why. A delete of a clicked draw does the same.
TEST_F(SaturdayPair, NothingIsWrittenOverAFileThatChangedSinceItWasRead)
{
    openHistory();
    // Another program puts a draw on top of the 1955 file alone.
    const QByteArray other1955 = historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704});
    write("LottoSam1955_2.dat", other1955);
    const QByteArray sat2000 = read("LottoSam2000.dat");
    type(m->saturday.manual, "01.08.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true};
    m->saturday.manual.addButton.click();
    const QString changed = QStringLiteral(
        "Die Datei \"LottoSam1955_2.dat\" wurde geändert, seit \"Datenbankpflege\" sie gelesen hat. Es wurde nichts "
        "gespeichert, damit diese Änderung nicht verloren geht: Weder \"LottoSam2000.dat\" noch "
        "\"LottoSam1955_2.dat\" wurde geändert. Die Datenbanken wurden neu geladen.");
    EXPECT_EQ(host.messageTexts(), QStringList{changed});
    EXPECT_EQ(read("LottoSam2000.dat"), sat2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), other1955);
    EXPECT_EQ(m->saturday1955Grid.model.text(1, 0), "25.07.2026") << "read again";
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "18.07.2026");
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026") << "the draw waits in its row";

    // Read again, the grids write over the files they now hold; a delete
    // over a file changed since is refused the same way.
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(m->saturday.manual.date.text(), "");
    clickDraw("01.08.2026");
    write("LottoSam2000.dat", sat2000);
    confirmDelete();
    EXPECT_EQ(host.messageTexts(), QStringList{QString(changed).replace("Die Datei \"LottoSam1955_2.dat\"",
                                                                        "Die Datei \"LottoSam2000.dat\"")});
    EXPECT_EQ(read("LottoSam2000.dat"), sat2000);
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "18.07.2026");
}
