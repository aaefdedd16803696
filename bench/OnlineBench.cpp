// The online update's work: wrapping and parsing a latest-draw text at its
// size limit, taking a downloaded history file over, and downloading the
// largest history file over loopback.

#include "BenchApp.h"
#include "maintenance/core/online/DrawText.h"
#include "maintenance/core/online/HistoryDownload.h"
#include "maintenance/core/online/HistoryInstall.h"
#include "maintenance/core/online/HttpDownload.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QString history = QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat");
const QString since2000 = QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam2000.dat");

// Returns the whole file, or an empty array when it cannot be opened. The callers treat an empty
// result as a missing file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_WrapAndParseDrawText(benchmark::State &state)
{
    // A text as large as a download may be: tokens with a line break after
    // every eighth.
    QString text;
    // Appends two-digit tokens 00 to 49, with CRLF after every eighth, while the text is shorter
    // than the limit minus 20. A token adds 2 or 4 characters, so the final size lies between
    // drawTextMaxBytes-20 and drawTextMaxBytes-17.
    for (int i = 0; text.size() < zq::drawTextMaxBytes - 20; ++i)
        text += QStringLiteral("%1").arg(i % 50, 2, 10, QLatin1Char('0'))
                + (i % 8 == 7 ? QStringLiteral("\r\n") : QString());
    for (auto _ : state) {
        // Both the wrapping and the parsing are timed. The parsed lines are kept so that neither
        // call is optimised away.
        const zq::LatestDraw d = zq::ParseDrawText(zq::TextWrap(text, zq::drawTextWrapWidth));
        benchmark::DoNotOptimize(d.lines);
    }
}
BENCHMARK(BM_WrapAndParseDrawText)->Unit(benchmark::kMillisecond);

// The download's install of the Saturday pair as the program runs it: both
// fetched files judged, each judged against the file it replaces, both
// written through their journal.
void BM_InstallHistoryFile(benchmark::State &state)
{
    QTemporaryDir dir;
    // Both files are read once, before the loop, so the timing covers only judging and installing.
    const QByteArray bytes2000 = readAll(since2000), bytes1955 = readAll(history);
    if (bytes2000.isEmpty() || bytes1955.isEmpty()) {
        state.SkipWithError("history files not available");
        return;
    }
    for (auto _ : state) {
        const zq::HistoryInstall install =
            zq::installHistoryFiles(dir.path(), {zq::judgeHistoryBytes(bytes2000, QStringLiteral("LottoSam2000.dat")),
                                                 zq::judgeHistoryBytes(bytes1955, QStringLiteral("LottoSam1955_2.dat"))});
        if (!install.installed()) {
            state.SkipWithError("history files not taken");
            break;
        }
    }
    // Each iteration counts the sizes of both files as processed bytes.
    state.SetBytesProcessed(state.iterations() * (bytes2000.size() + bytes1955.size()));
}
BENCHMARK(BM_InstallHistoryFile)->Unit(benchmark::kMillisecond);

void BM_DownloadHistoryOverLoopback(benchmark::State &state)
{
    // Called for its side effect. It creates the QApplication when no core application exists yet,
    // so sockets and event loops have an application to run in.
    zq::bench::application();
    const QByteArray bytes = readAll(history);
    if (bytes.isEmpty()) {
        state.SkipWithError("history file not available");
        return;
    }
    // One fixed response: a status line, a Content-Length equal to the file's size, a blank line,
    // then the file itself.
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes.size())
                              + "\r\n\r\n" + bytes;
    QTcpServer server;
    // Port 0 lets the system choose a free port. That port is read back through serverPort() when
    // the address is built.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &answer] {
            // The whole answer is written once a read contains the end of the request header, and
            // then the connection is closed.
            if (s->readAll().contains("\r\n\r\n")) {
                s->write(answer);
                s->disconnectFromHost();
            }
        });
        // Each accepted socket deletes itself once it is disconnected, so no socket outlives its
        // request.
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    });
    QTemporaryDir dir;
    const QString address = QStringLiteral("http://127.0.0.1:%1/UpdateKlarto1_1/LottoSam1955_2.dat")
                                .arg(server.serverPort());
    zq::HttpDownload download(nullptr);
    // The body limit is set to the one a history download uses.
    download.setMaxBodyBytes(zq::historyMaxBytes);
    for (auto _ : state) {
        // A fresh loop in every iteration. Connections whose context is the loop are dropped when
        // it is destroyed, so signals from later downloads never reach an earlier iteration's
        // lambdas.
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&download, &zq::HttpDownload::Finished, &loop, [&] { ok = true; loop.quit(); });
        QObject::connect(&download, &zq::HttpDownload::Failed, &loop, [&] { loop.quit(); });
        // A ten-second cap. If neither signal arrives, the loop quits with ok still false and the
        // benchmark is skipped.
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        download.DoDownload(address, dir.filePath(QStringLiteral("LottoSam1955_2.dat")));
        loop.exec();
        if (!ok) {
            state.SkipWithError("download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DownloadHistoryOverLoopback)->Unit(benchmark::kMillisecond);

} // namespace
