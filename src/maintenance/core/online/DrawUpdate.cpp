/*
 * Fetches a game's latest-draw text from the update server into the program folder and keeps it
 * for the parse. FetchDrawText starts the download, whose Finished signal runs
 * VersionDownload_Finished: the text is read back as Windows-1252, the local file deleted, and
 * fetched emitted. WrapDrawText works on whatever text was fetched last, so it belongs after
 * fetched.
 */
#include "maintenance/core/online/DrawUpdate.h"

#include "maintenance/core/online/DrawText.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"
#include "store/Cp1252.h"

#include <QDir>
#include <QFile>

namespace zq {

QString drawTextFileName(Game game)
{
    return game == Game::Saturday ? QStringLiteral("current_version3.txt")
                                      : QStringLiteral("current_versionMit22.txt");
}

QString ReadWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodeCp1252(file.read(maxBytes)) : QString();
}

DrawUpdate::DrawUpdate(Host &host, const QString &folder, Game game, QObject *parent)
    : QObject(parent), host_(host), folder_(folder), game_(game)
{
}

QString DrawUpdate::localFile() const
{
    return QDir(folder_).filePath(drawTextFileName(game_));
}

QString DrawUpdate::address() const
{
    return UpdateServerAddress(drawTextFileName(game_));
}

void DrawUpdate::FetchDrawText()
{
    // Deleting the old object also drops its connections, so its Finished can no longer reach this
    // one.
    delete versionDownload_;
    versionDownload_ = new HttpDownload(&host_, this);
    versionDownload_->setMaxBodyBytes(drawTextMaxBytes);
    connect(versionDownload_, &HttpDownload::Finished, this, &DrawUpdate::VersionDownload_Finished);
    versionDownload_->DoDownload(address(), localFile());
}

void DrawUpdate::VersionDownload_Finished()
{
    const QString text = ReadWholeFile(localFile(), drawTextMaxBytes);
    // The file goes even when it could not be read; the stored text is then empty.
    QFile::remove(localFile());
    fetchedDrawText_ = text;
    emit fetched();
}

void DrawUpdate::WrapDrawText()
{
    wrappedTokenText_ = TextWrap(fetchedDrawText_, drawTextWrapWidth);
}

} // namespace zq
