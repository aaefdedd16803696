/*
 * Picks the update server's host from the environment or the built-in default, builds file
 * addresses on it, and answers whether the computer is online through a replaceable test that
 * falls back to scanning the network interfaces.
 */
#include "maintenance/core/online/UpdateServer.h"

#include <QNetworkInterface>

namespace zq {
namespace {

std::function<bool()> &onlineCheck()
{
    static std::function<bool()> check;
    return check;
}

bool anyInterfaceUp()
{
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if ((i.flags() & up) == up && !(i.flags() & QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

} // namespace

QString UpdateServerHost()
{
    // Whitespace around the variable's value is dropped, so an unset variable or one holding only
    // blanks selects the built-in host.
    const QString chosen = qEnvironmentVariable(updateHostVariable).trimmed();
    return chosen.isEmpty() ? QString::fromLatin1(updateServerHost) : chosen;
}

QString UpdateServerAddress(const QString &fileName)
{
    return QStringLiteral("http://") + UpdateServerHost() + QLatin1String(updateServerFolder)
           + fileName;
}

QString IfOnline()
{
    const bool online = onlineCheck() ? onlineCheck()() : anyInterfaceUp();
    return online ? QStringLiteral("Online") : QStringLiteral("Offline");
}

void setOnlineCheck(std::function<bool()> check)
{
    onlineCheck() = std::move(check);
}

} // namespace zq
