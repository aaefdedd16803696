#pragma once
// Readable Qt values in GoogleTest's output: a QString in quotes as UTF-8, a
// QByteArray in quotes byte by byte, lists in braces. Control characters,
// quotes and backslashes are escaped; bytes from 0x80 on are hex escapes.
// GoogleTest finds a PrintTo by argument-dependent lookup, so these live in
// the namespace of Qt's types. Every test file includes this header, so that
// each program prints these types one way.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <ostream>
#include <string_view>

namespace zq::test {

// The bytes in quotes, escaped as above; escapeHigh: bytes from 0x80 on too.
inline void printQuoted(std::string_view bytes, bool escapeHigh, std::ostream *os)
{
    *os << '"';
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': *os << "\\\""; break;
        case '\\': *os << "\\\\"; break;
        case '\t': *os << "\\t"; break;
        case '\r': *os << "\\r"; break;
        case '\n': *os << "\\n"; break;
        default:
            if (b < 0x20 || b == 0x7F || (escapeHigh && b >= 0x80)) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                *os << hex;
            } else {
                *os << ch;
            }
        }
    }
    *os << '"';
}

} // namespace zq::test

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString &s, std::ostream *os)
{
    const QByteArray utf8 = s.toUtf8();
    zq::test::printQuoted(std::string_view(utf8.constData(), size_t(utf8.size())), false, os);
}

inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    zq::test::printQuoted(std::string_view(b.constData(), size_t(b.size())), true, os);
}

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(l[i], os);
    }
    *os << '}';
}

inline void PrintTo(const QList<QByteArray> &l, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(l[i], os);
    }
    *os << '}';
}

QT_END_NAMESPACE
