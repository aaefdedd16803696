// The download of the three history files: each replaces its old file only
// when it arrived whole, is a history grid as it will be written and holds no
// fewer draws than the old one; the two Saturday files change together.

#include "GridFiles.h"
#include "LoopbackServers.h"
#include "ScriptedHost.h"
#include "maintenance/core/online/HistoryDownload.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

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

const QString urlFault = QStringLiteral("Fehler beim Download: Entweder existiert die URL nicht, oder Sie haben "
                                        "einen ungültigen Dateinamen angegeben!\n\n");
const QString restoredNote =
    QStringLiteral("\n\nDie Datei \"LottoSam2000.dat\" ist wiederhergestellt, wie sie vor dem Download war, weil "
                   "\"LottoSam1955_2.dat\" nicht übernommen werden konnte.");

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
        QObject::connect(download.get(), &HistoryDownload::fileRestored, [this] { ++restored; });
        QObject::connect(download.get(), &HistoryDownload::runEnded, [this] { ++ended; });
        QObject::connect(download.get(), &HistoryDownload::buttonsChanged,
                         [this](bool start, bool quit) { buttons.emplace_back(start, quit); });
    }
    void TearDown() override
    {
        download.reset();
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    // The old files: a history of one draw, each its own.
    QByteArray old(const QString &name) const
    {
        return history(1, QStringLiteral("0%1.01.2021").arg(names.indexOf(name) + 1));
    }
    void run()
    {
        download->DownloadAllDatabases();
        ASSERT_TRUE(waitUntil([this] { return ended > 0; }, 20'000));
    }
    void reset()
    {
        for (const QString &n : names) {
            writeFile(path(n), old(n));
            server.serve(n, history(3));
        }
        host.messages.clear();
        ended = restored = 0;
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
    int restored = 0;
};

} // namespace

TEST_F(HistoryDownloadTest, ReplacesAllThreeFiles)
{
    run();
    for (const QString &n : names)
        EXPECT_EQ(readFile(path(n)), history(3)) << n.toStdString();
    EXPECT_EQ(host.messageTexts(), QStringList(3, "Download erfolgreich ausgeführt!"));
    EXPECT_EQ(arrivedAt, QStringList({"Download - Datenbank Samstagslotto ab 2000 ",
                                      "Download - Datenbank Samstagslotto ab 1955 ",
                                      "Download - Datenbank Mittwochslotto "}));
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A first file that is not whole, not a history as it will be written, or
// not all draws, stays out; the old file is kept and the download's error
// names its address.
TEST_F(HistoryDownloadTest, AFirstFileThatIsNotAWholeHistoryIsRefused)
{
    const QByteArray good = history(3);
    const QByteArray draw = "\r02.02.2022\t1\t2\t3\t4\t5\t6\t";
    const QByteArray headerCells = "  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t";
    // A row of eight cells that hold control bytes only, a NUL among them.
    const QByteArray controlRow("\r\x00\x01\t\x02\t\x1b\t\x07\t\x10\t\x1f\t\x0b\t", 16);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"cut short", good.left(good.size() / 2)},
        {"cut inside the last cell", good.left(good.size() - 2)},
        {"head of 5000 rows, one draw", "5000,8;" + headerCells + draw},
        {"head of seven columns, eight cells", "2,7;" + headerCells + draw},
        {"more rows than the head", "2,8;" + headerCells + draw + draw},
        {"only draw of control bytes", "2,8;" + headerCells + controlRow},
        {"control-byte row among draws", "4,8;" + headerCells + draw + controlRow + draw},
        {"a draw without its date", "3,8;" + headerCells + draw + "\r\t1\t2\t3\t4\t5\t6\t"},
        {"a number of blanks", "3,8;" + headerCells + draw + "\r01.01.2000\t1\t2\t \t4\t5\t6\t"},
        {"an empty row at the end", "3,8;" + headerCells + draw + "\r\t\t\t\t\t\t\t"},
        {"header row of control bytes", "2,8;" + QByteArray("\x01\t\t\t\t\t\t\t", 8) + draw},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        server.serve(names[0], c.bytes);
        run();
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        EXPECT_EQ(readFile(path(names[2])), history(3));
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_TRUE(host.messages[0].critical);
        EXPECT_EQ(host.messages[0].text,
                  urlFault + "http://" + server.hostPort() + "/UpdateKlarto1_1/LottoSam2000.dat");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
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
// is refused and says why; so is one over a file that cannot be read.
TEST_F(HistoryDownloadTest, ADownloadNeverShrinksTheHistory)
{
    const QByteArray since2000 = shipped("LottoSam2000.dat");
    ASSERT_FALSE(since2000.isEmpty());
    const QString url = "\n\nhttp://" + server.hostPort() + "/UpdateKlarto1_1/LottoSam2000.dat";
    GridRows rows = header;
    for (int i = 0; i < 4; ++i)
        rows.push_back(drawRow(QStringLiteral("0%1.01.2021").arg(i + 1), i + 1));
    rows.insert(rows.end(), 2, QStringList(8, QString()));
    const QByteArray fourDrawsAndTwoEmptyRows = gridBytes(rows);
    const struct {
        const char *name;
        QByteArray before;
        QByteArray served;
        QString text;
    } cases[] = {
        {"one junk draw over the shipped file", since2000,
         "2,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\rx\tx\tx\tx\tx\tx\tx\t",
         "Fehler beim Download: Die heruntergeladene Datei \"LottoSam2000.dat\" enthält weniger Ziehungen (1) als "
         "die vorhandene (1386). Die vorhandene Datei bleibt, wie sie war."
             + url},
        {"fewer draws; empty rows of the old file do not count", fourDrawsAndTwoEmptyRows, history(3),
         "Fehler beim Download: Die heruntergeladene Datei \"LottoSam2000.dat\" enthält weniger Ziehungen (3) als "
         "die vorhandene (4). Die vorhandene Datei bleibt, wie sie war."
             + url},
        {"the old file without a head", "old LottoSam2000.dat", history(3),
         "Fehler beim Download: Die vorhandene Datei \"LottoSam2000.dat\" kann nicht gelesen werden. Die Datei "
         "beginnt nicht mit Zeilen- und Spaltenzahl. Sie wird nicht ersetzt; löschen Sie sie von Hand, wenn der "
         "Download sie ersetzen soll."
             + url},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        writeFile(path(names[0]), c.before);
        server.serve(names[0], c.served);
        run();
        EXPECT_EQ(readFile(path(names[0])), c.before);
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_TRUE(host.messages[0].critical);
        EXPECT_EQ(host.messages[0].text, c.text);
        // Without the first Saturday file the second stays as it was.
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        EXPECT_EQ(arrivedAt, QStringList{HistoryDownload::steps[2].title});
    }
    // As many draws as before go in, and so does any file over an empty one.
    reset();
    writeFile(path(names[0]), history(3, "01.01.2021"));
    writeFile(path(names[2]), QByteArray());
    run();
    EXPECT_EQ(readFile(path(names[0])), history(3));
    EXPECT_EQ(readFile(path(names[2])), history(3));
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
    ASSERT_EQ(host.messages.size(), 3u);
    for (size_t i : {0, 2}) {
        EXPECT_TRUE(host.messages[i].critical);
        EXPECT_EQ(host.messages[i].text, urlFault + "http://" + cut.hostPort() + "/UpdateKlarto1_1/" + names[int(i)]);
    }
    EXPECT_FALSE(host.messages[1].critical);
    EXPECT_EQ(cut.requests.size(), 2u);
    EXPECT_TRUE(arrivedAt.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// The two Saturday files change together: when the second does not go in,
// the first is put back byte for byte and the box that tells of the second
// says so; the grids are reloaded, and the Wednesday file still comes.
TEST_F(HistoryDownloadTest, ASecondSaturdayFileThatDoesNotGoInTakesTheFirstBack)
{
    ScriptedHttpServer cut;
    const QByteArray body = history(3);
    const QString scripted = cut.hostPort(), python = server.hostPort();
    serveSteps({python, scripted, python});
    const QString at1955 = "http://" + scripted + "/UpdateKlarto1_1/LottoSam1955_2.dat";
    struct Case {
        const char *name;
        std::vector<QByteArray> answer;
        QString text;
        bool critical = true;
        bool offline = false;
    };
    const std::vector<Case> cases{
        {"not found", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}, urlFault + at1955 + restoredNote},
        {"cut with a length",
         {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n", body.left(40)},
         urlFault + at1955 + restoredNote},
        {"cut without a length", {"HTTP/1.1 200 OK\r\n\r\n", body.left(body.size() - 10)},
         urlFault + at1955 + restoredNote},
        {"fewer draws", {"HTTP/1.1 200 OK\r\n\r\n", history(1)},
         "Fehler beim Download: Die heruntergeladene Datei \"LottoSam1955_2.dat\" enthält weniger Ziehungen (1) als "
         "die vorhandene (2). Die vorhandene Datei bleibt, wie sie war.\n\n"
             + at1955 + restoredNote},
        {"offline", {},
         "Es besteht keine Verbindung zum Internet.\nBitte stellen Sie eine Online-Verbindung her und versuchen Sie "
         "es erneut."
             + restoredNote,
         false, true},
    };
    for (bool oldFileThere : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (oldFileThere ? "" : ", no old file"));
            reset();
            if (!oldFileThere)
                QFile::remove(path(names[0]));
            writeFile(path(names[1]), history(2, "09.09.2021"));
            cut.answer.pieces = c.answer;
            int checks = 0;
            setOnlineCheck([&] { return !c.offline || ++checks != 2; });
            QByteArray first;
            QObject::connect(download.get(), &HistoryDownload::fileArrived, download.get(),
                             [&] { first = readFile(path(names[0])); }, Qt::SingleShotConnection);
            run();
            setOnlineCheck([] { return true; });
            EXPECT_EQ(first, body) << "the first file went in";
            EXPECT_EQ(QFileInfo::exists(path(names[0])), oldFileThere);
            if (oldFileThere) {
                EXPECT_EQ(readFile(path(names[0])), old(names[0]));
            }
            EXPECT_EQ(readFile(path(names[1])), history(2, "09.09.2021"));
            EXPECT_EQ(readFile(path(names[2])), body);
            ASSERT_EQ(host.messages.size(), 3u);
            EXPECT_EQ(host.messages[0].text, "Download erfolgreich ausgeführt!");
            EXPECT_EQ(host.messages[1].critical, c.critical);
            EXPECT_EQ(host.messages[1].text, c.text);
            EXPECT_EQ(host.messages[2].text, "Download erfolgreich ausgeführt!");
            EXPECT_EQ(restored, 1);
            EXPECT_EQ(arrivedAt.size(), 2);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), oldFileThere ? 3 : 2);
        }
    }
}

// When the first Saturday file does not go in, the second is not fetched:
// both stay as they were, and the Wednesday file still arrives.
TEST_F(HistoryDownloadTest, AFirstSaturdayFileThatDoesNotGoInKeepsItsPartner)
{
    ScriptedHttpServer first;
    serveSteps({first.hostPort(), server.hostPort(), server.hostPort()});
    const QString at2000 = "http://" + first.hostPort() + "/UpdateKlarto1_1/LottoSam2000.dat";
    const QString skipped = QStringLiteral(
        "Die Datei \"LottoSam1955_2.dat\" wird nicht heruntergeladen, weil \"LottoSam2000.dat\" nicht übernommen "
        "werden konnte: Die beiden Dateien des Samstagslottos werden nur gemeinsam erneuert.");
    const std::vector<std::pair<const char *, std::vector<QByteArray>>> answers{
        {"not found", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}},
        {"cut without a length", {"HTTP/1.1 200 OK\r\n\r\n", history(3).left(60)}},
    };
    for (const auto &[name, pieces] : answers) {
        SCOPED_TRACE(name);
        reset();
        first.answer.pieces = pieces;
        run();
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        EXPECT_EQ(readFile(path(names[2])), history(3));
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_TRUE(host.messages[0].critical);
        EXPECT_EQ(host.messages[0].text, urlFault + at2000);
        EXPECT_EQ(host.messages[1].text, skipped);
        EXPECT_EQ(host.messages[2].text, "Download erfolgreich ausgeführt!");
        EXPECT_EQ(arrivedAt, QStringList{HistoryDownload::steps[2].title});
        EXPECT_EQ(restored, 0);
    }
}

// A run that ends during the second Saturday file, by an abort or with the
// download itself, puts the first back.
TEST_F(HistoryDownloadTest, AnEndDuringTheSecondSaturdayFileTakesTheFirstBack)
{
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history(3)};
    slow.answer.gapMs = 400;
    serveSteps({server.hostPort(), slow.hostPort(), server.hostPort()});
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "aborted");
        reset();
        const size_t before = slow.requests.size();
        download->DownloadAllDatabases();
        ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == before + 1; }));
        ASSERT_EQ(readFile(path(names[0])), history(3));
        if (destroy) {
            download.reset();
        } else {
            EXPECT_TRUE(download->abortRun());
            EXPECT_FALSE(download->running());
            EXPECT_FALSE(download->abortRun());
        }
        EXPECT_EQ(readFile(path(names[0])), old(names[0]));
        waitMs(600);
        for (const QString &n : names)
            EXPECT_EQ(readFile(path(n)), old(n)) << n.toStdString();
        EXPECT_EQ(host.messages.size(), 1u) << "the first file's success only";
        EXPECT_EQ(restored, 0);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(host.messages.empty());
}

// The shipped history files go in as they are.
TEST(InstallHistoryFileTest, TheShippedFilesInstallUnchanged)
{
    QTemporaryDir dir;
    for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = shipped(name);
        ASSERT_FALSE(bytes.isEmpty());
        const QString downloaded = dir.filePath("x.download");
        const QString target = dir.filePath(QString::fromUtf8(name));
        for (int round = 0; round < 2; ++round) {
            writeFile(downloaded, bytes);
            const HistoryInstall r = InstallHistoryFile(downloaded, target);
            ASSERT_EQ(r.result, InstallResult::Installed);
            EXPECT_EQ(r.before.existed, round == 1);
            EXPECT_EQ(r.before.bytes, round == 1 ? bytes : QByteArray());
            EXPECT_EQ(readFile(target), bytes);
            EXPECT_FALSE(QFile::exists(downloaded));
        }
    }
}

TEST(InstallHistoryFileTest, AFailedSaveKeepsTheTarget)
{
    QTemporaryDir dir;
    const QString downloaded = dir.filePath("x.download");
    writeFile(downloaded, history(2));
    const HistoryInstall r = InstallHistoryFile(downloaded, dir.filePath("no/such/folder/x.dat"));
    EXPECT_EQ(r.result, InstallResult::SaveFailed);
    EXPECT_FALSE(r.error.text.isEmpty());
    EXPECT_FALSE(QFile::exists(downloaded));
}

TEST(InstallHistoryFileTest, PutFileBackRestoresBytesOrRemoves)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.dat");
    writeFile(file, "new");
    EXPECT_FALSE(putFileBack(file, {true, QByteArray("old\r\n\0x", 7)}).has_value());
    EXPECT_EQ(readFile(file), QByteArray("old\r\n\0x", 7));
    EXPECT_FALSE(putFileBack(file, {}).has_value());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(putFileBack(file, {}).has_value());
    const auto error = putFileBack(dir.filePath("no/such/folder/f.dat"), {true, "x"});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ENOENT);
}
