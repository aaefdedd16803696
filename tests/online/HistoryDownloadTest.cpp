// The download of the three history files: each replaces its old file only
// when it arrived whole and reads as a history grid.

#include "../analysis/DatabaseFixture.h"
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

#include <ostream>

static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace zq;
using namespace zq::test;

namespace {

const GridRows header{{"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", ""}};

QByteArray history(const QString &date)
{
    GridRows rows = header;
    rows.push_back({date, "1", "2", "3", "4", "5", "6", ""});
    rows.push_back({"01.01.2000", "7", "8", "9", "10", "11", "12", ""});
    return gridBytes(rows);
}

const QStringList names{"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"};

class HistoryDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.started());
        for (const QString &n : names) {
            writeFile(path(n), "old " + n.toLatin1());
            server.serve(n, history("02.02.2022"));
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
    QByteArray old(const QString &name) const { return "old " + name.toLatin1(); }
    void run()
    {
        download->DownloadAllDatabases();
        ASSERT_TRUE(waitUntil([this] { return ended > 0; }, 20'000));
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
        EXPECT_EQ(readFile(path(n)), history("02.02.2022")) << n.toStdString();
    EXPECT_EQ(host.messageTexts(), QStringList(3, "Download erfolgreich ausgeführt!"));
    EXPECT_EQ(arrivedAt, QStringList({"Download - Datenbank Samstagslotto ab 2000 ",
                                      "Download - Datenbank Samstagslotto ab 1955 ",
                                      "Download - Datenbank Mittwochslotto "}));
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(HistoryDownloadTest, ABadSecondFileKeepsTheOldOne)
{
    struct Case {
        const char *name;
        std::function<void()> serve;
    };
    const std::vector<Case> cases{
        {"missing", [this] { server.remove(names[1]); }},
        {"no grid file", [this] { server.serve(names[1], "<html>gone</html>"); }},
        {"header row only", [this] { server.serve(names[1], gridBytes(header)); }},
        {"six columns", [this] { server.serve(names[1], gridBytes({{"a", "b", "c", "d", "e", "f"},
                                                                   {"1", "2", "3", "4", "5", "6"}})); }},
        {"empty draw row", [this] { server.serve(names[1], "2,8;h\t\t\t\t\t\t\t\r\t\t\t\t\t\t\t"); }},
        {"beyond the reader's bounds", [this] { server.serve(names[1], "9999999,8;x"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &n : names) {
            writeFile(path(n), old(n));
            server.serve(n, history("03.03.2023"));
        }
        c.serve();
        host.messages.clear();
        ended = 0;
        arrivedAt.clear();
        run();
        EXPECT_EQ(readFile(path(names[0])), history("03.03.2023"));
        EXPECT_EQ(readFile(path(names[1])), old(names[1]));
        EXPECT_EQ(readFile(path(names[2])), history("03.03.2023"));
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_TRUE(host.messages[1].critical);
        EXPECT_EQ(host.messages[1].text,
                  "Fehler beim Download: Entweder existiert die URL nicht, oder Sie haben einen "
                  "ungültigen Dateinamen angegeben!\n\nhttp://"
                      + server.hostPort() + "/UpdateKlarto1_1/LottoSam1955_2.dat");
        EXPECT_EQ(arrivedAt.size(), 2);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }
}

TEST_F(HistoryDownloadTest, ControlCharactersNeverReachAHistoryFile)
{
    server.serve(names[0], "3,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r0\x01" "2.02.2022\t1\t2\x1b\t3\t4\t5\t6\t\r"
                           "01.01.2000\t7\t8\t9\t10\t11\t12\t\r\n");
    run();
    EXPECT_EQ(readFile(path(names[0])), history("02.02.2022"));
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

TEST_F(HistoryDownloadTest, OfflineBeforeTheSecondFileSkipsIt)
{
    int checks = 0;
    setOnlineCheck([&] { return ++checks != 2; });
    run();
    EXPECT_EQ(readFile(path(names[0])), history("02.02.2022"));
    EXPECT_EQ(readFile(path(names[1])), old(names[1]));
    EXPECT_EQ(readFile(path(names[2])), history("02.02.2022"));
    EXPECT_EQ(host.messageTexts().size(), 3);
    EXPECT_TRUE(host.messageTexts()[1].startsWith("Es besteht keine Verbindung zum Internet."));
    EXPECT_EQ(checks, 3);
}

TEST_F(HistoryDownloadTest, StartIsIgnoredDuringARunAndAnAbortKeepsTheOldFiles)
{
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history("04.04.2024")};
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

TEST(InstallHistoryFileTest, AFailedSaveKeepsTheTarget)
{
    QTemporaryDir dir;
    const QString downloaded = dir.filePath("x.download");
    writeFile(downloaded, history("02.02.2022"));
    const HistoryInstall r = InstallHistoryFile(downloaded, dir.filePath("no/such/folder/x.dat"));
    EXPECT_EQ(r.result, InstallResult::SaveFailed);
    EXPECT_FALSE(r.error.text.isEmpty());
    EXPECT_FALSE(QFile::exists(downloaded));
}
