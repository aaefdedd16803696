#pragma once
// Real servers on 127.0.0.1 for the network tests: Python's HTTP server over
// a temporary folder, and a scripted server that answers with given pieces
// of bytes (split headers, short bodies, stalls, garbage).

#include "UiSettle.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <signal.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace zq::test {

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()> &done, int ms = 10'000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// "python3 -m http.server --protocol HTTP/1.1" on a free port of 127.0.0.1,
// serving a temporary folder with "UpdateKlarto1_1/" in it.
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
        // A port taken between the probe and the bind ends the server: try again.
        for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
            port_ = freePort();
            process_.setProgram(python);
            process_.setArguments({"-m", "http.server", "--protocol", "HTTP/1.1", "--bind",
                                   "127.0.0.1", "--directory", root_.path(),
                                   QString::number(port_)});
            process_.setStandardOutputFile(QProcess::nullDevice());
            process_.setStandardErrorFile(QProcess::nullDevice());
            // A group of its own, so that the end takes any child with it.
            process_.setChildProcessModifier([] { ::setsid(); });
            process_.start();
            if (!process_.waitForStarted(30'000))
                continue;
            started_ = waitUntil([this] { return accepts() || process_.state() != QProcess::Running; },
                                 60'000)
                       && process_.state() == QProcess::Running;
            if (!started_)
                stop();
        }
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

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

private:
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(10'000);
    }
    bool accepts() const
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port_);
        return s.waitForConnected(200);
    }

    QTemporaryDir root_;
    QProcess process_;
    quint16 port_ = 0;
    bool started_ = false;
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
