// The screen-free update: the latest-draw text fetched from the update server
// named by the environment, kept, its local file deleted, and wrapped.

#include "QtPrinters.h"
#include "LoopbackServers.h"
#include "ScriptedHost.h"
#include "maintenance/core/online/DrawText.h"
#include "maintenance/core/online/DrawUpdate.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Each test gets a fresh temporary folder and scripted host; TearDown unsets the update host
// variable so a host set by one test never reaches the next.
class DrawUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { qunsetenv(updateHostVariable); }

    QTemporaryDir dir;
    ScriptedHost host;
};

} // namespace

TEST_F(DrawUpdateTest, TheHostComesFromTheEnvironment)
{
    qunsetenv(updateHostVariable);
    EXPECT_EQ(UpdateServerAddress("current_version3.txt"),
              QStringLiteral("http://update.zahlenquirl.example/UpdateKlarto1_1/current_version3.txt"));
    qputenv(updateHostVariable, " 127.0.0.1:8123 ");
    EXPECT_EQ(UpdateServerAddress("LottoMit1999.dat"),
              QStringLiteral("http://127.0.0.1:8123/UpdateKlarto1_1/LottoMit1999.dat"));

    // The online check is replaceable; handing back an empty function afterwards leaves no lambda
    // of this test in place for later ones.
    setOnlineCheck([] { return false; });
    EXPECT_EQ(IfOnline(), "Offline");
    setOnlineCheck([] { return true; });
    EXPECT_EQ(IfOnline(), "Online");
    setOnlineCheck({});
}

TEST_F(DrawUpdateTest, FetchesKeepsAndWrapsTheText)
{
    LoopbackUpdateServer server;
    ASSERT_TRUE(server.started());
    const QByteArray text = "0311172839450700\r\n000409";
    server.serve("current_version3.txt", text);
    server.serve("current_versionMit22.txt", "0102030405060708");

    // A new DrawUpdate per game, so its counter starts at zero and each game fetches its own file
    // from the same server.
    for (Game game : {Game::Saturday, Game::Wednesday}) {
        DrawUpdate update(host, dir.path(), game);
        int fetched = 0;
        QObject::connect(&update, &DrawUpdate::fetched, [&] { ++fetched; });
        update.FetchDrawText();
        ASSERT_TRUE(waitUntil([&] { return fetched == 1; }));
        // The fetched text is kept in memory and its local file deleted, so the file must already
        // be gone once fetched fires.
        EXPECT_FALSE(QFile::exists(update.localFile()));
        update.WrapDrawText();
        if (game == Game::Saturday) {
            EXPECT_EQ(update.fetchedDrawText(), QString::fromLatin1(text));
            EXPECT_EQ(tbGetLine(update.wrappedTokenText(), 9), "00");
            EXPECT_EQ(tbGetLine(update.wrappedTokenText(), 11), "09");
        } else {
            EXPECT_EQ(tbGetLine(update.wrappedTokenText(), 8), "08");
        }
    }
}

TEST_F(DrawUpdateTest, AFailedFetchKeepsTheTextEmpty)
{
    ScriptedHttpServer server;
    // A 404 whose body looks like a draw: that body must never become the fetched text.
    server.answer.pieces = {"HTTP/1.1 404 Not Found\r\n\r\n0311172839450700"};
    LoopbackUpdateServer::use(server.hostPort());
    DrawUpdate update(host, dir.path(), Game::Saturday);
    update.FetchDrawText();
    ASSERT_TRUE(waitUntil([&] { return !update.versionDownload()->running(); }));
    // A short pause after the download stops lets any queued signal run before the text is
    // checked.
    waitMs(50);
    update.WrapDrawText();
    EXPECT_EQ(update.fetchedDrawText(), "");
    EXPECT_EQ(update.wrappedTokenText(), "");
    EXPECT_FALSE(ParseDrawText(update.wrappedTokenText()).offersTransfer());
}

TEST_F(DrawUpdateTest, ALateAnswerDiesWithItsUpdate)
{
    ScriptedHttpServer server;
    // The body follows the header 300 ms later; the update is destroyed in between, and the 700 ms
    // wait gives the late piece time to arrive and find nothing to write.
    server.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", "03111728394507"};
    server.answer.gapMs = 300;
    LoopbackUpdateServer::use(server.hostPort());
    {
        DrawUpdate update(host, dir.path(), Game::Saturday);
        update.FetchDrawText();
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    }
    waitMs(700);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    DrawUpdate later(host, dir.path(), Game::Saturday);
    EXPECT_EQ(later.fetchedDrawText(), "");
}
