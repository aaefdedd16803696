#pragma once
// The update server: where the latest-draw texts and the history files are
// fetched from, and whether the computer is online at all.

#include <QString>

#include <functional>

namespace zq {

// The update server's host. The environment variable names another one,
// as "host" or "host:port".
inline constexpr char updateServerHost[] = "update.zahlenquirl.example";
inline constexpr char updateHostVariable[] = "ZAHLENQUIRL_UPDATE_HOST";
// Folder of every file on the update server.
inline constexpr char updateServerFolder[] = "/UpdateKlarto1_1/";

// The host in use: the environment's choice, else updateServerHost.
QString UpdateServerHost();
// "http://", the host in use, the folder and the file name.
QString UpdateServerAddress(const QString &fileName);

// "Online" when a network interface other than loopback is up and running,
// else "Offline".
QString IfOnline();
// Replaces the interface test (tests); an empty function restores it.
void setOnlineCheck(std::function<bool()> check);

} // namespace zq
