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

#include <functional>
#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

const QByteArray draw0725 = "25.07.2026\t2\t9\t13\t21\t30\t44\t";
const QStringList numbers0725 = {"2", "9", "13", "21", "30", "44"};
const QString file1955 = QStringLiteral("LottoSam1955_2.dat");
// Whichever of these comes first settles a change left standing.
const QString nextSettle = QStringLiteral(
    "beim nächsten Hinzufügen oder Löschen einer Samstagsziehung, beim nächsten Download der Datenbanken, beim "
    "nächsten Öffnen von \"Datenbankpflege\" oder beim nächsten Programmstart");
const QString makeWritable = QStringLiteral(
    "Sorgen Sie dafür, dass sich die Dateien im Programmordner ändern lassen. Dann wird sie %1 abgeschlossen, je "
    "nachdem, was zuerst kommt; bis dahin werden die beiden Dateien nicht geändert.")
                                 .arg(nextSettle);
const QString bothUnchanged = QStringLiteral("Weder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.");
// The box of a read of "LottoSam1955_2.dat" while a folder stands under its name.
const QString unreadable1955 = QStringLiteral(
    "Die Datei \"LottoSam1955_2.dat\" kann nicht gelesen werden. Unter dem Namen der Datei steht ein Ordner.\n"
    "Änderungen an dieser Datenbank werden erst gespeichert, wenn die Datei wieder gelesen werden kann.");
const QString finished = QStringLiteral(
    "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde abgeschlossen.\nDie "
    "Datenbanken wurden neu geladen und zeigen die Dateien, wie sie jetzt sind. Mit diesem Klick wurde nichts "
    "gespeichert. ");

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
    // Runs press; from the given step of its change on nothing in the folder
    // can be written, renamed or removed, as long as blocked lives.
    void blockedFrom(JournalStep from, int renamed, std::optional<ReadOnlyFolder> &blocked,
                     const std::function<void()> &press)
    {
        const StepHook hook([&](JournalStep step, int done) {
            if (step == from && done == renamed)
                blocked.emplace(dir.path());
            return true;
        });
        press();
    }
    void addDraw(const QString &date, const QStringList &numbers)
    {
        type(m->saturday.manual, date, numbers);
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
    void deleteDraw(const QString &date)
    {
        clickDraw(date);
        confirmDelete();
    }
    // Adds 25.07.2026; from the given rename on nothing in the folder can be
    // renamed or removed, as long as blocked lives.
    void addBlockedFromRename(int renamed, std::optional<ReadOnlyFolder> &blocked)
    {
        blockedFrom(JournalStep::Renamed, renamed, blocked, [this] { addDraw("25.07.2026", numbers0725); });
    }
    // How often each date stands in a file.
    QMap<QString, int> dateCounts(const char *file) const
    {
        QMap<QString, int> out;
        const QList<QByteArray> rows = read(file).split('\r');
        for (qsizetype i = 1; i < rows.size(); ++i)
            ++out[QString::fromLatin1(rows[i].left(10))];
        return out;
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
                          finished + "Die Ziehung vom 01.08.2026 wartet in ihrer Eingabezeile; der nächste Klick "
                                          "auf \"hinzufügen\" schreibt sie.",
                          {draw0725, draw0718, draw0711}},
        SettlingPressCase{"DeleteAfterAFinish", false, true,
                          finished + "Die Ziehung vom 11.07.2026 steht noch in \"LottoSam2000.dat\" und "
                                     "\"LottoSam1955_2.dat\". Wählen Sie sie noch einmal aus, um sie zu löschen.",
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
        "\"LottoSam1955_2.dat.neu\" bereit.\n" + makeWritable))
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
              QStringList{finished + "Die Ziehung vom 01.08.2026 wartet in ihrer Eingabezeile; der nächste Klick auf "
                                     "\"hinzufügen\" schreibt sie."});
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
// fails at the second, since a folder stands under its name: the box says
// that this press replaced the first file, never that neither file changed,
// names the folder to be removed by hand and promises nothing; the grids show
// the files. With the folder gone, the next press finishes the change.
TEST_F(SaturdayPair, ASettlingThatRenamedAFileSaysSoAndNamesTheFolderInTheWay)
{
    openHistory();
    addEndingHardAfter(JournalStep::JournalWritten);
    // The second rename will fail: its target became a folder.
    ASSERT_TRUE(QFile::remove(path("LottoSam1955_2.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkpath("LottoSam1955_2.dat/x"));
    host.messages.clear();
    addDraw("01.08.2026", {"1", "2", "3", "4", "5", "6"});

    // The grids are read again first: the folder cannot be read.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, unreadable1955);
    EXPECT_EQ(host.messages[1].text,
              QStringLiteral(
                  "Fehler beim Speichern!\nEine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und "
                  "\"LottoSam1955_2.dat\" ist noch nicht abgeschlossen.\n\"LottoSam1955_2.dat.neu\" ließ sich nicht in "
                  "\"LottoSam1955_2.dat\" umbenennen: %1 %2.\nStand: \"LottoSam2000.dat\" ist bereits neu; "
                  "\"LottoSam1955_2.dat\" ist noch nicht neu, die neue Fassung liegt als \"LottoSam1955_2.dat.neu\" "
                  "bereit.\nMit diesem Klick wurde \"LottoSam2000.dat\" durch seine neue Fassung ersetzt.\nUnter dem Namen "
                  "\"LottoSam1955_2.dat\" steht ein Ordner, den Zahlenquirl weder ersetzen noch entfernen kann; "
                  "entfernen Sie ihn von Hand aus dem Programmordner. Solange die Änderung nicht abgeschlossen ist, "
                  "werden die beiden Dateien nicht geändert.\nDie Datenbanken wurden neu geladen und zeigen die "
                  "Dateien, wie sie jetzt sind.")
                  .arg(EISDIR)
                  .arg(qt_error_string(EISDIR)));
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711}));
    EXPECT_EQ(m->saturday2000Grid.model.text(1, 0), "25.07.2026") << "the grids show the files";
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026") << "the draw waits in its row";

    // Still in the way: the same cause, and nothing replaced this time.
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(host.messages[0].text.contains("Mit diesem Klick wurde \"")) << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.endsWith("werden die beiden Dateien nicht geändert.\n" + bothUnchanged))
        << host.messages[0].text.toStdString();

    // Removed by hand: the next press finishes the change, the one after writes the draw.
    ASSERT_TRUE(QDir(path("LottoSam1955_2.dat")).removeRecursively());
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_EQ(host.messageTexts(), QStringList{finished + "Die Ziehung vom 01.08.2026 wartet in ihrer Eingabezeile; der "
                                                          "nächste Klick auf \"hinzufügen\" schreibt sie."});
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0801, draw0725, draw0718, draw0711, draw0704}));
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
                             "\"LottoSam1955_2.dat\" ist bereits neu.\n%3")
                  .arg(EACCES)
                  .arg(qt_error_string(EACCES), makeWritable));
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

// A press left to its journal by a folder that could not be written, the
// folder made writable again, and a second press: it finishes the first
// change, writes nothing itself, and says from the files as they are now what
// comes next. A change the files hold already is never invited again, so no
// draw is ever written twice.
namespace {

struct RepeatCase {
    const char *name;
    bool remove;  // both presses delete, else they add
    // The second press: the draw it adds, or the date of the draw it deletes.
    const char *date;
    QStringList numbers;
    QString said;          // after what the settling said
    bool waits;            // the second press's change is still to be made
    QList<QByteArray> draws2000;  // once every press the box invites is made
};

void PrintTo(const RepeatCase &c, std::ostream *os) { *os << c.name; }

class RepeatedPress : public SaturdayPair, public ::testing::WithParamInterface<RepeatCase> {
protected:
    void press(const RepeatCase &c)
    {
        if (c.remove)
            deleteDraw(QString::fromUtf8(c.date));
        else
            addDraw(QString::fromUtf8(c.date), c.numbers);
    }
};

} // namespace

TEST_P(RepeatedPress, NeverInvitesAChangeTheFilesHoldAlready)
{
    const RepeatCase &c = GetParam();
    openHistory();
    {
        // An add cut after its first rename, a delete before any rename: the
        // journal stands either way.
        std::optional<ReadOnlyFolder> blocked;
        if (c.remove)
            blockedFrom(JournalStep::JournalWritten, 0, blocked, [this] { deleteDraw("18.07.2026"); });
        else
            addBlockedFromRename(1, blocked);
        ASSERT_TRUE(blocked);
        if (!blocked->holds())
            GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.endsWith(makeWritable)) << host.messages[0].text.toStdString();
    }
    ASSERT_TRUE(QFile::exists(path("LottoSam.journal")));

    host.messages.clear();
    press(c);
    EXPECT_EQ(host.messageTexts(), QStringList{finished + c.said});
    EXPECT_FALSE(QFile::exists(path("LottoSam.journal")));
    if (!c.remove) {
        EXPECT_EQ(m->saturday.manual.date.text(), c.waits ? QString::fromUtf8(c.date) : QString());
        EXPECT_EQ(m->saturday.manual.numbers[0].text(), c.waits ? c.numbers[0] : QString());
    }
    if (c.waits && c.said.contains("der nächste Klick")) {
        host.messages.clear();
        host.answers = {true};
        m->saturday.manual.addButton.click();
        EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    } else if (c.waits && c.remove) {
        host.messages.clear();
        press(c);
        EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    }
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, c.draws2000));
    for (const char *file : {"LottoSam2000.dat", "LottoSam1955_2.dat"})
        for (auto [date, count] : dateCounts(file).asKeyValueRange())
            EXPECT_EQ(count, 1) << file << " holds " << date.toStdString() << " " << count << " times";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "nothing of the change is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedPress,
    ::testing::Values(
        RepeatCase{"AddTheSameDraw", false, "25.07.2026", numbers0725,
                   "Die Ziehung vom 25.07.2026 steht jetzt in \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\": Die "
                   "abgeschlossene Änderung hat sie geschrieben. Ihre Eingabezeile wurde geleert.",
                   false, {draw0725, draw0718, draw0711}},
        RepeatCase{"AddOtherNumbersOfTheSameDate", false, "25.07.2026", {"1", "2", "3", "4", "5", "6"},
                   "In \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" steht die Ziehung vom 25.07.2026 mit den "
                   "Zahlen 2, 9, 13, 21, 30, 44. Die eingegebene Ziehung wartet in ihrer Eingabezeile.",
                   true, {draw0725, draw0718, draw0711}},
        RepeatCase{"AddAnotherDraw", false, "01.08.2026", {"1", "2", "3", "4", "5", "6"},
                   "Die Ziehung vom 01.08.2026 wartet in ihrer Eingabezeile; der nächste Klick auf \"hinzufügen\" "
                   "schreibt sie.",
                   true, {"01.08.2026\t1\t2\t3\t4\t5\t6\t", draw0725, draw0718, draw0711}},
        RepeatCase{"DeleteTheSameDraw", true, "18.07.2026", {},
                   "Die Ziehung vom 18.07.2026 steht in keiner der Dateien \"LottoSam2000.dat\" und "
                   "\"LottoSam1955_2.dat\" mehr: Die abgeschlossene Änderung hat sie gelöscht.",
                   false, {draw0711}},
        RepeatCase{"DeleteAnotherDraw", true, "11.07.2026", {},
                   "Die Ziehung vom 11.07.2026 steht noch in \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\". Wählen "
                   "Sie sie noch einmal aus, um sie zu löschen.",
                   true, {}}),
    test::printedName);

// A folder where the program must replace or remove a name, at the window's
// opening and at a press: the box names it to be removed by hand, calls
// nothing harmless and promises no try that could settle it; every add is
// refused while it stands. Removed by hand, the next add goes through.
namespace {

// What is left where the program must replace or remove a name.
enum class Leftover {
    TemporaryFolder,  // a folder under "LottoSam2000.dat.neu", no journal
    JournalFolder,    // both temporaries, a folder under the journal's name
    SaturdayFolder,   // a change cut after its first rename, a folder under "LottoSam1955_2.dat"
};

struct InTheWayCase {
    const char *name;
    Leftover leftover;
    const char *folder;
    QString said;  // the box of the opening
};

void PrintTo(const InTheWayCase &c, std::ostream *os) { *os << c.name; }

class InTheWay : public SaturdayPair, public ::testing::WithParamInterface<InTheWayCase> {
protected:
    void makeFolder(const char *name)
    {
        QFile::remove(path(name));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8(name) + "/x"));
    }
    void leave(Leftover leftover)
    {
        switch (leftover) {
        case Leftover::TemporaryFolder:
            makeFolder("LottoSam2000.dat.neu");
            break;
        case Leftover::JournalFolder:
            addEndingHardAfter(JournalStep::TemporariesWritten);
            makeFolder("LottoSam.journal");
            break;
        case Leftover::SaturdayFolder:
            addEndingHardAfter(JournalStep::Renamed, 1);
            makeFolder("LottoSam1955_2.dat");
            break;
        }
    }
};

const QString folderText = QStringLiteral(
    "Unter dem Namen \"%1\" steht ein Ordner, den Zahlenquirl weder ersetzen noch entfernen kann; entfernen Sie ihn "
    "von Hand aus dem Programmordner.");
const QString notYet = QStringLiteral("Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und "
                                      "\"LottoSam1955_2.dat\" ist noch nicht %1.\n");
const QString isDirectory = QStringLiteral("%1 %2").arg(EISDIR).arg(qt_error_string(EISDIR));

} // namespace

TEST_P(InTheWay, IsNamedToBeRemovedByHandAndStopsEveryChange)
{
    const InTheWayCase &c = GetParam();
    openHistory();
    leave(c.leftover);
    m.reset();
    const QByteArray old2000 = read("LottoSam2000.dat");
    host.messages.clear();
    open();
    QStringList opening{c.said};
    if (c.leftover == Leftover::SaturdayFolder)
        opening << unreadable1955;
    EXPECT_EQ(host.messageTexts(), opening);
    for (const QString &text : host.messageTexts()) {
        EXPECT_FALSE(text.contains("Sie wird")) << "no promise";
        EXPECT_FALSE(text.contains("stört nicht"));
    }

    host.messages.clear();
    addDraw("01.08.2026", {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(host.messageTexts(), QStringList{"Fehler beim Speichern!\n" + c.said + "\n" + bothUnchanged});
    EXPECT_EQ(read("LottoSam2000.dat"), old2000);
    EXPECT_EQ(m->saturday.manual.date.text(), "01.08.2026");

    ASSERT_TRUE(QDir(path(c.folder)).removeRecursively());
    host.messages.clear();
    host.answers = {true};
    m->saturday.manual.addButton.click();
    if (!host.messages.empty()) {
        // The change left standing was finished first; the next press writes.
        EXPECT_TRUE(host.messages[0].text.startsWith(finished)) << host.messages[0].text.toStdString();
        host.messages.clear();
        host.answers = {true};
        m->saturday.manual.addButton.click();
    }
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("\n").toStdString();
    // Both files hold the new draw once, and the 1955 file every draw of the 2000 file.
    const QMap<QString, int> in2000 = dateCounts("LottoSam2000.dat"), in1955 = dateCounts("LottoSam1955_2.dat");
    EXPECT_EQ(in2000.value("01.08.2026"), 1);
    for (auto [date, count] : in2000.asKeyValueRange()) {
        EXPECT_EQ(count, 1) << date.toStdString();
        EXPECT_EQ(in1955.value(date), 1) << date.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InTheWay,
    ::testing::Values(
        InTheWayCase{"AFolderUnderATemporarysName", Leftover::TemporaryFolder, "LottoSam2000.dat.neu",
                     QStringLiteral("Von einer abgebrochenen Änderung der Dateien \"LottoSam2000.dat\" und "
                                    "\"LottoSam1955_2.dat\" ist etwas übrig geblieben. Die Zwischendatei "
                                    "\"LottoSam2000.dat.neu\" ließ sich nicht entfernen: %1. %2 Solange sie besteht, "
                                    "werden die beiden Dateien nicht geändert.")
                         .arg(isDirectory, folderText.arg("LottoSam2000.dat.neu"))},
        InTheWayCase{"AFolderUnderTheJournalsName", Leftover::JournalFolder, "LottoSam.journal",
                     notYet.arg("verworfen")
                         + QStringLiteral("Unter dem Namen des Journals \"LottoSam.journal\" steht ein Ordner. Es ließ "
                                          "sich nicht entfernen: %1.\nStand: ob \"LottoSam2000.dat\" schon neu ist und ob "
                                          "\"LottoSam2000.dat.neu\" die neue Fassung enthält, lässt sich nicht sagen; ob "
                                          "\"LottoSam1955_2.dat\" schon neu ist und ob \"LottoSam1955_2.dat.neu\" die "
                                          "neue Fassung enthält, lässt sich nicht sagen.\n%2 Solange die Änderung nicht "
                                          "verworfen ist, werden die beiden Dateien nicht geändert.")
                               .arg(isDirectory, folderText.arg("LottoSam.journal"))},
        InTheWayCase{"AFolderUnderASaturdayFilesName", Leftover::SaturdayFolder, "LottoSam1955_2.dat",
                     notYet.arg("abgeschlossen")
                         + QStringLiteral("\"LottoSam1955_2.dat.neu\" ließ sich nicht in \"LottoSam1955_2.dat\" "
                                          "umbenennen: %1.\nStand: \"LottoSam2000.dat\" ist bereits neu; "
                                          "\"LottoSam1955_2.dat\" ist noch nicht neu, die neue Fassung liegt als "
                                          "\"LottoSam1955_2.dat.neu\" bereit.\n%2 Solange die Änderung nicht "
                                          "abgeschlossen ist, werden die beiden Dateien nicht geändert.")
                               .arg(isDirectory, folderText.arg("LottoSam1955_2.dat"))}),
    test::printedName);
