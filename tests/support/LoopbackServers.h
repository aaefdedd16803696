#pragma once
// Real servers on 127.0.0.1 for the network tests: Python's HTTP server over
// a temporary folder, and a scripted server that answers with given pieces
// of bytes (split headers, short bodies, stalls, garbage).

#include "UiSettle.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zq::test {

// "python3 -m http.server --protocol HTTP/1.1" on a port of 127.0.0.1 that
// it chose itself, serving a temporary folder with "UpdateKlarto1_1/" in it.
class PythonHttpServer {
public:
    PythonHttpServer()
    {
        QDir(root_.path()).mkdir(QStringLiteral("UpdateKlarto1_1"));
        // Debian's interpreter when it is there: a wrapper script in between
        // costs seconds on a busy machine.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        // Port 0: the system gives a free port, which the server names in its
        // first line, written once it listens.
        process_.setProgram(python);
        process_.setArguments({"-u", "-m", "http.server", "--protocol", "HTTP/1.1", "--bind", "127.0.0.1",
                               "--directory", root_.path(), "0"});
        process_.setStandardErrorFile(QProcess::nullDevice());
        // A group of its own, so that the end takes any child with it.
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.start();
        if (!process_.waitForStarted(60'000))
            return;
        started_ = waitUntil([this] { return listening() || process_.state() != QProcess::Running; })
                   && process_.state() == QProcess::Running;
        if (!started_)
            stop();
    }
    ~PythonHttpServer() { stop(); }

    bool started() const { return started_; }
    quint16 port() const { return port_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // Puts a file into "UpdateKlarto1_1/".
    void serve(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(root_.path()).filePath(QStringLiteral("UpdateKlarto1_1/") + name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    void remove(const QString &name)
    {
        QFile::remove(QDir(root_.path()).filePath(QStringLiteral("UpdateKlarto1_1/") + name));
    }

private:
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(10'000);
    }
    // "Serving HTTP on 127.0.0.1 port 41234 (...": the port, once it has come.
    bool listening()
    {
        output_ += process_.readAllStandardOutput();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" port (\\d+) "))
                                              .match(QString::fromLatin1(output_));
        if (!m.hasMatch())
            return false;
        port_ = quint16(m.captured(1).toUInt());
        return port_ != 0;
    }

    QTemporaryDir root_;
    QProcess process_;
    QByteArray output_;
    quint16 port_ = 0;
    bool started_ = false;
};

// A port of 127.0.0.1 that refuses every connection while the object lives:
// bound, never listening, and so taken by no other server.
class RefusingPort {
public:
    RefusingPort()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr *>(&a), size) == 0
            && ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &size) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~RefusingPort()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    // 0 when no port could be taken.
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

// Python's server as the program's update server, on a computer that counts
// as online; both are undone at the end.
class LoopbackUpdateServer : public PythonHttpServer {
public:
    LoopbackUpdateServer()
    {
        use(hostPort());
        setOnlineCheck([] { return true; });
    }
    ~LoopbackUpdateServer()
    {
        setOnlineCheck({});
        qunsetenv(updateHostVariable);
    }
    // Points the program at another server, "host:port".
    static void use(const QString &hostPort) { qputenv(updateHostVariable, hostPort.toLatin1()); }
};

// Answers every connection with the given pieces once the request's empty
// line has come; a gap between pieces makes TCP deliver them apart. Without
// close the connection stays open after the last piece.
class ScriptedHttpServer : public QObject {
public:
    struct Answer {
        std::vector<QByteArray> pieces;
        bool close = true;
        int gapMs = 30;
    };

    ScriptedHttpServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    Answer answer;
    std::vector<QByteArray> requests;      // every request received, whole
    int connections = 0;
    int closedByClient = 0;                // connections the client ended

    quint16 port() const { return server_.serverPort(); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

private:
    void accept()
    {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            ++connections;
            auto buffer = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer, answered] {
                *buffer += s->readAll();
                if (!*answered && buffer->contains("\r\n\r\n")) {
                    *answered = true;
                    requests.push_back(*buffer);
                    send(s, answer, 0);
                }
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, [this, s, answered] {
                if (!s->property("closedByServer").toBool())
                    ++closedByClient;
                s->deleteLater();
            });
        }
    }

    void send(QTcpSocket *s, Answer a, size_t i)
    {
        if (i < a.pieces.size()) {
            s->write(a.pieces[i]);
            s->flush();
            QPointer<QTcpSocket> guard(s);
            QTimer::singleShot(a.gapMs, this, [this, guard, a, i] {
                if (guard)
                    send(guard, a, i + 1);
            });
            return;
        }
        if (a.close) {
            s->setProperty("closedByServer", true);
            s->disconnectFromHost();
        }
    }

    QTcpServer server_;
};

} // namespace zq::test
