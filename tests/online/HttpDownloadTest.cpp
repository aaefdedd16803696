// The HTTP download class against real servers on loopback: the request on
// the wire, answers split anywhere, and every answer that is not a complete
// success leaving no local file.

#include "QtPrinters.h"
#include "LoopbackServers.h"
#include "ScriptedHost.h"
#include "maintenance/core/online/HttpDownload.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

using namespace zq;
using namespace zq::test;

namespace {

const QByteArray body = "0311172839450700000409010703020508010300060503091234567890";

// With the default of -1 no Content-Length line is written, so the end of the body is known only
// from the connection closing; any value from 0 up is written as given.
QByteArray okHeader(qint64 length = -1)
{
    QByteArray h = "HTTP/1.1 200 OK\r\nServer: test\r\n";
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return h + "\r\n";
}

// What a download reported.
struct Events {
    // Only starts and finished are counted; every Failed signal is kept with its reason so that
    // tests can check both how many failures there were and which kind.
    int starts = 0, finished = 0, notFound = 0;
    std::vector<DownloadFailure> failures;
    std::vector<std::pair<qint64, qint64>> progress;

    // Connects to the download's signals when it is built, so an Events made after an earlier one
    // counts only what happens from then on, while the earlier one keeps counting too.
    explicit Events(HttpDownload &d)
    {
        QObject::connect(&d, &HttpDownload::Start, [this] { ++starts; });
        QObject::connect(&d, &HttpDownload::Finished, [this] { ++finished; });
        QObject::connect(&d, &HttpDownload::NotFound, [this] { ++notFound; });
        QObject::connect(&d, &HttpDownload::Failed,
                         [this](DownloadFailure f) { failures.push_back(f); });
        QObject::connect(&d, &HttpDownload::Progress,
                         [this](qint64 l, qint64 r) { progress.emplace_back(l, r); });
    }
    // NotFound is left out on purpose: it comes together with a Moved failure, so a download has
    // ended once it has either finished or failed.
    bool ended() const { return finished + int(failures.size()) > 0; }
};

class HttpDownloadTest : public ::testing::Test {
protected:
    // Each test writes its local file into this fresh temporary folder, so an invalid folder would
    // make every later file check meaningless.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString local() const { return dir.filePath("current_version3.txt"); }
    QString address(quint16 port) const
    {
        // The port is the only part that changes; host and path stay fixed so the request line and
        // the file name can be compared exactly.
        return QStringLiteral("http://127.0.0.1:%1/UpdateKlarto1_1/current_version3.txt").arg(port);
    }
    bool localExists() const { return QFile::exists(local()); }
    QByteArray localBytes() const
    {
        QFile f(local());
        // A missing or unreadable file reads as empty bytes, so a check against the body fails
        // instead of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Only the expected file lies in the folder: no temporary file is left.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    // Collects the message boxes the download would show, so tests can check whether a box
    // appeared and what it said.
    ScriptedHost host;
};

} // namespace

TEST(HttpAddressTest, SplitsAddresses)
{
    struct Case {
        QString address, host, hostName, path;
        quint16 port;
        bool valid;
    };
    // The valid cases show that the http scheme may be written in either case or left out, and
    // that a missing path becomes "/". A port of 0, over 65535 or empty, an empty host, spaces, or
    // CR LF in the path make the address invalid. An https address is not given a scheme at all,
    // so "https:" ends up as the host.
    const std::vector<Case> cases{
        {"http://zq.example/UpdateKlarto1_1/current_version3.txt", "zq.example", "zq.example",
         "/UpdateKlarto1_1/current_version3.txt", 80, true},
        {"HTTP://zq.example/a", "zq.example", "zq.example", "/a", 80, true},
        {"zq.example/a/b", "zq.example", "zq.example", "/a/b", 80, true},
        {"zq.example", "zq.example", "zq.example", "/", 80, true},
        {"http://127.0.0.1:8123/x", "127.0.0.1:8123", "127.0.0.1", "/x", 8123, true},
        {"http://[::1]:8123/x", "[::1]:8123", "::1", "/x", 8123, true},
        {"http://zq.example:0/x", "zq.example:0", "", "/x", 80, false},
        {"http://zq.example:99999/x", "zq.example:99999", "", "/x", 80, false},
        {"http://zq.example:/x", "zq.example:", "", "/x", 80, false},
        {"http:///x", "", "", "/x", 80, false},
        {"http://zq example/x", "zq example", "", "/x", 80, false},
        {"http://zq.example/a b", "zq.example", "zq.example", "/a b", 80, false},
        {"http://zq.example/a\r\nX-Evil: 1", "zq.example", "zq.example", "/a\r\nX-Evil: 1", 80, false},
        {"https://zq.example/x", "https:", "", "//zq.example/x", 80, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // host keeps the port as written and hostName drops it and the IPv6 brackets. hostName and
        // port are compared only for valid addresses, because on invalid ones they are not
        // checked.
        const HttpAddress a = SplitAddress(c.address);
        EXPECT_EQ(a.host, c.host);
        EXPECT_EQ(a.path, c.path);
        EXPECT_EQ(a.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(a.hostName, c.hostName);
            EXPECT_EQ(a.port, c.port);
        }
    }
}

TEST(HttpAddressTest, RequestText)
{
    const HttpAddress a = SplitAddress("http://zq.example/UpdateKlarto1_1/current_version3.txt");
    EXPECT_EQ(HttpRequestText(a, {}, {}),
              "GET /UpdateKlarto1_1/current_version3.txt HTTP/1.1\r\nHost: zq.example\r\n"
              "Accept: */*\r\nConnection: close\r\n\r\n");
    // With a user and an empty password the Basic value is the base64 of "user:", so the colon is
    // sent even when the password is empty.
    EXPECT_EQ(HttpRequestText(a, "user", {}),
              "GET /UpdateKlarto1_1/current_version3.txt HTTP/1.1\r\nHost: zq.example\r\n"
              "Authorization: Basic dXNlcjo=\r\nAccept: */*\r\nConnection: close\r\n\r\n");

    // The last pair shows that Encode64 turns ä into the single byte 0xE4 before encoding: 111001
    // 00 gives "5A==". A two-byte UTF-8 form would give a different result.
    const std::vector<std::pair<QString, QString>> base64{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {QStringLiteral("ä"), "5A=="}};
    for (const auto &[text, code] : base64)
        EXPECT_EQ(Encode64(text), code) << text.toStdString();
}

TEST_F(HttpDownloadTest, SendsExactlyTheRequestBytes)
{
    ScriptedHttpServer server;
    server.answer.pieces = {okHeader() + body};
    HttpDownload d(&host);
    Events ev(d);
    ASSERT_TRUE(d.DoDownload(address(server.port()), local(), {}, {}));
    ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
    ASSERT_EQ(server.requests.size(), 1u);
    // The Host header carries the server's address and port exactly as hostPort() gives them, and
    // nothing beyond these four header lines may be sent.
    EXPECT_EQ(server.requests[0],
              "GET /UpdateKlarto1_1/current_version3.txt HTTP/1.1\r\nHost: " + server.hostPort().toLatin1()
                  + "\r\nAccept: */*\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(ev.starts, 1);
    EXPECT_EQ(ev.finished, 1);
    EXPECT_EQ(localBytes(), body);
}

TEST_F(HttpDownloadTest, CompleteAnswersHowEverTheyAreSplit)
{
    const QByteArray whole = okHeader(body.size()) + body;
    struct Case {
        const char *name;
        std::vector<QByteArray> pieces;
        bool close = true;
        // This is the first value of the last Progress signal, the announced length: the body size
        // when a Content-Length was sent, 0 when there was none.
        qint64 contentLength;
    };
    std::vector<Case> cases{
        {"one piece", {whole}, true, body.size()},
        {"body in three pieces after the header",
         {okHeader(body.size()), body.left(10), body.mid(10, 20), body.mid(30)}, true, body.size()},
        {"no Content-Length, ended by the close", {okHeader(), body.left(7), body.mid(7)}, true, 0},
        {"lower-case Content-Length", {QByteArray(whole).replace("Content-Length", "content-length")},
         true, body.size()},
        {"whole body, connection left open", {whole}, false, body.size()},
        {"bytes beyond the Content-Length are dropped", {whole + "junk"}, true, body.size()},
    };
    // The header split at every interesting place: inside "HTTP/1.1", inside
    // a line, inside the empty line, right before the body.
    const qsizetype headerEnd = whole.indexOf("\r\n\r\n");
    // 1 and 5 fall inside "HTTP/1.1" and 20 falls inside the Server line. headerEnd+1 to +3 cut
    // the closing CR LF CR LF, and headerEnd+4 cuts exactly before the first body byte.
    for (qsizetype at : {qsizetype(1), qsizetype(5), qsizetype(8), qsizetype(20), headerEnd + 1,
                         headerEnd + 2, headerEnd + 3, headerEnd + 4}) {
        cases.push_back({"split header", {whole.left(at), whole.mid(at)}, true, body.size()});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server;
        server.answer.pieces = c.pieces;
        server.answer.close = c.close;
        HttpDownload d(&host);
        Events ev(d);
        ASSERT_TRUE(d.DoDownload(address(server.port()), local()));
        ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
        EXPECT_EQ(ev.finished, 1);
        EXPECT_TRUE(ev.failures.empty());
        EXPECT_EQ(localBytes(), body);
        ASSERT_FALSE(ev.progress.empty());
        // The received count in the last Progress must equal the whole body, even when junk
        // follows it or the connection stays open.
        EXPECT_EQ(ev.progress.back(), std::make_pair(c.contentLength, qint64(body.size())));
        for (size_t i = 1; i < ev.progress.size(); ++i)
            EXPECT_LT(ev.progress[i - 1].second, ev.progress[i].second);
        // Only the target file may remain, so any temporary file used during the download must be
        // gone once it finishes.
        EXPECT_EQ(files(), QStringList{"current_version3.txt"});
        // The server's close after the end raises nothing more.
        waitMs(50);
        EXPECT_EQ(ev.finished, 1);
        // Removed so that the next case starts without the file, because it is compared as a whole
        // again.
        QFile::remove(local());
    }
}

TEST_F(HttpDownloadTest, EveryOtherAnswerLeavesNoFile)
{
    struct Case {
        const char *name;
        std::vector<QByteArray> pieces;
        bool close;
        DownloadFailure failure;
    };
    // One byte over drawTextMaxBytes, which the default body limit rejects whether or not a
    // Content-Length announces it.
    const QByteArray big(drawTextMaxBytes + 1, '7');
    // Only HTTP/1.1 status lines count as HTTP. A status without digits is a Status failure, not
    // NotHttp. The word moved anywhere in the header, in upper or mixed case, makes even a 302 a
    // Moved failure. An overflowing Content-Length is TooLarge rather than BadHeader. A close
    // before the end gives Cut, and a silent open connection gives Timeout.
    const std::vector<Case> cases{
        {"404", {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot there"}, true,
         DownloadFailure::Status},
        {"500 without length", {"HTTP/1.1 500 Oops\r\n\r\nbroken"}, true, DownloadFailure::Status},
        {"301", {"HTTP/1.1 301 Moved Permanently\r\nLocation: http://x/\r\n\r\nmoved"}, true,
         DownloadFailure::Moved},
        {"302 that names the move", {"HTTP/1.1 302 Found\r\nX-Note: MOVED permanently\r\n\r\n"}, true,
         DownloadFailure::Moved},
        {"short body", {okHeader(body.size()), body.left(10)}, true, DownloadFailure::Cut},
        {"closed inside the header", {"HTTP/1.1 200 OK\r\nContent-"}, true,
         DownloadFailure::Connection},
        {"closed without a word", {}, true, DownloadFailure::Connection},
        {"garbage", {"Hello there\r\n\r\n" + body}, true, DownloadFailure::NotHttp},
        {"HTTP/1.0", {"HTTP/1.0 200 OK\r\n\r\n" + body}, true, DownloadFailure::NotHttp},
        {"status without digits", {"HTTP/1.1 2xx OK\r\n\r\n" + body}, true, DownloadFailure::Status},
        {"header over 16 KiB",
         {"HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(maxHeaderBytes, 'a') + "\r\n\r\n" + body}, true,
         DownloadFailure::BadHeader},
        {"Content-Length not a number", {"HTTP/1.1 200 OK\r\nContent-Length: 12ab\r\n\r\n" + body},
         true, DownloadFailure::BadHeader},
        {"two Content-Lengths",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n" + body}, true,
         DownloadFailure::BadHeader},
        {"Content-Length beyond 64 bits",
         {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999999\r\n\r\n" + body}, true,
         DownloadFailure::TooLarge},
        {"Content-Length beyond the limit", {okHeader(big.size()), big}, true,
         DownloadFailure::TooLarge},
        {"body beyond the limit without length", {okHeader(), big}, true, DownloadFailure::TooLarge},
        {"chunked", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
         true, DownloadFailure::BadHeader},
        {"stall after the header", {okHeader(body.size()), body.left(5)}, false,
         DownloadFailure::Timeout},
        {"no answer at all", {}, false, DownloadFailure::Timeout},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An older file is put in place first to show that a failed download leaves neither the
        // old nor the new text.
        QFile old(local());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old text");
        old.close();

        ScriptedHttpServer server;
        server.answer.pieces = c.pieces;
        server.answer.close = c.close;
        HttpDownload d(&host);
        // A stall is waited for briefly; every other answer keeps the full
        // stall time, so that a busy machine never takes a slow answer for a
        // stall.
        if (c.failure == DownloadFailure::Timeout)
            d.setStallTimeout(1500);
        Events ev(d);
        ASSERT_TRUE(d.DoDownload(address(server.port()), local()));
        // The old text is gone before anything arrives.
        EXPECT_FALSE(localExists());
        ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
        // The extra wait lets a late close or leftover bytes produce a second event if they were
        // going to.
        waitMs(50);
        EXPECT_EQ(ev.finished, 0);
        ASSERT_EQ(ev.failures.size(), 1u);
        EXPECT_EQ(ev.failures[0], c.failure);
        // NotFound accompanies Moved and no other failure.
        EXPECT_EQ(ev.notFound, c.failure == DownloadFailure::Moved ? 1 : 0);
        EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
        // Failures after a start are reported only through signals; no message box is shown,
        // unlike a refused start.
        EXPECT_TRUE(host.messages.empty());
    }
}

// What the server answered, for a box: the status and its reason phrase as
// far as they are printable.
TEST_F(HttpDownloadTest, AFailedStatusTellsWhatTheServerAnswered)
{
    // detail is the status line after the version, with control bytes such as ESC and BEL turned
    // into '?'. status is 0 when there are no digits to read.
    const struct {
        const char *name;
        QByteArray answer;
        int status;
        const char *detail;
    } cases[] = {
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", 404, "404 Not Found"},
        {"500", "HTTP/1.1 500 Internal Server Error\r\n\r\nbroken", 500, "500 Internal Server Error"},
        {"no reason phrase", "HTTP/1.1 503\r\n\r\n", 503, "503"},
        {"control bytes", "HTTP/1.1 418 \x1b[31mtea\x07\r\n\r\n", 418, "418 ?[31mtea?"},
        {"no digits", "HTTP/1.1 2xx OK\r\n\r\n", 0, "2xx OK"},
        {"a long phrase", "HTTP/1.1 500 " + QByteArray(200, 'x') + "\r\n\r\n", 500, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server;
        server.answer.pieces = {c.answer};
        HttpDownload d(&host);
        Events ev(d);
        ASSERT_TRUE(d.DoDownload(address(server.port()), local()));
        ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
        EXPECT_EQ(ev.failures, std::vector<DownloadFailure>{DownloadFailure::Status});
        EXPECT_EQ(d.lastProblem().why, DownloadFailure::Status);
        EXPECT_EQ(d.lastProblem().status, c.status);
        if (c.detail) {
            EXPECT_EQ(d.lastProblem().detail, QString::fromLatin1(c.detail));
        } else {
            // "500 " plus 200 letters makes 204 characters, and the detail is cut to 80.
            EXPECT_EQ(d.lastProblem().detail.size(), 80);
        }
    }
}

TEST_F(HttpDownloadTest, NoServerIsAFailure)
{
    const RefusingPort nobody;
    // A port of 0 would make the address itself invalid, so the refusal would come from the
    // address check instead of from connecting.
    ASSERT_NE(nobody.port(), 0);
    HttpDownload d(&host);
    Events ev(d);
    ASSERT_TRUE(d.DoDownload(address(nobody.port()), local()));
    ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
    ASSERT_EQ(ev.failures, std::vector<DownloadFailure>{DownloadFailure::Connection});
    EXPECT_FALSE(localExists());
}

TEST_F(HttpDownloadTest, RefusedStartsShowTheErrorBox)
{
    ScriptedHttpServer server;
    server.answer.pieces = {okHeader() + body};
    HttpDownload d(&host);
    Events ev(d);

    // A refused start returns false right away, records why, and shows a critical box; it emits no
    // signal and never connects.
    EXPECT_FALSE(d.DoDownload("http://127.0.0.1:1/a b", local()));
    EXPECT_EQ(d.lastProblem().why, DownloadFailure::Address);
    // Credentials are never sent in the clear: nothing connects.
    EXPECT_FALSE(d.DoDownload(address(server.port()), local(), "user", "secret"));
    // A password alone is refused just like a user with a password, and both count as address
    // problems.
    EXPECT_FALSE(d.DoDownload(address(server.port()), local(), {}, "secret"));
    EXPECT_EQ(d.lastProblem().why, DownloadFailure::Address);
    // A local file that cannot be made: the system's error number and words say why.
    EXPECT_FALSE(d.DoDownload(address(server.port()), dir.filePath("missing/folder/x.txt")));
    EXPECT_EQ(d.lastProblem().why, DownloadFailure::LocalFile);
    EXPECT_EQ(d.lastProblem().fileError.number, ENOENT);
    // The detail is the errno number followed by Qt's text for it, the same words that end the
    // box.
    EXPECT_EQ(d.lastProblem().detail, QStringLiteral("%1 %2").arg(ENOENT).arg(qt_error_string(ENOENT)));

    // One box for each of the four refused starts: the bad address, the two credential cases and
    // the local file.
    ASSERT_EQ(host.messages.size(), 4u);
    for (const ScriptedHost::Box &b : host.messages) {
        EXPECT_TRUE(b.critical);
        EXPECT_TRUE(b.text.startsWith("Fehler!\nError: ")) << b.text.toStdString();
        // Each box has exactly three lines: the heading, "Error: " with a code, and a line of
        // words. The code is 1 for a bad address, 2 for credentials, and the errno for a local
        // file.
        EXPECT_EQ(b.text.count(u'\n'), 2);
    }
    EXPECT_TRUE(host.messages[0].text.startsWith("Fehler!\nError: 1\n"));
    EXPECT_TRUE(host.messages[1].text.startsWith("Fehler!\nError: 2\n"));
    EXPECT_EQ(host.messages[3].text, QStringLiteral("Fehler!\nError: %1\n%2").arg(ENOENT).arg(qt_error_string(ENOENT)));
    waitMs(100);
    // After waiting, the server must still have seen no connection and no download may be running.
    EXPECT_EQ(server.connections, 0);
    EXPECT_FALSE(d.running());
    EXPECT_FALSE(ev.ended());
}

TEST_F(HttpDownloadTest, AbortEndsWithoutEventOrFile)
{
    ScriptedHttpServer server;
    server.answer.pieces = {okHeader(body.size()), body.left(10), body.mid(10)};
    // The gap between pieces keeps the download open after the first progress, so the abort lands
    // in the middle of the body.
    server.answer.gapMs = 200;
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "object destroyed" : "AbortDownload");
        auto d = std::make_unique<HttpDownload>(&host);
        Events ev(*d);
        ASSERT_TRUE(d->DoDownload(address(server.port()), local()));
        ASSERT_TRUE(waitUntil([&] { return !ev.progress.empty(); }));
        if (destroy)
            d.reset();
        else
            d->AbortDownload();
        // The same server serves both rounds, so the count of client closes is read before each
        // round and compared against it.
        const int closedBefore = server.closedByClient;
        ASSERT_TRUE(waitUntil([&] { return server.closedByClient > closedBefore; }));
        // The wait is longer than the server's gap, so the rest of the body would have arrived if
        // the socket were still open.
        waitMs(300);
        EXPECT_FALSE(ev.ended());
        // The partly written body is removed, and nothing from the earlier round remains.
        EXPECT_TRUE(files().isEmpty());
    }
}

TEST_F(HttpDownloadTest, ASecondDownloadOnTheObjectStartsOver)
{
    ScriptedHttpServer slow, fast;
    slow.answer.pieces = {okHeader(body.size()), body.left(10), body.mid(10)};
    slow.answer.gapMs = 300;
    fast.answer.pieces = {okHeader(3) + "new"};
    HttpDownload d(&host);
    Events ev(d);
    ASSERT_TRUE(d.DoDownload(address(slow.port()), local()));
    ASSERT_TRUE(waitUntil([&] { return !ev.progress.empty(); }));
    // Starting again on the same object drops the slow download. Its later pieces must not add to
    // the new file or raise a second event.
    ASSERT_TRUE(d.DoDownload(address(fast.port()), local()));
    ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
    // The wait is longer than the slow server's gap, so any leftover event from the first download
    // would have shown by now.
    waitMs(700);
    EXPECT_EQ(ev.finished, 1);
    EXPECT_TRUE(ev.failures.empty());
    EXPECT_EQ(localBytes(), "new");
}

TEST_F(HttpDownloadTest, FetchesFromAPlainHttpServer)
{
    PythonHttpServer server;
    ASSERT_TRUE(server.started()) << "python3 -m http.server did not start";
    // 200 KiB is over the default body limit but under the 1 MiB limit set below.
    QByteArray history(200 * 1024, 'x');
    server.serve("current_version3.txt", body);
    server.serve("LottoSam2000.dat", history);

    HttpDownload d(&host);
    Events ev(d);
    ASSERT_TRUE(d.DoDownload(address(server.port()), local()));
    ASSERT_TRUE(waitUntil([&] { return ev.ended(); }));
    EXPECT_EQ(ev.finished, 1);
    EXPECT_EQ(localBytes(), body);

    // A file beyond the text limit fails; with a larger limit it arrives.
    const QString big = QStringLiteral("http://%1/UpdateKlarto1_1/LottoSam2000.dat").arg(server.hostPort());
    // A fresh Events counts only this download; ev still counts too, so it is not checked again.
    Events ev2(d);
    ASSERT_TRUE(d.DoDownload(big, local()));
    ASSERT_TRUE(waitUntil([&] { return ev2.ended(); }));
    EXPECT_EQ(ev2.failures, std::vector<DownloadFailure>{DownloadFailure::TooLarge});
    // The failed download also removed the file that the first download had written.
    EXPECT_FALSE(localExists());

    d.setMaxBodyBytes(1024 * 1024);
    Events ev3(d);
    ASSERT_TRUE(d.DoDownload(big, local()));
    ASSERT_TRUE(waitUntil([&] { return ev3.ended(); }));
    EXPECT_EQ(ev3.finished, 1);
    EXPECT_EQ(localBytes(), history);

    Events ev4(d);
    ASSERT_TRUE(d.DoDownload(QStringLiteral("http://%1/UpdateKlarto1_1/missing.txt").arg(server.hostPort()),
                             local()));
    ASSERT_TRUE(waitUntil([&] { return ev4.ended(); }));
    // A file the server does not have gives a Status failure and leaves no local file.
    EXPECT_EQ(ev4.failures, std::vector<DownloadFailure>{DownloadFailure::Status});
    EXPECT_FALSE(localExists());
}
