// The download of the three history files: each replaces its old file only
// when it arrived whole, is a history of real draws as it will be written and
// holds no fewer draws than the old one; the two Saturday files change
// together or not at all.

#include "QtPrinters.h"
#include "GridFiles.h"
#include "JournalSteps.h"
#include "LoopbackServers.h"
#include "ScriptedHost.h"
#include "SystemLimits.h"
#include "maintenance/core/DrawEntry.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/files/HistoryFiles.h"
#include "maintenance/core/online/HistoryDownload.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

using namespace zq;
using namespace zq::test;

namespace {

const GridRows header{{"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", ""}};

QStringList drawRow(const QString &date, int first)
{
    QStringList row{date};
    for (int k = 0; k < 6; ++k)
        row << QString::number(first + k);
    return row << QString();
}

// A history file of the given number of draws, the newest on the given day.
QByteArray history(int draws, const QString &newest = QStringLiteral("02.02.2022"))
{
    GridRows rows = header;
    for (int i = 0; i < draws; ++i)
        rows.push_back(drawRow(i == 0 ? newest : QStringLiteral("%1.01.2000").arg(28 - i), 1 + i % 40));
    return gridBytes(rows);
}

QByteArray shipped(const char *name)
{
    return readFile(QStringLiteral(ZQ_SOURCE_DIR "/data/") + QString::fromUtf8(name));
}

const QStringList names{"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"};

// The sentence for a file the server does not have.
const QString notFound =
    QStringLiteral("Entweder existiert die URL nicht, oder Sie haben einen ungültigen Dateinamen angegeben!");
const QString urlFault = "Fehler beim Download: " + notFound + "\n\n";
const QString success = QStringLiteral("Download erfolgreich ausgeführt!");
// What a box about a Saturday file adds when the pair stays as it was.
const QString pairUnchanged =
    QStringLiteral("\n\nDie beiden Dateien des Samstagslottos werden nur gemeinsam erneuert: Weder "
                   "\"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.");
const QString partnerSkipped =
    QStringLiteral("\n\nDie Datei \"LottoSam1955_2.dat\" wird nicht heruntergeladen, weil \"LottoSam2000.dat\" nicht "
                   "übernommen werden konnte.")
    + pairUnchanged;
// A file cut short, by the transfer or in itself.
QString cutText(const QString &name)
{
    return QStringLiteral("Die Datei \"%1\" kam nicht vollständig an: Sie endet, bevor alle Zeilen und Zellen da "
                          "sind, die ihr Kopf nennt.")
        .arg(name);
}
const QString headerCells = QStringLiteral("  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t");

class HistoryDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.started());
        for (const QString &n : names) {
            writeFile(path(n), old(n));
            server.serve(n, history(3));
        }
        download = std::make_unique<HistoryDownload>(host, dir.path());
        QObject::connect(download.get(), &HistoryDownload::titleChanged,
                         [this](const QString &t) { titles << t; });
        QObject::connect(download.get(), &HistoryDownload::fileArrived,
                         [this] { arrivedAt << titles.back(); });
        QObject::connect(download.get(), &HistoryDownload::runEnded, [this] { ++ended; });
        QObject::connect(download.get(), &HistoryDownload::buttonsChanged,
                         [this](bool start, bool quit) { buttons.emplace_back(start, quit); });
    }
    void TearDown() override
    {
        download.reset();
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString url(int file, const QString &hostPort) const
    {
        return "http://" + hostPort + "/UpdateKlarto1_1/" + names[file];
    }
    // Nothing of a download left beside the three files.
    QStringList leftOver() const
    {
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        for (const QString &n : names)
            files.removeAll(n);
        return files;
    }
    // The old files: a history of one draw, each its own.
    QByteArray old(const QString &name) const
    {
        return history(1, QStringLiteral("0%1.01.2021").arg(names.indexOf(name) + 1));
    }
    void run()
    {
        download->DownloadAllDatabases();
        ASSERT_TRUE(waitUntil([this] { return ended > 0; }));
    }
    // An earlier change of the Saturday pair, to two-draw files, ended hard
    // once its journal was written: the journal stands, nothing renamed.
    void leaveStandingChange()
    {
        const StepHook hardEnd(StepHook::endAfter(JournalStep::JournalWritten));
        writeFilesTogether(dir.path(), "LottoSam.journal", {{names[0], history(2)}, {names[1], history(2)}});
    }
    void reset()
    {
        for (const QString &n : names) {
            writeFile(path(n), old(n));
            server.serve(n, history(3));
        }
        host.messages.clear();
        ended = 0;
        arrivedAt.clear();
        LoopbackUpdateServer::use(server.hostPort());
    }
    // The server that answers each step, chosen as the step starts.
    void serveSteps(const std::array<QString, 3> &hosts)
    {
        QObject::connect(download.get(), &HistoryDownload::titleChanged, [hosts](const QString &t) {
            for (size_t i = 0; i < hosts.size(); ++i)
                if (t == HistoryDownload::steps[i].title)
                    LoopbackUpdateServer::use(hosts[i]);
        });
    }

    QTemporaryDir dir;
    LoopbackUpdateServer server;
    ScriptedHost host;
    std::unique_ptr<HistoryDownload> download;
    QStringList titles, arrivedAt;
    std::vector<std::pair<bool, bool>> buttons;
    int ended = 0;
};

} // namespace

TEST_F(HistoryDownloadTest, ReplacesAllThreeFiles)
{
    run();
    for (const QString &n : names)
        EXPECT_EQ(readFile(path(n)), history(3)) << n.toStdString();
    EXPECT_EQ(host.messageTexts(), QStringList(3, success));
    EXPECT_EQ(arrivedAt, QStringList({"Download - Datenbank Samstagslotto ab 2000 ",
                                      "Download - Datenbank Samstagslotto ab 1955 ",
                                      "Download - Datenbank Mittwochslotto "}));
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(leftOver().isEmpty());
}

// A first Saturday file that the server lacks, that is not whole, not a
// history, or holds a row that is no draw stays out, and so does its
// partner, which is not fetched: the box names the file and why, and the
// Wednesday file still comes.
TEST_F(HistoryDownloadTest, AFirstFileThatIsNotAWholeHistoryIsRefused)
{
    const QByteArray good = history(3);
    const QByteArray draw = "\r02.02.2022\t1\t2\t3\t4\t5\t6\t";
    const QByteArray head = headerCells.toLatin1();
    // A row of eight cells that hold control bytes only, a NUL among them.
    const QByteArray controlRow("\r\x00\x01\t\x02\t\x1b\t\x07\t\x10\t\x1f\t\x0b\t", 16);
    const QString cut = cutText(names[0]);
    const QString notHistory = QStringLiteral("Die Datei \"LottoSam2000.dat\" ist keine vollständige Ziehungsdatei: ");
    // A row is counted as in every refusal: the header is row 1 of the file.
    const auto noDraw = [](int row, const char *shown) {
        return QStringLiteral("Zeile %1 der Datei \"LottoSam2000.dat\" ist keine Ziehung (\"%2\"). Eine Ziehung ist "
                              "ein Datum TT.MM.JJJJ und sechs verschiedene Zahlen von 1 bis 49.")
            .arg(row)
            .arg(QString::fromUtf8(shown));
    };
    const struct {
        const char *name;
        QByteArray bytes;
        QString why;
    } cases[] = {
        {"not on the server", {}, notFound},
        {"cut short", good.left(good.size() / 2), cut},
        {"cut inside the last cell", good.left(good.size() - 2), cut},
        {"head of 5000 rows, one draw", "5000,8;" + head + draw, cut},
        {"head of seven columns, eight cells", "2,7;" + head + draw,
         notHistory + "Zeile 1 der Datei enthält mehr als die 7 Zellen, die ihr Kopf nennt."},
        {"a row with a cell too many", "3,8;" + head + draw + "\t" + draw,
         notHistory + "Zeile 2 der Datei enthält mehr als die 8 Zellen, die ihr Kopf nennt."},
        {"a row with a cell too few", "3,8;" + head + "\r01.01.2000\t1\t2\t3\t4\t5\t6" + draw,
         notHistory + "Zeile 2 der Datei enthält weniger als die 8 Zellen, die ihr Kopf nennt."},
        {"the header with a cell too few", "2,8;" + head.chopped(1) + draw,
         notHistory + "Zeile 1 der Datei enthält weniger als die 8 Zellen, die ihr Kopf nennt."},
        {"more rows than the head", "2,8;" + head + draw + draw,
         notHistory + "Die Datei enthält mehr als die 2 Zeilen, die ihr Kopf nennt."},
        {"no head", "<html>Not here</html>", notHistory + "Die Datei beginnt nicht mit Zeilen- und Spaltenzahl."},
        {"empty", "", notHistory + "Die Datei ist leer."},
        {"six columns", "2,6;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\r01.01.2000\t1\t2\t3\t4\t5",
         notHistory + "Sie hat 6 Spalten statt 7 oder 8."},
        {"header only", "1,8;" + head, notHistory + "Sie enthält keine Ziehung."},
        {"header row of control bytes", "2,8;" + QByteArray("\x01\t\t\t\t\t\t\t", 8) + draw,
         notHistory + "Ihre Kopfzeile ist leer."},
        {"only draw of control bytes", "2,8;" + head + controlRow, noDraw(2, "      ")},
        {"control-byte row among draws", "4,8;" + head + draw + controlRow + draw, noDraw(3, "      ")},
        {"a draw without its date", "3,8;" + head + draw + "\r\t1\t2\t3\t4\t5\t6\t", noDraw(3, " 1 2 3 4 5 6")},
        {"a number of blanks", "3,8;" + head + draw + "\r01.01.2000\t1\t2\t \t4\t5\t6\t",
         noDraw(3, "01.01.2000 1 2   4 5 6")},
        {"an empty row at the end", "3,8;" + head + draw + "\r\t\t\t\t\t\t\t", noDraw(3, "      ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        if (c.why == notFound)
            server.remove(names[0]);
        else
            server.serve(names[0], c.bytes);
        run();
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        EXPECT_EQ(readFile(path(names[2])), history(3));
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_TRUE(host.messages[0].critical);
        EXPECT_EQ(host.messages[0].text,
                  "Fehler beim Download: " + c.why + "\n\n" + url(0, server.hostPort()) + partnerSkipped);
        EXPECT_EQ(host.messages[1].text, success);
        EXPECT_TRUE(leftOver().isEmpty());
    }
}

// A row below the header is a draw only when it is a real date dd.mm.yyyy
// and six different numbers 1..49 as the history files write them.
TEST(JudgeHistoryBytes, OnlyRealDrawsBecomeHistory)
{
    const QByteArray head = "2,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r";
    const struct {
        const char *name;
        QByteArray row;
        bool draw;
    } cases[] = {
        {"a draw", "18.07.2026\t5\t17\t33\t35\t39\t47\t", true},
        {"a leap day", "29.02.2024\t1\t2\t3\t4\t5\t49\t", true},
        {"something in the eighth cell", "18.07.2026\t5\t17\t33\t35\t39\t47\t3", true},
        {"DEL bytes", "\x7f\t\x7f\t\x7f\t\x7f\t\x7f\t\x7f\t\x7f\t", false},
        {"bytes 0x81", "\x81\t\x81\t\x81\t\x81\t\x81\t\x81\t\x81\t", false},
        {"soft hyphens", "\xad\t\xad\t\xad\t\xad\t\xad\t\xad\t\xad\t", false},
        {"no-break spaces", "\xa0\t\xa0\t\xa0\t\xa0\t\xa0\t\xa0\t\xa0\t", false},
        {"a leading zero", "18.07.2026\t05\t17\t33\t35\t39\t47\t", false},
        {"zero", "18.07.2026\t0\t17\t33\t35\t39\t47\t", false},
        {"fifty", "18.07.2026\t5\t17\t33\t35\t39\t50\t", false},
        {"a number twice", "18.07.2026\t5\t17\t17\t35\t39\t47\t", false},
        {"a sign", "18.07.2026\t+5\t17\t33\t35\t39\t47\t", false},
        {"a blank in a number", "18.07.2026\t5 \t17\t33\t35\t39\t47\t", false},
        {"the 31st of February", "31.02.2026\t5\t17\t33\t35\t39\t47\t", false},
        {"no leap day", "29.02.2025\t5\t17\t33\t35\t39\t47\t", false},
        {"month 13", "18.13.2026\t5\t17\t33\t35\t39\t47\t", false},
        {"a short date", "1.7.2026\t5\t17\t33\t35\t39\t47\t", false},
        {"a two-digit year", "18.07.26\t5\t17\t33\t35\t39\t47\t", false},
        {"another notation", "2026-07-18\t5\t17\t33\t35\t39\t47\t", false},
        {"a Unicode digit", "18.07.2026\t5\t17\t33\t35\t39\t4\xb2\t", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const JudgedHistory j = judgeHistoryBytes(head + c.row, QStringLiteral("LottoSam2000.dat"));
        EXPECT_EQ(j.result, c.draw ? InstallResult::Installed : InstallResult::NoDraw) << j.reason.toStdString();
    }
}

// The shipped history files, and the files the program itself writes, pass
// as they are.
TEST(JudgeHistoryBytes, TheShippedFilesAndThoseTheProgramWritesPass)
{
    QTemporaryDir dir;
    for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"}) {
        const QByteArray bytes = shipped(name);
        ASSERT_FALSE(bytes.isEmpty());
        writeFile(dir.filePath(QString::fromUtf8(name)), bytes);
    }
    ScriptedHost host;
    MaintenanceState m(host, dir.path());
    LoadMaintenanceWindow(m);
    // A draw typed by hand on each side, and one handed over by an update window.
    for (Game game : {Game::Saturday, Game::Wednesday}) {
        MaintenanceEntryRow &row = m.side(game).manual;
        row.date.setText(QStringLiteral("25.07.2026"));
        const QStringList numbers{"2", "9", "13", "21", "30", "44"};
        for (int k = 0; k < 6; ++k)
            row.numbers[size_t(k)].setText(numbers[k]);
        host.answers = {true};
        ValidateAndAddDraw(m, game, EntryKind::Manual);
    }
    TransferDrawToMaintenance(m, Game::Saturday, {{"1", "15", "22", "30", "41", "49"}, {"01", "08", "26"}});
    host.answers = {true};
    ValidateAndAddDraw(m, Game::Saturday, EntryKind::Online);
    ASSERT_EQ(host.messageTexts(), QStringList{" Die Samstagslottozahlen 6 aus 49  wurden übernommen"});
    for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"}) {
        SCOPED_TRACE(name);
        const QByteArray written = readFile(dir.filePath(QString::fromUtf8(name)));
        ASSERT_NE(written, shipped(name)) << "the program wrote the file";
        for (const QByteArray &bytes : {shipped(name), written}) {
            const JudgedHistory j = judgeHistoryBytes(bytes, QString::fromUtf8(name));
            EXPECT_EQ(j.result, InstallResult::Installed) << j.reason.toStdString();
            EXPECT_EQ(j.bytes, bytes);
        }
    }
}

// What the server sends, less its control characters, is what is written;
// a file that holds only draws so cleaned goes in.
TEST_F(HistoryDownloadTest, ControlCharactersNeverReachAHistoryFile)
{
    server.serve(names[0], "3,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r0\x01" "2.02.2022\t1\t2\x1b\t3\t4\t5\t6\t\r"
                           "01.01.2000\t7\t8\t9\t10\t11\t12\t\r\n");
    run();
    EXPECT_EQ(readFile(path(names[0])),
              gridBytes({header[0], drawRow("02.02.2022", 1), drawRow("01.01.2000", 7)}));
}

// A history only grows: a file of fewer draws than the one it would replace
// is refused and says why; so is one over a file that cannot be read. For a
// Saturday file neither of the pair changes.
TEST_F(HistoryDownloadTest, ADownloadNeverShrinksTheHistory)
{
    const QByteArray since2000 = shipped("LottoSam2000.dat");
    ASSERT_FALSE(since2000.isEmpty());
    GridRows rows = header;
    for (int i = 0; i < 4; ++i)
        rows.push_back(drawRow(QStringLiteral("0%1.01.2021").arg(i + 1), i + 1));
    rows.insert(rows.end(), 2, QStringList(8, QString()));
    const QByteArray fourDrawsAndTwoEmptyRows = gridBytes(rows);
    const struct {
        const char *name;
        int file;
        QByteArray before;
        QString why;
    } cases[] = {
        {"one draw over the shipped file", 0, since2000,
         "Die heruntergeladene Datei \"LottoSam2000.dat\" enthält weniger Ziehungen (3) als die vorhandene (1386). "
         "Die vorhandene Datei bleibt, wie sie war."},
        {"fewer draws; empty rows of the old file do not count", 1, fourDrawsAndTwoEmptyRows,
         "Die heruntergeladene Datei \"LottoSam1955_2.dat\" enthält weniger Ziehungen (3) als die vorhandene (4). "
         "Die vorhandene Datei bleibt, wie sie war."},
        {"the old file without a head", 0, "old LottoSam2000.dat",
         "Die vorhandene Datei \"LottoSam2000.dat\" kann nicht gelesen werden. Die Datei beginnt nicht mit Zeilen- "
         "und Spaltenzahl. Sie wird nicht ersetzt; löschen Sie sie von Hand, wenn der Download sie ersetzen soll."},
        {"the Wednesday file shrinks", 2, fourDrawsAndTwoEmptyRows,
         "Die heruntergeladene Datei \"LottoMit1999.dat\" enthält weniger Ziehungen (3) als die vorhandene (4). "
         "Die vorhandene Datei bleibt, wie sie war."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        writeFile(path(names[c.file]), c.before);
        run();
        EXPECT_EQ(readFile(path(names[c.file])), c.before);
        const bool saturday = c.file < 2;
        for (int other = 0; other < 2; ++other)
            if (other != c.file) {
                EXPECT_EQ(readFile(path(names[other])), saturday ? old(names[other]) : history(3));
            }
        ASSERT_EQ(host.messages.size(), saturday ? 2u : 3u);
        const ScriptedHost::Box &refusal = host.messages[saturday ? 0 : 2];
        EXPECT_TRUE(refusal.critical);
        EXPECT_EQ(refusal.text, "Fehler beim Download: " + c.why + "\n\n" + url(c.file, server.hostPort())
                                    + (c.file == 0 ? partnerSkipped : saturday ? pairUnchanged : QString()));
        EXPECT_EQ(arrivedAt.size(), saturday ? 1 : 2);
        EXPECT_TRUE(leftOver().isEmpty());
    }
    // As many draws as before go in, and so does any file over an empty one.
    reset();
    writeFile(path(names[0]), history(3, "01.01.2021"));
    writeFile(path(names[2]), QByteArray());
    run();
    EXPECT_EQ(readFile(path(names[0])), history(3));
    EXPECT_EQ(readFile(path(names[2])), history(3));
}

// A "LottoSam2000.dat" whose rows below the header hold only DEL bytes, as
// long as the shipped file: refused, the old file kept byte for byte.
TEST_F(HistoryDownloadTest, RowsThatAreNoDrawNeverReplaceTheHistory)
{
    const QByteArray since2000 = shipped("LottoSam2000.dat");
    ASSERT_FALSE(since2000.isEmpty());
    for (const char junk : {'\x7f', '\x81', '\xad'}) {
        SCOPED_TRACE(int(uchar(junk)));
        reset();
        writeFile(path(names[0]), since2000);
        QByteArray junkFile = "1387,8;" + headerCells.toLatin1();
        const QByteArray row = '\r' + QByteArray(7, junk).replace(QByteArray(1, junk), QByteArray(1, junk) + '\t');
        for (int r = 0; r < 1386; ++r)
            junkFile += row;
        server.serve(names[0], junkFile);
        run();
        EXPECT_EQ(readFile(path(names[0])), since2000);
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_TRUE(host.messages[0].text.startsWith(
            "Fehler beim Download: Zeile 2 der Datei \"LottoSam2000.dat\" ist keine Ziehung"))
            << host.messages[0].text.toStdString();
    }
}

// An answer without Content-Length that the server closes half-way ends like
// a whole one; the shape of the grid tells it, and no file changes.
TEST_F(HistoryDownloadTest, AnAnswerCutShortIsNeverInstalled)
{
    const QByteArray whole = shipped("LottoSam1955_2.dat");
    ASSERT_FALSE(whole.isEmpty());
    ScriptedHttpServer cut;
    cut.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", whole.left(whole.size() / 2)};
    LoopbackUpdateServer::use(cut.hostPort());
    run();
    for (const QString &n : names)
        EXPECT_EQ(readFile(path(n)), old(n)) << n.toStdString();
    // The second Saturday file is not fetched without the first.
    ASSERT_EQ(host.messages.size(), 2u);
    for (int i : {0, 1}) {
        const int file = i == 0 ? 0 : 2;
        EXPECT_TRUE(host.messages[size_t(i)].critical);
        EXPECT_EQ(host.messages[size_t(i)].text, "Fehler beim Download: " + cutText(names[file]) + "\n\n"
                                                     + url(file, cut.hostPort())
                                                     + (i == 0 ? partnerSkipped : QString()));
    }
    EXPECT_EQ(cut.requests.size(), 2u);
    EXPECT_TRUE(arrivedAt.isEmpty());
    EXPECT_TRUE(leftOver().isEmpty());
}

// The two Saturday files change together: when the second does not go in,
// neither changes, no box said the first had come, and the box names the
// second and why; the Wednesday file still comes.
TEST_F(HistoryDownloadTest, ASecondSaturdayFileThatDoesNotGoInChangesNeither)
{
    ScriptedHttpServer second;
    const QByteArray body = history(3);
    const QString scripted = second.hostPort(), python = server.hostPort();
    serveSteps({python, scripted, python});
    const QString at1955 = "\n\n" + url(1, scripted);
    const QString offline = QStringLiteral("Es besteht keine Verbindung zum Internet.\nBitte stellen Sie eine "
                                           "Online-Verbindung her und versuchen Sie es erneut.");
    struct Case {
        const char *name;
        std::vector<QByteArray> answer;
        QString text;
        bool critical = true;
        bool offline = false;
    };
    const std::vector<Case> cases{
        {"not found", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}, urlFault + url(1, scripted) + pairUnchanged},
        {"cut with a length",
         {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n", body.left(40)},
         "Fehler beim Download: Die Datei \"LottoSam1955_2.dat\" kam nicht vollständig an: Die Verbindung endete, "
         "bevor die ganze Datei übertragen war."
             + at1955 + pairUnchanged},
        {"cut without a length", {"HTTP/1.1 200 OK\r\n\r\n", body.left(body.size() - 10)},
         "Fehler beim Download: " + cutText(names[1]) + at1955 + pairUnchanged},
        {"a server error", {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"},
         "Fehler beim Download: Der Server antwortete auf die Anfrage nach \"LottoSam1955_2.dat\" mit dem Status 500 "
         "Internal Server Error."
             + at1955 + pairUnchanged},
        {"a status line of control bytes", {"HTTP/1.1 503 \x01\x7f\r\n\r\n"},
         "Fehler beim Download: Der Server antwortete auf die Anfrage nach \"LottoSam1955_2.dat\" mit dem Status "
         "503 ??."
             + at1955 + pairUnchanged},
        {"gone", {"HTTP/1.1 410 Gone\r\nContent-Length: 0\r\n\r\n"}, urlFault + url(1, scripted) + pairUnchanged},
        {"a row that is no draw", {"HTTP/1.1 200 OK\r\n\r\n", "2,8;" + headerCells.toLatin1() + "\r01.01.2000\t1\t1\t2\t3\t4\t5\t"},
         "Fehler beim Download: Zeile 2 der Datei \"LottoSam1955_2.dat\" ist keine Ziehung (\"01.01.2000 1 1 2 3 4 "
         "5\"). Eine Ziehung ist ein Datum TT.MM.JJJJ und sechs verschiedene Zahlen von 1 bis 49."
             + at1955 + pairUnchanged},
        {"fewer draws", {"HTTP/1.1 200 OK\r\n\r\n", history(1)},
         "Fehler beim Download: Die heruntergeladene Datei \"LottoSam1955_2.dat\" enthält weniger Ziehungen (1) als "
         "die vorhandene (2). Die vorhandene Datei bleibt, wie sie war."
             + at1955 + pairUnchanged},
        {"offline", {}, offline + pairUnchanged, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        writeFile(path(names[1]), history(2, "09.09.2021"));
        second.answer.pieces = c.answer;
        int checks = 0;
        setOnlineCheck([&] { return !c.offline || ++checks != 2; });
        run();
        setOnlineCheck([] { return true; });
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        EXPECT_EQ(readFile(path(names[1])), history(2, "09.09.2021"));
        EXPECT_EQ(readFile(path(names[2])), body);
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].critical, c.critical);
        EXPECT_EQ(host.messages[0].text, c.text);
        EXPECT_EQ(host.messages[1].text, success);
        EXPECT_EQ(arrivedAt, QStringList{HistoryDownload::steps[2].title});
        EXPECT_TRUE(leftOver().isEmpty());
    }
}

// A run that ends during the second Saturday file, by a cancel or with the
// download itself, changes no file and says nothing: the first file had
// not gone in.
TEST_F(HistoryDownloadTest, AnEndDuringTheSecondSaturdayFileChangesNothing)
{
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
    slow.answer.gapMs = 400;
    serveSteps({server.hostPort(), slow.hostPort(), server.hostPort()});
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cancelled");
        reset();
        const size_t before = slow.requests.size();
        download->DownloadAllDatabases();
        ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == before + 1; }));
        EXPECT_EQ(readFile(path(names[0])), old(names[0])) << "the first file waits for its partner";
        if (destroy) {
            download.reset();
        } else {
            download->abortRun();
            EXPECT_FALSE(download->running());
        }
        waitMs(600);
        for (const QString &n : names)
            EXPECT_EQ(readFile(path(n)), old(n)) << n.toStdString();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(arrivedAt.isEmpty());
        EXPECT_TRUE(leftOver().isEmpty());
    }
}

// The pair goes in through its journal: a hard end at any step of it leaves,
// once the next start has finished the journal, both files old or both new.
TEST_F(HistoryDownloadTest, AHardEndWhileThePairGoesInLeavesBothOldOrBothNew)
{
    for (const HardEnd &c : hardEnds) {
        SCOPED_TRACE(c.name);
        reset();
        {
            const StepHook hardEnd(StepHook::endAfter(c.step, c.renamed));
            download->DownloadAllDatabases();
            ASSERT_TRUE(waitUntil([&] { return !download->running() || !host.messages.empty(); }));
        }
        // The program ended there: what it would have said next is not seen.
        download->abortRun();
        // The next start.
        download = std::make_unique<HistoryDownload>(host, dir.path());
        removeDownloadLeftovers(dir.path());
        const QString said = settleSaturdayChange(dir.path(), SettleAt::ProgramStart).text;
        for (int file : {0, 1})
            EXPECT_EQ(readFile(path(names[file])), c.finishedAtStart() ? history(3) : old(names[file]));
        EXPECT_EQ(said.isEmpty(), !c.saidAtStart()) << said.toStdString();
        EXPECT_TRUE(leftOver().isEmpty());
    }
}

// "LottoSam2000.dat" is judged against the old file as soon as it arrived:
// one that would shrink the history stops the pair before
// "LottoSam1955_2.dat" is fetched.
TEST_F(HistoryDownloadTest, AFirstFileThatWouldShrinkStopsThePairBeforeTheSecondIsFetched)
{
    ScriptedHttpServer second;
    second.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
    serveSteps({server.hostPort(), second.hostPort(), server.hostPort()});
    writeFile(path(names[0]), history(5, "05.05.2021"));
    run();
    EXPECT_TRUE(second.requests.empty());
    EXPECT_EQ(readFile(path(names[0])), history(5, "05.05.2021"));
    EXPECT_EQ(readFile(path(names[1])), old(names[1]));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Fehler beim Download: Die heruntergeladene Datei \"LottoSam2000.dat\" enthält "
                                     "weniger Ziehungen (3) als die vorhandene (5). Die vorhandene Datei bleibt, wie "
                                     "sie war.\n\n"
                                         + url(0, server.hostPort()) + partnerSkipped);
    EXPECT_EQ(host.messages[1].text, success);
}

// While the journal of an earlier change of the Saturday files stands and
// cannot be finished, the download does not fetch them: the refusal's box
// says what stands before any file comes; the journal and its temporary
// stay; the Wednesday file comes.
TEST_F(HistoryDownloadTest, AStandingJournalKeepsThePairOut)
{
    ScriptedHttpServer pair;
    pair.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
    serveSteps({pair.hostPort(), pair.hostPort(), server.hostPort()});
    writeFile(path("LottoSam.journal"), "Zahlenquirl-Journal 1\nLottoSam2000.dat\t3\t");
    writeFile(path("LottoSam2000.dat.neu"), "new");
    run();
    EXPECT_TRUE(pair.requests.empty()) << "neither Saturday file is fetched";
    EXPECT_EQ(readFile(path(names[0])), old(names[0]));
    EXPECT_EQ(readFile(path(names[1])), old(names[1]));
    EXPECT_EQ(readFile(path(names[2])), history(3));
    EXPECT_EQ(readFile(path("LottoSam.journal")), "Zahlenquirl-Journal 1\nLottoSam2000.dat\t3\t");
    EXPECT_EQ(readFile(path("LottoSam2000.dat.neu")), "new");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[0].critical);
    EXPECT_EQ(host.messages[0].text,
              "Fehler beim Download: Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und "
              "\"LottoSam1955_2.dat\" kann nicht abgeschlossen werden.\nDas Journal \"LottoSam.journal\" ist "
              "unvollständig oder beschädigt.\nStand: ob \"LottoSam2000.dat\" schon neu ist und ob "
              "\"LottoSam2000.dat.neu\" die neue Fassung enthält, lässt sich nicht sagen; ob \"LottoSam1955_2.dat\" "
              "schon neu ist, lässt sich nicht sagen, und \"LottoSam1955_2.dat.neu\" gibt es nicht.\nSolange das "
              "Journal \"LottoSam.journal\" besteht, werden die beiden Dateien nicht geändert. Bringen Sie sie von Hand "
              "auf denselben Stand und löschen Sie dann das Journal und die Zwischendatei \"LottoSam2000.dat.neu\" aus "
              "dem Programmordner.\nWeder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.\n\nDie "
              "beiden Dateien des Samstagslottos werden deshalb nicht heruntergeladen.");
    EXPECT_FALSE(host.messages[0].text.contains("http://")) << "no file was requested";
    EXPECT_EQ(host.messages[1].text, success);
}

// A folder where the settling at the start of a run must rename or remove a
// name keeps the pair out before anything is fetched: the box names the folder
// to be removed by hand, calls nothing harmless, names no address, and says
// that neither file changed only when none was replaced. A standing change
// whose first file the settling renamed says so, and the grids show it.
TEST_F(HistoryDownloadTest, AFolderInTheWayKeepsThePairOut)
{
    const QString isDirectory = QStringLiteral("%1 %2").arg(EISDIR).arg(qt_error_string(EISDIR));
    const QString folderText = QStringLiteral(
        "Unter dem Namen \"%1\" steht ein Ordner, den Zahlenquirl weder ersetzen noch entfernen kann; entfernen Sie "
        "ihn von Hand aus dem Programmordner.");
    const struct {
        const char *name;
        bool standingChange;  // a change left standing, its second file a folder; else a folder as a leftover temporary
        QString box;
    } cases[] = {
        {"a Saturday file", true,
         QStringLiteral("Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" ist "
                        "noch nicht abgeschlossen.\n\"LottoSam1955_2.dat.neu\" ließ sich nicht in \"LottoSam1955_2.dat\" "
                        "umbenennen: %1.\nStand: \"LottoSam2000.dat\" ist bereits neu; \"LottoSam1955_2.dat\" ist noch "
                        "nicht neu, die neue Fassung liegt als \"LottoSam1955_2.dat.neu\" bereit.\nBeim Start des "
                        "Downloads wurde \"LottoSam2000.dat\" durch seine neue Fassung ersetzt.\n%2 Solange die Änderung "
                        "nicht abgeschlossen ist, werden die beiden Dateien nicht geändert.\nDie Datenbanken wurden neu "
                        "geladen und zeigen die Dateien, wie sie jetzt sind.")
             .arg(isDirectory, folderText.arg(names[1]))},
        {"a temporary", false,
         QStringLiteral("Von einer abgebrochenen Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" "
                        "ist etwas übrig geblieben. Die Zwischendatei \"LottoSam2000.dat.neu\" ließ sich nicht "
                        "entfernen: %1. %2 Solange sie besteht, werden die beiden Dateien nicht geändert.\nWeder "
                        "\"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde geändert.")
             .arg(isDirectory, folderText.arg("LottoSam2000.dat.neu"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path(names[1])).removeRecursively();
        QDir(path("LottoSam2000.dat.neu")).removeRecursively();
        QFile::remove(path("LottoSam.journal"));
        QFile::remove(path("LottoSam1955_2.dat.neu"));
        reset();
        ScriptedHttpServer pair;
        pair.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
        serveSteps({pair.hostPort(), pair.hostPort(), server.hostPort()});
        if (c.standingChange) {
            leaveStandingChange();
            ASSERT_TRUE(QFile::remove(path(names[1])));
            ASSERT_TRUE(QDir(dir.path()).mkpath(names[1] + "/x"));
        } else {
            ASSERT_TRUE(QDir(dir.path()).mkpath("LottoSam2000.dat.neu/x"));
        }
        run();
        EXPECT_TRUE(pair.requests.empty()) << "neither Saturday file is fetched";
        EXPECT_EQ(readFile(path(names[0])), c.standingChange ? history(2) : old(names[0]));
        EXPECT_EQ(readFile(path(names[2])), history(3));
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_TRUE(host.messages[0].critical);
        EXPECT_EQ(host.messages[0].text, "Fehler beim Download: " + c.box
                                             + "\n\nDie beiden Dateien des Samstagslottos werden deshalb nicht "
                                               "heruntergeladen.");
        EXPECT_EQ(host.messages[1].text, success);
        if (c.standingChange) {
            EXPECT_EQ(arrivedAt.front(), HistoryDownload::steps[0].title) << "the grids show the renamed file";
        }
    }
}

// A change of the Saturday files left standing that can be finished or
// dropped is settled once, when the run starts: its box comes first, after
// the grids were reloaded when it replaced the files; then the pair is
// fetched and goes in as usual.
TEST_F(HistoryDownloadTest, AChangeLeftStandingIsSettledBeforeThePairIsFetched)
{
    const struct {
        const char *name;
        bool cut;
        QString box;
        QStringList arrivedAt;  // titles when the grids were reloaded
    } cases[] = {
        {"finished", false,
         "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde abgeschlossen.\n"
         "Die Datenbanken wurden neu geladen und zeigen die Dateien, wie sie jetzt sind.",
         {HistoryDownload::steps[0].title, HistoryDownload::steps[0].title, HistoryDownload::steps[1].title,
          HistoryDownload::steps[2].title}},
        {"dropped", true,
         "Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" wurde verworfen: Das "
         "Journal \"LottoSam.journal\" ist unvollständig oder beschädigt. Noch keine der beiden Dateien war ersetzt; "
         "das Journal \"LottoSam.journal\" und die Zwischendateien wurden entfernt.",
         {HistoryDownload::steps[0].title, HistoryDownload::steps[1].title, HistoryDownload::steps[2].title}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        leaveStandingChange();
        if (c.cut)
            writeFile(path("LottoSam.journal"), readFile(path("LottoSam.journal")).left(30));
        // How often the grids were reloaded when each box showed.
        QList<qsizetype> reloadsAtBox;
        host.onMessage = [&](const ScriptedHost::Box &) { reloadsAtBox << arrivedAt.size(); };
        run();
        host.onMessage = nullptr;
        EXPECT_EQ(reloadsAtBox.front(), c.cut ? 0 : 1) << "a finished change is shown before its box";
        EXPECT_EQ(host.messageTexts(), (QStringList{c.box, success, success, success}));
        EXPECT_FALSE(host.messages[0].critical);
        EXPECT_EQ(arrivedAt, c.arrivedAt);
        for (const QString &n : names)
            EXPECT_EQ(readFile(path(n)), history(3)) << n.toStdString();
        EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(", ").toStdString();
    }
}

// The pair's install settles nothing: a journal that turns up after the
// run settled (another window's change cut short while the second file
// came) refuses the pair and is left for the next start, even one that
// could be finished.
TEST_F(HistoryDownloadTest, TheInstallDoesNotSettleAgain)
{
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
    slow.answer.gapMs = 300;
    serveSteps({server.hostPort(), slow.hostPort(), server.hostPort()});
    download->DownloadAllDatabases();
    ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == 1; }));
    leaveStandingChange();
    const QByteArray journal = readFile(path("LottoSam.journal"));
    ASSERT_TRUE(waitUntil([this] { return ended > 0; }));
    EXPECT_EQ(readFile(path("LottoSam.journal")), journal);
    EXPECT_EQ(readFile(path(names[0])), old(names[0]));
    EXPECT_EQ(readFile(path(names[1])), old(names[1]));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[0].critical);
    EXPECT_EQ(host.messages[0].text,
              "Fehler beim Download: Das Journal \"LottoSam.journal\" einer unterbrochenen Änderung der Dateien "
              "\"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" besteht noch; solange es besteht, werden die beiden "
              "Dateien nicht geändert. Es wird beim nächsten Hinzufügen oder Löschen einer Samstagsziehung, beim "
              "nächsten Download der Datenbanken, beim nächsten Öffnen von \"Datenbankpflege\" oder beim nächsten "
              "Programmstart abgeschlossen oder gemeldet, je nachdem, was zuerst kommt.\n\n"
                  + url(0, slow.hostPort()) + pairUnchanged);
    EXPECT_EQ(host.messages[1].text, success);
}

// The download's second rename fails (nothing in the folder can be renamed
// any more): the change stands. In "Datenbankpflege", open all the while,
// a Saturday add is refused while the folder stays so, and keeps the
// journal; once it can be written again, the first add finishes the
// download's change and writes nothing, the second adds its draw to both
// files.
TEST_F(HistoryDownloadTest, AChangeLeftStandingIsFinishedBeforeTheNextAdd)
{
    ScriptedHost maintenanceHost;
    MaintenanceState m(maintenanceHost, dir.path());
    LoadMaintenanceWindow(m);
    QObject::connect(download.get(), &HistoryDownload::fileArrived, [&m] { LoadHistoryDatabases(m); });
    std::optional<ReadOnlyFolder> blocked;
    {
        const StepHook hook([&](JournalStep step, int renamed) {
            if (step == JournalStep::Renamed && renamed == 1)
                blocked.emplace(dir.path());
            return true;
        });
        // The Wednesday file is not asked for.
        int checks = 0;
        setOnlineCheck([&] { return ++checks < 3; });
        run();
        setOnlineCheck([] { return true; });
    }
    ASSERT_TRUE(blocked);
    if (!blocked->holds())
        GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
    ASSERT_GE(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].critical);
    EXPECT_TRUE(host.messages[0].text.startsWith(
        QStringLiteral("Fehler beim Download: %1 %2.\nDie Datei \"LottoSam1955_2.dat\" konnte nicht geschrieben werden. "
                       "Die Änderung der Dateien \"LottoSam2000.dat\" und \"LottoSam1955_2.dat\" ist erst zum Teil "
                       "geschrieben.\nStand: \"LottoSam2000.dat\" ist bereits neu; \"LottoSam1955_2.dat\" ist noch nicht "
                       "neu, die neue Fassung liegt als \"LottoSam1955_2.dat.neu\" bereit.\n")
            .arg(EACCES)
            .arg(qt_error_string(EACCES))))
        << host.messages[0].text.toStdString();
    const QByteArray journal = readFile(path("LottoSam.journal"));
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_EQ(m.saturday2000Grid.model.text(1, 0), "02.02.2022") << "the grids show the files";

    const auto add = [&] {
        maintenanceHost.messages.clear();
        MaintenanceEntryRow &row = m.saturday.manual;
        row.date.setText(QStringLiteral("25.07.2026"));
        const QStringList numbers{"2", "9", "13", "21", "30", "44"};
        for (int k = 0; k < 6; ++k)
            row.numbers[size_t(k)].setText(numbers[k]);
        maintenanceHost.answers = {true};
        ValidateAndAddDraw(m, Game::Saturday, EntryKind::Manual);
        return maintenanceHost.messageTexts();
    };
    QStringList said = add();
    blocked.reset();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("ist noch nicht abgeschlossen")) << said[0].toStdString();
    EXPECT_EQ(readFile(path("LottoSam.journal")), journal);
    EXPECT_EQ(readFile(path(names[1])), old(names[1]));
    EXPECT_EQ(m.saturday.manual.date.text(), "25.07.2026");

    said = add();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Eine unterbrochene Änderung der Dateien \"LottoSam2000.dat\" und "
                                   "\"LottoSam1955_2.dat\" wurde abgeschlossen.\n"))
        << said[0].toStdString();
    EXPECT_FALSE(QFile::exists(path("LottoSam.journal")));
    EXPECT_EQ(readFile(path(names[1])), history(3));

    said = add();
    EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
    for (int file : {0, 1}) {
        const QByteArray bytes = readFile(path(names[file]));
        EXPECT_TRUE(bytes.contains("\r25.07.2026\t2\t9\t13\t21\t30\t44\t\r02.02.2022\t")) << bytes.constData();
        EXPECT_EQ(bytes.count('\r'), 4) << "the header, the added draw and the download's three";
    }
    EXPECT_TRUE(leftOver().isEmpty());
}

// A disk that runs full: while a file is fetched, the box names the file
// kept in the program folder and says why; while the pair is written, it
// says which file could not be written and why, with a blank after the
// error's number, and neither file changes.
TEST_F(HistoryDownloadTest, ADiskThatRunsFullSaysWhy)
{
    // Files of about 40 KB each, on a disk of 64 KB.
    GridRows rows = header;
    for (int i = 0; i < 1300; ++i)
        rows.push_back(drawRow(QStringLiteral("%1.%2.%3").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                   .arg(1 + i / 28 % 12, 2, 10, QLatin1Char('0'))
                                   .arg(1990 + i / 336),
                               1 + i % 40));
    const QByteArray large = gridBytes(rows);
    ASSERT_GT(large.size(), 36 * 1024);
    const struct {
        const char *name;
        int kilobytes;
        QString text;
    } cases[] = {
        {"while fetched", 16,
         QStringLiteral("Fehler beim Download: %1 %2.\nDie Datei \"LottoSam2000.dat.download\" konnte nicht geschrieben "
                        "werden.\n\n%3")
                 .arg(ENOSPC)
                 .arg(qt_error_string(ENOSPC), names[0])
             + partnerSkipped},
        {"while written", 64,
         QStringLiteral("Fehler beim Download: %1 %2.\nDie Datei \"LottoSam1955_2.dat\" konnte nicht geschrieben "
                        "werden.\n\n%3")
                 .arg(ENOSPC)
                 .arg(qt_error_string(ENOSPC), names[1])
             + pairUnchanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SmallDisk disk(dir.path(), c.kilobytes);
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a small disk without root";
        reset();
        server.serve(names[0], large);
        server.serve(names[1], large);
        run();
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        ASSERT_GE(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].critical);
        // The address differs with the server's port: the file names it.
        QString text = host.messages[0].text;
        text.replace(QRegularExpression("http://[^\\n]*/"), QString());
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(", ").toStdString();
    }
}

TEST_F(HistoryDownloadTest, OfflineAtTheStartTouchesNothing)
{
    setOnlineCheck([] { return false; });
    QString titleDuringBox;
    host.onMessage = [&](const ScriptedHost::Box &) { titleDuringBox = titles.back(); };
    run();
    ASSERT_EQ(host.messageTexts(),
              QStringList{"Es besteht keine Verbindung zum Internet.\nBitte stellen Sie eine "
                          "Online-Verbindung her und versuchen Sie es erneut."});
    EXPECT_EQ(titleDuringBox, "Download - Datenbank Samstagslotto ab 2000 ");
    EXPECT_EQ(titles.back(), "");
    EXPECT_TRUE(arrivedAt.isEmpty());
    for (const QString &n : names)
        EXPECT_EQ(readFile(path(n)), old(n));
}

TEST_F(HistoryDownloadTest, StartIsIgnoredDuringARunAndAnAbortKeepsTheOldFiles)
{
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3, "04.04.2024")};
    slow.answer.gapMs = 400;
    LoopbackUpdateServer::use(slow.hostPort());
    download->DownloadAllDatabases();
    ASSERT_TRUE(download->running());
    ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == 1; }));
    download->DownloadAllDatabases();
    waitMs(50);
    EXPECT_EQ(slow.connections, 1);
    // The window closes during the download: the run goes with it, and so
    // does the hourglass.
    EXPECT_EQ(host.hourglass, std::vector<bool>{true});
    download.reset();
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false}));
    waitMs(700);
    for (const QString &n : names)
        EXPECT_EQ(readFile(path(n)), old(n));
    EXPECT_TRUE(leftOver().isEmpty());
    EXPECT_TRUE(host.messages.empty());
}

// The shipped history files go in as they are, the Saturday pair together.
TEST(InstallHistoryFilesTest, TheShippedFilesInstallUnchanged)
{
    QTemporaryDir dir;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const QStringList &change : {QStringList{"LottoSam2000.dat", "LottoSam1955_2.dat"}, QStringList{"LottoMit1999.dat"}}) {
            std::vector<JudgedHistory> judged;
            for (const QString &name : change) {
                judged.push_back(judgeHistoryBytes(shipped(name.toUtf8().constData()), name));
                ASSERT_EQ(judged.back().result, InstallResult::Installed) << judged.back().reason.toStdString();
            }
            const HistoryInstall r = installHistoryFiles(dir.path(), judged);
            ASSERT_TRUE(r.installed()) << r.reason.toStdString();
            for (const QString &name : change)
                EXPECT_EQ(readFile(dir.filePath(name)), shipped(name.toUtf8().constData()));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }
}

// A Saturday file never goes in alone, and a file that cannot be written
// keeps its target.
TEST(InstallHistoryFilesTest, WhatCannotGoInLeavesTheTargets)
{
    QTemporaryDir dir;
    const JudgedHistory one = judgeHistoryBytes(history(2), QStringLiteral("LottoSam2000.dat"));
    HistoryInstall r = installHistoryFiles(dir.path(), {one});
    EXPECT_EQ(r.write.status, ChangeStatus::NothingChanged);
    EXPECT_EQ(r.write.refusal, HistoryWrite::Refusal::Failed);
    EXPECT_FALSE(QFile::exists(dir.filePath("LottoSam2000.dat")));

    r = installHistoryFiles(dir.filePath("no/such/folder"), {judgeHistoryBytes(history(2), names[2])});
    EXPECT_EQ(r.result, InstallResult::Installed);
    EXPECT_EQ(r.write.status, ChangeStatus::NothingChanged);
    EXPECT_EQ(r.write.error.number, ENOENT);
    EXPECT_EQ(r.write.fileName, names[2]);
}
