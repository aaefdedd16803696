/*
 * Converts between Windows-1252 bytes and text one unit per byte: bytes 0x80 to 0x9F go through
 * the table, all others map to the code point of the same value, and encoding searches the table
 * for characters outside those ranges.
 */
#include "store/Cp1252.h"

#include <array>

namespace zq {
namespace {

// 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString decodeCp1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray encodeCp1252(const QString &text)
{
    // The output always has exactly one byte per UTF-16 unit.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        char b = '?';
        // Each UTF-16 unit is handled alone, so a character outside the basic plane gives two '?'
        // bytes.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = char(u);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (high[size_t(k)] == u) {
                    b = char(0x80 + k);
                    break;
                }
            }
        }
        dst[i] = b;
    }
    return out;
}

} // namespace zq
