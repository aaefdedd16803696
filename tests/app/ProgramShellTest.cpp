/*
 * Checks the program shell as a whole. One group of tests covers a forced exit, the order in which
 * open windows are listed and two analysis windows open side by side. The other covers start-up
 * with the Saturday history files: finishing a change cut off between its two renames, and
 * starting anyway when the folder cannot be written. The ShellTest cases work through the
 * fixture's choose, openNames and ended. The ProgramStart cases build their own ScriptedHost,
 * temporary folder and ProgramShell.
 */
#include "QtPrinters.h"
#include "JournalSteps.h"
#include "ShellFixture.h"
#include "SystemLimits.h"
#include "maintenance/core/files/HistoryFiles.h"

#include <QTemporaryDir>

using namespace zq;
using namespace zq::test;

namespace {

TEST_F(ShellTest, ForcedExitClosesAllWindowsAndEndsAtOnce)
{
    choose(7);
    choose(19);
    choose(12);
    shell->openHelp(HelpKind::Generators);
    shell->showMainMenu(shell->findWindow(formOf(WindowId::SaturdayFilter)));
    // Five windows: two analysis windows, maintenance, the generators help and the menu owned by
    // the filter window.
    ASSERT_EQ(shell->openWindows().size(), 5u);
    // Passing true forces the exit, so the windows close at once and nothing is asked first.
    shell->exitProgram(true);
    EXPECT_TRUE(shell->openWindows().empty());
    EXPECT_EQ(ended, 1); // without waiting for the event loop
    EXPECT_TRUE(shell->exiting());
    // Later events must not end the program a second time.
    settle();
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, WindowsAreListedInTheOrderOfOpening)
{
    choose(12);
    choose(11);
    shell->openHelp(HelpKind::Filters);
    choose(0);
    // Maintenance is missing because choosing the foreword closed it. The rest follow the order of
    // opening.
    EXPECT_EQ(openNames(), (QStringList{"Form1", "frmfrfrm", formOf(WindowId::Year6)}));
}

TEST_F(ShellTest, TwoAnalysisWindowsStayOpenSideBySide)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    ASSERT_NE(sam, nullptr);
    shell->showMainMenu(sam); // the window's "Menü"
    ASSERT_NE(menu(), nullptr);
    // The menu belongs to the analysis window it was opened from.
    EXPECT_EQ(menu()->parentWidget(), sam);
    // Entry 8 opens the Wednesday window while the Saturday window stays open.
    clickOn(menu()->entry(8));
    settle();
    EXPECT_EQ(openNames(), (QStringList{formOf(WindowId::Saturday6), formOf(WindowId::Wednesday6)}));
}

} // namespace

// A hard end in the middle of a change of the two Saturday files: the next
// start finishes the change before any window reads them, and says so; the
// download's leftovers go.
TEST(ProgramStart, FinishesAChangeOfTheSaturdayFilesBeforeAnyWindowReadsThem)
{
    ScriptedHost host;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Splitting the header on tabs gives 8 cells, the last one empty, which matches the 8 cells of
    // each draw row.
    const QString head = QStringLiteral("  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t");
    const QByteArray before = gridBytes({head.split(u'\t'), {"18.07.2026", "5", "17", "33", "35", "39", "47", ""}});
    // The after state adds one newer draw above the draw that before already holds.
    const QByteArray after = gridBytes({head.split(u'\t'), {"25.07.2026", "2", "9", "13", "21", "30", "44", ""},
                                        {"18.07.2026", "5", "17", "33", "35", "39", "47", ""}});
    for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"})
        writeFile(dir.filePath(QString::fromUtf8(name)), before);
    // Ended after the first of the two renames.
    {
        // The hook ends the write right after the first Renamed journal step and is only active
        // inside this block.
        const StepHook hardEnd(StepHook::endAfter(JournalStep::Renamed, 1));
        std::vector<HistoryFileChange> pair;
        // Each file of the Saturday pair gets the after bytes together with the FileStamp of the
        // file as it is now.
        for (const QString &name : saturdayPair())
            pair.push_back({name, after, FileStamp::of(dir.filePath(name))});
        writeHistoryFiles(dir.path(), pair);
    }
    // A leftover of a download, which the start must remove.
    writeFile(dir.filePath("LottoMit1999.dat.download"), "half a file");
    // The second file still holds the old bytes, so the change stopped between the two renames.
    ASSERT_EQ(readFile(dir.filePath("LottoSam1955_2.dat")), before);

    ProgramShell shell(host, dir.path());
    shell.start();
    // The start has carried the change through: both files now hold the after bytes, and one
    // message names both files.
    EXPECT_EQ(readFile(dir.filePath("LottoSam2000.dat")), after);
    EXPECT_EQ(readFile(dir.filePath("LottoSam1955_2.dat")), after);
    EXPECT_EQ(host.messageTexts(), QStringList{"Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und "
                                               "\"LottoSam1955_2.dat\" wurde abgeschlossen."});
    // Only the three data files remain, so the download leftover and any other leftovers of the
    // change are gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"LottoMit1999.dat", "LottoSam1955_2.dat", "LottoSam2000.dat"}));
    // The next start has nothing to say.
    host.messages.clear();
    // A second start on the finished folder shows no message.
    ProgramShell again(host, dir.path());
    again.start();
    EXPECT_TRUE(host.messages.empty());
    settle();
}

// A program folder its user cannot write, with a leftover of a change of the
// Saturday files in it: the start says once what stands, the welcome window
// opens, and the maintenance window opens and says it again.
TEST(ProgramStart, AFolderThatCannotBeWrittenWithAnyLeftoverStillStarts)
{
    // These bytes go into all three data files and into every leftover new file.
    const QByteArray history = "2,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t";
    const struct {
        const char *name;
        std::vector<std::pair<const char *, QByteArray>> leftovers;
        const char *said;
        const char *advice;  // what helps: first of all a folder that can be written
    } cases[] = {
        {"an empty journal", {{"LottoSam.journal", ""}}, "kann nicht abgeschlossen werden",
         "Sorgen Sie zuerst dafür, dass sich die Dateien im Programmordner ändern lassen. Bringen Sie dann die beiden "
         "Dateien von Hand auf denselben Stand und löschen Sie danach das Journal aus dem Programmordner."},
        {"the start of a journal and both new files",
         {{"LottoSam.journal", "Zahlen"}, {"LottoSam2000.dat.neu", history}, {"LottoSam1955_2.dat.neu", history}},
         "Es ließ sich nicht entfernen: 13 ",
         "Sorgen Sie dafür, dass sich die Dateien im Programmordner ändern lassen. Dann wird sie beim nächsten "
         "Hinzufügen oder Löschen einer Samstagsziehung, beim nächsten Download der Datenbanken, beim nächsten Öffnen "
         "von \"Datenbankpflege\" oder beim nächsten Programmstart verworfen, je nachdem, was zuerst kommt; bis dahin "
         "werden die beiden Dateien nicht geändert."},
        {"new files without a journal", {{"LottoSam2000.dat.neu", history}},
         "Die Zwischendatei \"LottoSam2000.dat.neu\" ließ sich nicht entfernen",
         "Sorgen Sie dafür, dass sich die Dateien im Programmordner ändern lassen. Dann wird sie beim nächsten "
         "Hinzufügen oder Löschen einer Samstagsziehung, beim nächsten Download der Datenbanken, beim nächsten Öffnen "
         "von \"Datenbankpflege\" oder beim nächsten Programmstart entfernt, je nachdem, was zuerst kommt. Solange "
         "sie besteht, werden die beiden Dateien nicht geändert."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"})
            writeFile(dir.filePath(QString::fromUtf8(name)), history);
        for (const auto &[name, bytes] : c.leftovers)
            writeFile(dir.filePath(QString::fromUtf8(name)), bytes);
        ScriptedHost host;
        {
            // ReadOnlyFolder keeps the folder unwritable for this block. The case is skipped when
            // rights that ignore folder permissions cannot be given up.
            const ReadOnlyFolder readOnly(dir.path());
            if (!readOnly.holds())
                GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
            ProgramShell shell(host, dir.path());
            shell.start();
            // The start shows exactly one message, which names what stands and ends with the
            // advice for the case.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_TRUE(host.messages[0].text.contains(QString::fromUtf8(c.said))) << host.messages[0].text.toStdString();
            EXPECT_TRUE(host.messages[0].text.endsWith(QString::fromUtf8(c.advice))) << host.messages[0].text.toStdString();
            // The start still goes ahead: one window, the welcome window, is open.
            EXPECT_EQ(shell.openWindows().size(), 1u);
            // Opening maintenance shows the same message a second time, word for word.
            ASSERT_NE(shell.showMaintenanceWindow(), nullptr);
            EXPECT_EQ(host.messageTexts().size(), 2);
            EXPECT_EQ(host.messages[1].text, host.messages[0].text);
            settle();
        }
        // Nothing could be written or removed, so every leftover is still there with its bytes
        // unchanged.
        for (const auto &[name, bytes] : c.leftovers)
            EXPECT_EQ(readFile(dir.filePath(QString::fromUtf8(name))), bytes);
    }
}

