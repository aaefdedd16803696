#pragma once
// One file fetched from a web server with a hand-written HTTP/1.1 GET over a
// TCP socket that belongs to the download object. The body goes into a local
// file, which appears only when the whole body arrived with a 2xx status; a
// download that ends any other way leaves no local file.
//
// Everything runs on the calling thread's event loop: DoDownload only takes
// the address apart and starts the connection, the events report the rest.

#include "store/GridFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QSaveFile;
class QTcpSocket;

namespace zq {

class Host;

// Largest response header, and largest body of a latest-draw text.
inline constexpr qsizetype maxHeaderBytes = 16 * 1024;
inline constexpr qint64 drawTextMaxBytes = 64 * 1024;
// A download that hears nothing from the server for this long fails.
inline constexpr int downloadStallMs = 30'000;

// Why a download ended without data.
enum class DownloadFailure {
    Connection,  // no connection, or it broke
    NotHttp,     // the answer does not begin with "HTTP/1.1"
    BadHeader,   // a header too long, or one that cannot be trusted
    Moved,       // the header says "moved permanently"
    Status,      // a status other than 2xx
    TooLarge,    // a body beyond the download's limit
    Cut,         // the server closed before the whole body had come
    LocalFile,   // the local file could not be written
    Timeout,     // the server stayed silent too long
    Address,     // an address that cannot be used, or credentials over plain HTTP
};

// How the last download failed.
struct DownloadProblem {
    DownloadFailure why = DownloadFailure::Connection;
    int status = 0;   // Status: the status code the server answered with
    // Status: the status line's code and reason phrase ("500 Internal Server
    // Error"), printable characters only; LocalFile: the system's error
    // number and words; Address: why the address cannot be used.
    QString detail;
    // LocalFile: the system's error.
    SaveError fileError;
};

// An address taken apart: an optional "http://" (any case) is dropped, the
// host runs to the first "/", the path from there to the end ("/" when the
// address has none). The host may end in ":port".
struct HttpAddress {
    QString host;       // as written, port included: the Host line
    QString hostName;   // without the port: what is connected to
    quint16 port = 80;
    QString path;
    bool valid = false; // host and path are safe to put into a request
};

HttpAddress SplitAddress(const QString &address);
// Standard Base64 of the text's Windows-1252 bytes.
QString Encode64(const QString &text);
// The request: "GET path HTTP/1.1", "Host:", "Authorization: Basic" when a
// user name or password is given, "Accept: */*", "Connection: close", each
// line ended by CR LF, and the empty line.
QByteArray HttpRequestText(const HttpAddress &address, const QString &user,
                           const QString &password);

class HttpDownload : public QObject {
    Q_OBJECT
public:
    // host: where DoDownload reports its errors; nullptr reports none.
    explicit HttpDownload(Host *host, QObject *parent = nullptr);
    ~HttpDownload() override;

    // Starts one download of the address into the local file; an existing
    // local file of that name is deleted first. A download still running on
    // this object ends without an event. False: nothing was started (an
    // unusable address, credentials over plain HTTP, a local file that cannot
    // be deleted or created); the error was shown in a box.
    bool DoDownload(const QString &address, const QString &localFile,
                    const QString &user = {}, const QString &password = {});
    // Ends a running download without an event; the local file is not made.
    void AbortDownload();

    bool running() const { return state_ != State::Idle; }
    // Why the last download failed: after Failed, or after DoDownload
    // answered false.
    const DownloadProblem &lastProblem() const { return problem_; }
    void setMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }
    void setStallTimeout(int ms) { stall_.setInterval(ms); }

signals:
    // The request was handed to the socket.
    void Start();
    // After every piece of the body written; contentLength 0 when unknown.
    void Progress(qint64 contentLength, qint64 bytesReceived);
    // The whole body is in the local file. Once per download.
    void Finished();
    // The header said "moved permanently"; Failed follows.
    void NotFound();
    // The download ended without data; no local file was made.
    void Failed(zq::DownloadFailure why);

private:
    enum class State { Idle, Connecting, Receiving };

    void SendHttpRequest();
    void ReceiveHttpData();
    void FinishHttpDownload();
    void socketError();

    bool takeHeader(const QByteArray &header);
    void appendBody(QByteArray body);
    void complete();
    void fail(DownloadFailure why, QString detail = {}, int status = 0, SaveError fileError = {});
    // The local file could not be written.
    void failFile(const SaveError &error);
    // Shows a failure of DoDownload in a box and keeps it as the last problem.
    bool refuseStart(DownloadFailure why, int number, const QString &description);
    // The same for a local file that could not be prepared: the system's error.
    bool refuseFile(const SaveError &error);
    void reset();

    Host *host_;
    QTcpSocket *socket_;
    QTimer stall_;
    std::unique_ptr<QSaveFile> out_;
    HttpAddress address_;
    State state_ = State::Idle;
    bool headerDone_ = false;
    QByteArray header_;
    qint64 contentLength_ = -1; // -1: no Content-Length
    qint64 bytesReceived_ = 0;
    qint64 maxBodyBytes_ = drawTextMaxBytes;
    quint64 run_ = 0;           // counts downloads, so a stale event is known
    DownloadProblem problem_;
};

} // namespace zq
