#pragma once
// The Windows-1252 code page of every data file: one byte per character.

#include <QByteArray>
#include <QString>

namespace zq {

QString decodeCp1252(const QByteArray &bytes);
// Characters outside the code page become '?'.
QByteArray encodeCp1252(const QString &text);

} // namespace zq
