#pragma once
// The screen-free part of a latest-draw update window: it fetches the game's
// latest-draw text from the update server, keeps it, and wraps it into one
// token per line for the parse.

#include "kernel/Game.h"

#include <QObject>
#include <QString>

namespace zq {

class Host;
class HttpDownload;

// The latest-draw text file of a game on the update server.
QString drawTextFileName(Game game);
// The file's text, read as Windows-1252, at most maxBytes of it; empty when
// the file cannot be read.
QString ReadWholeFile(const QString &path, qint64 maxBytes);

class DrawUpdate : public QObject {
    Q_OBJECT
public:
    // folder: the program folder, where the text lands before it is read.
    DrawUpdate(Host &host, const QString &folder, Game game, QObject *parent = nullptr);

    // Starts the download of the game's text with a new download object;
    // the previous one is released, and with it any download it still runs.
    // The download object belongs to this one: a late answer dies with it.
    void FetchDrawText();
    // The text arrived: it is read from the local file, which is deleted.
    void VersionDownload_Finished();
    // wrappedTokenText := the fetched text wrapped at two characters.
    void WrapDrawText();

    const QString &fetchedDrawText() const { return fetchedDrawText_; }
    const QString &wrappedTokenText() const { return wrappedTokenText_; }
    // The current download object, or nullptr before the first fetch.
    HttpDownload *versionDownload() const { return versionDownload_; }
    QString localFile() const;
    QString address() const;

signals:
    // The fetched text changed (tests wait for it).
    void fetched();

private:
    Host &host_;
    QString folder_;
    Game game_;
    HttpDownload *versionDownload_ = nullptr;
    QString fetchedDrawText_;
    QString wrappedTokenText_;
};

} // namespace zq
