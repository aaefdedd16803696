/*
 * Fetches one file over plain HTTP/1.1 with a QTcpSocket and streams its body into a QSaveFile,
 * which is committed only once the whole body has arrived. DoDownload prepares the file and
 * connects. The socket's signals then drive SendHttpRequest, ReceiveHttpData (which gathers and
 * checks the header and appends the body) and FinishHttpDownload on close. state_ keeps late
 * socket events from acting, and the stall timer restarts on each step and fails the run on
 * silence. run_ changes on every reset, so code that emitted a signal can tell whether the run
 * ended under it; complete and fail both pass through reset and leave the reason in problem_.
 */
#include "maintenance/core/online/HttpDownload.h"

#include "kernel/Host.h"
#include "store/Cp1252.h"
#include "store/GridFile.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTcpSocket>

#include <cerrno>

namespace zq {
namespace {

// The numbers shown in the boxes of DoDownload's refusals.
constexpr int errorInvalidAddress = 1;
constexpr int errorCredentials = 2;

// Host names may hold only ASCII letters, digits, dots, hyphens and underscores.
bool isHostChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'.' || c == u'-' || c == u'_';
}

// The characters allowed between the brackets of an IPv6 literal.
bool isIpv6Char(QChar c)
{
    return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || (c >= u'0' && c <= u'9')
           || c == u':' || c == u'.';
}

// Visible ASCII only: nothing that could end the request line or add one.
bool isPathChar(QChar c)
{
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

// Optional blanks and tabs, decimal digits, optional blanks and tabs; -1 for
// anything else, and for a value beyond limit.
qint64 headerNumber(QByteArrayView v, qint64 limit)
{
    // trimmed also drops the carriage return that ends each header line.
    v = v.trimmed();
    if (v.isEmpty())
        return -1;
    qint64 value = 0;
    for (char ch : v) {
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
        // Stops as soon as the value passes limit and returns -2, which takeHeader reports as too
        // large, apart from -1 for a malformed value; checking inside the loop keeps a long run of
        // digits from overflowing.
        if (value > limit)
            return -2;
    }
    return value;
}


// "HTTP/1.1 500 ..." gives 500.
int statusCode(const QByteArray &statusLine)
{
    // Takes the three characters after "HTTP/1.1 "; toInt gives 0 when they are no number.
    return statusLine.mid(9, 3).toInt();
}

// What a server sent, as a box may show it: visible ASCII, at most 80 characters.
QString printable(const QByteArray &text)
{
    QString out;
    // Trimmed first, then cut to 80 bytes; each byte outside 0x20..0x7E becomes "?".
    for (const char ch : text.trimmed().left(80))
        out += (ch >= 0x20 && ch < 0x7F) ? QChar::fromLatin1(ch) : u'?';
    return out;
}

} // namespace

HttpAddress SplitAddress(const QString &address)
{
    HttpAddress a;
    QString rest = address;
    // The scheme is optional and matched without regard to case; a path of "/" is added when the
    // address has none.
    if (rest.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        rest = rest.mid(7);
    if (!rest.contains(u'/'))
        rest += u'/';
    // For "srv:8080/files/a.dat" this gives host "srv:8080" (sent as the Host line), hostName
    // "srv", port 8080 and path "/files/a.dat".
    const qsizetype slash = rest.indexOf(u'/');
    a.host = rest.left(slash);
    a.path = rest.mid(slash);

    QString name = a.host;
    QString port;
    // A bracketed IPv6 host keeps its port after the closing bracket. Every early return leaves
    // valid as it was, since valid is assigned only at the end.
    if (name.startsWith(u'[')) {
        const qsizetype close = name.indexOf(u']');
        if (close < 0)
            return a;
        port = name.mid(close + 1);
        name = name.mid(1, close - 1);
        if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isIpv6Char))
            return a;
        if (!port.isEmpty() && !port.startsWith(u':'))
            return a;
        port = port.mid(1);
    } else {
        // A colon with nothing after it is refused, not read as no port.
        const qsizetype colon = name.indexOf(u':');
        if (colon >= 0) {
            port = name.mid(colon + 1);
            name = name.left(colon);
            if (port.isEmpty())
                return a;
        }
        if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isHostChar))
            return a;
    }
    if (!port.isEmpty()) {
        bool ok = false;
        // More than five characters is refused before toUInt, and the digit check also turns away
        // signs that toUInt would take.
        const uint p = port.size() <= 5 ? port.toUInt(&ok) : 0;
        if (!ok || p < 1 || p > 65535 || !std::all_of(port.begin(), port.end(),
                                                       [](QChar c) { return c.isDigit(); }))
            return a;
        a.port = quint16(p);
    }
    a.hostName = name;
    // The path must be visible ASCII, so it cannot break the request line.
    a.valid = std::all_of(a.path.begin(), a.path.end(), isPathChar);
    return a;
}

QString Encode64(const QString &text)
{
    // The text is encoded as CP-1252 before Base64.
    return QString::fromLatin1(encodeCp1252(text).toBase64());
}

QByteArray HttpRequestText(const HttpAddress &address, const QString &user,
                           const QString &password)
{
    // The Host line carries the port as written in the address. A Basic Authorization line is
    // added only when the user or the password is non-empty.
    QByteArray r = "GET " + encodeCp1252(address.path) + " HTTP/1.1\r\n";
    r += "Host: " + encodeCp1252(address.host) + "\r\n";
    if (!user.isEmpty() || !password.isEmpty())
        r += "Authorization: Basic " + Encode64(user + u':' + password).toLatin1() + "\r\n";
    // Connection: close lets the server's close mark the end of a body that has no length.
    r += "Accept: */*\r\nConnection: close\r\n\r\n";
    return r;
}

HttpDownload::HttpDownload(Host *host, QObject *parent)
    : QObject(parent), host_(host), socket_(new QTcpSocket(this))
{
    // One single-shot timer covers connecting, waiting for the answer and each gap between chunks;
    // when it runs out, the run fails with Timeout.
    stall_.setSingleShot(true);
    stall_.setInterval(downloadStallMs);
    connect(&stall_, &QTimer::timeout, this, [this] { fail(DownloadFailure::Timeout); });
    connect(socket_, &QTcpSocket::connected, this, &HttpDownload::SendHttpRequest);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpDownload::ReceiveHttpData);
    connect(socket_, &QTcpSocket::disconnected, this, &HttpDownload::FinishHttpDownload);
    connect(socket_, &QTcpSocket::errorOccurred, this, &HttpDownload::socketError);
}

HttpDownload::~HttpDownload()
{
    reset();
}

bool HttpDownload::refuseStart(DownloadFailure why, int number, const QString &description)
{
    // Runs only at start, when reset has left the state Idle, so no Failed signal follows; the
    // caller learns of it from the false return and problem_.
    problem_ = {why, 0, description, {}};
    if (host_)
        host_->critical(QStringLiteral("Fehler!\nError: %1\n%2").arg(number).arg(description));
    return false;
}

bool HttpDownload::refuseFile(const SaveError &error)
{
    refuseStart(DownloadFailure::LocalFile, error.number, error.text);
    // Replaces the detail with errorText of the error and keeps the error itself.
    problem_.detail = errorText(error);
    problem_.fileError = error;
    return false;
}

void HttpDownload::reset()
{
    // Bumping run_ tells any code still waiting on an emitted signal that this run is over.
    ++run_;
    state_ = State::Idle;
    stall_.stop();
    // A close the program makes raises no event: the state is Idle already.
    socket_->abort();
    out_.reset(); // an uncommitted file is discarded
    header_.clear();
    headerDone_ = false;
    contentLength_ = -1;
    bytesReceived_ = 0;
}

bool HttpDownload::DoDownload(const QString &address, const QString &localFile,
                              const QString &user, const QString &password)
{
    // Any earlier run ends first, and its unfinished file is discarded.
    reset();
    const HttpAddress a = SplitAddress(address);
    if (!a.valid)
        return refuseStart(DownloadFailure::Address, errorInvalidAddress,
                           QStringLiteral("Die Adresse \"%1\" ist ungültig.").arg(address));
    // Basic authorization would travel in the clear over plain HTTP.
    if (!user.isEmpty() || !password.isEmpty())
        return refuseStart(DownloadFailure::Address, errorCredentials,
                           QStringLiteral("Anmeldedaten werden nicht über eine unverschlüsselte Verbindung gesendet."));
    address_ = a;
    QFile old(localFile);
    // errno is cleared before each call, so systemError sees only what that call set.
    errno = 0;
    // An existing file of that name is removed before the fetch starts.
    if (old.exists() && !old.remove())
        return refuseFile(systemError(errno, old, localFile));
    out_ = std::make_unique<QSaveFile>(localFile);
    errno = 0;
    if (!out_->open(QIODevice::WriteOnly)) {
        const SaveError error = systemError(errno, *out_, localFile);
        out_.reset();
        return refuseFile(error);
    }
    // The timer starts with the connect, so a server that never answers fails with Timeout.
    state_ = State::Connecting;
    stall_.start();
    socket_->connectToHost(a.hostName, a.port);
    return true;
}

void HttpDownload::AbortDownload()
{
    reset();
}

void HttpDownload::SendHttpRequest()
{
    // A connected signal that comes after an abort or a failure is ignored.
    if (state_ != State::Connecting)
        return;
    state_ = State::Receiving;
    stall_.start();
    // No credentials are ever passed here, so the request carries no Authorization line.
    socket_->write(HttpRequestText(address_, {}, {}));
    emit Start();
}

void HttpDownload::ReceiveHttpData()
{
    if (state_ != State::Receiving)
        return;
    QByteArray chunk = socket_->readAll();
    if (chunk.isEmpty())
        return;
    stall_.start();
    if (headerDone_) {
        appendBody(std::move(chunk));
        return;
    }
    // Until the blank line arrives, chunks pile up in header_.
    header_ += chunk;
    static constexpr QByteArrayView status("HTTP/1.1");
    // Compares only as many bytes as have come: a first chunk "HTT" passes, while "HTTP/1.0" fails
    // at once.
    if (!header_.startsWith(status.first(std::min(header_.size(), status.size())))) {
        fail(DownloadFailure::NotHttp);
        return;
    }
    const qsizetype end = header_.indexOf("\r\n\r\n");
    // With no blank line yet the header may still be growing, so it fails only once it exceeds
    // maxHeaderBytes, or when the blank line lies past that limit.
    if (end < 0 || end + 4 > maxHeaderBytes) {
        if (end >= 0 || header_.size() > maxHeaderBytes)
            fail(DownloadFailure::BadHeader);
        return;
    }
    // Bytes after the blank line in the same chunk are the start of the body. The header keeps the
    // last line's CRLF, so every line ends alike.
    QByteArray body = header_.mid(end + 4);
    const QByteArray header = header_.left(end + 2);
    header_.clear();
    if (!takeHeader(header))
        return;
    headerDone_ = true;
    // A Content-Length of 0 completes at once, with no body to read.
    if (contentLength_ == 0)
        complete();
    else if (!body.isEmpty())
        appendBody(std::move(body));
}

bool HttpDownload::takeHeader(const QByteArray &header)
{
    // The phrase counts anywhere in the header, whatever the status code.
    if (header.toLower().contains("moved permanently")) {
        const quint64 run = run_;
        QPointer<HttpDownload> self(this);
        emit NotFound();
        // A slot on NotFound may delete this object or start another run; fail runs only when
        // neither happened.
        if (self && run == run_)
            fail(DownloadFailure::Moved);
        return false;
    }
    const QList<QByteArray> lines = header.split('\n');
    // "HTTP/1.1 200 ...": a three-digit status beginning with 2.
    const QByteArray &statusLine = lines.front();
    // Accepts 2xx only: byte 8 a blank, bytes 9..11 a '2' and two digits, then a blank, a CR or
    // the end, so "HTTP/1.1 2000" fails. A failure carries the text after the code and the number
    // statusCode reads.
    if (statusLine.size() < 12 || statusLine[8] != ' ' || statusLine[9] != '2'
        || !std::isdigit(uchar(statusLine[10])) || !std::isdigit(uchar(statusLine[11]))
        || (statusLine.size() > 12 && statusLine[12] != ' ' && statusLine[12] != '\r')) {
        fail(DownloadFailure::Status, printable(statusLine.mid(9)), statusCode(statusLine));
        return false;
    }
    // Lines split at LF keep their CR, which headerNumber trims; lines without a colon are
    // skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).toLower();
        const QByteArrayView value = QByteArrayView(line).sliced(colon + 1);
        if (name == "content-length") {
            const qint64 n = headerNumber(value, maxBodyBytes_);
            if (n == -2) {
                fail(DownloadFailure::TooLarge);
                return false;
            }
            // A repeated Content-Length must match the first one.
            if (n < 0 || (contentLength_ >= 0 && n != contentLength_)) {
                fail(DownloadFailure::BadHeader);
                return false;
            }
            contentLength_ = n;
        } else if (name == "transfer-encoding") {
            // Only a plain body is understood.
            fail(DownloadFailure::BadHeader);
            return false;
        }
    }
    return true;
}

void HttpDownload::appendBody(QByteArray body)
{
    // Bytes past Content-Length are dropped: with 100 expected and 90 received, a 20-byte chunk
    // writes 10 and completes.
    if (contentLength_ >= 0 && body.size() > contentLength_ - bytesReceived_)
        body.truncate(contentLength_ - bytesReceived_);
    if (body.isEmpty())
        return;
    // The size cap applies to the bytes received whether or not a length was announced.
    if (bytesReceived_ + body.size() > maxBodyBytes_) {
        fail(DownloadFailure::TooLarge);
        return;
    }
    errno = 0;
    if (out_->write(body) != body.size()) {
        failFile(systemError(errno, *out_, out_->fileName()));
        return;
    }
    bytesReceived_ += body.size();
    const quint64 run = run_;
    QPointer<HttpDownload> self(this);
    // Progress gives 0 as the total when no length is known. A slot may delete this object or end
    // the run, which is checked next.
    emit Progress(contentLength_ < 0 ? 0 : contentLength_, bytesReceived_);
    if (!self || run != run_)
        return;
    if (bytesReceived_ == contentLength_)
        complete();
}

void HttpDownload::FinishHttpDownload()
{
    if (state_ == State::Idle)
        return;
    // Drains the bytes that came with the close before deciding.
    ReceiveHttpData();
    if (state_ == State::Idle)
        return;
    // Without a Content-Length the close marks the end of the body. With one, a close before it
    // was reached means the body was cut, and a close before the header ended is a connection
    // failure.
    if (headerDone_ && contentLength_ < 0)
        complete();
    else
        fail(headerDone_ ? DownloadFailure::Cut : DownloadFailure::Connection);
}

void HttpDownload::socketError()
{
    // The server's close ends the download through FinishHttpDownload.
    if (state_ != State::Idle && socket_->error() != QAbstractSocket::RemoteHostClosedError)
        fail(DownloadFailure::Connection);
}

void HttpDownload::complete()
{
    // The file is taken out before reset, which would otherwise discard it.
    std::unique_ptr<QSaveFile> out = std::move(out_);
    reset();
    errno = 0;
    // The state is Idle now, so fail would do nothing; a failed commit sets problem_ and emits
    // Failed itself.
    if (!out->commit()) {
        const SaveError error = systemError(errno, *out, out->fileName());
        problem_ = {DownloadFailure::LocalFile, 0, errorText(error), error};
        emit Failed(DownloadFailure::LocalFile);
        return;
    }
    emit Finished();
}

void HttpDownload::fail(DownloadFailure why, QString detail, int status, SaveError fileError)
{
    // Only the first failure of a run reports: after reset, later timeouts and errors return here.
    if (state_ == State::Idle)
        return;
    reset();
    problem_ = {why, status, std::move(detail), std::move(fileError)};
    emit Failed(why);
}

void HttpDownload::failFile(const SaveError &error)
{
    fail(DownloadFailure::LocalFile, errorText(error), 0, error);
}

} // namespace zq
