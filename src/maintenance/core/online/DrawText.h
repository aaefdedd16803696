#pragma once
// The latest-draw text: 64 tokens of two characters (the six numbers, the
// Zusatzzahl, the Superzahl, Spiel 77, Super 6, the date, the prizes and a
// status code). It is wrapped at two characters, one token per line, and the
// lines are read into the fields of the update window.

#include <QString>

#include <array>
#include <optional>

namespace zq {

// Lines of a wrapped text after which nothing is read.
inline constexpr int drawTextTokens = 64;
// Lines that make the draw: the numbers and extra numbers and the date.
inline constexpr int drawTokens = 24;
// Width of the wrap: one token per line.
inline constexpr int drawTextWrapWidth = 2;

// The text without its characters below a blank.
QString withoutControlChars(QString text);
// Blanks, tabs and NUL characters off the end or the start of a text.
QString TrimTrailingBlanks(const QString &text);
QString TrimLeadingBlanks(const QString &text);
// One paragraph (no line breaks) cut into lines of at most maxLen characters,
// at the last blank within reach or else after maxLen characters, joined by
// CR LF. Cut pieces lose their blanks at the cut.
QString WrapParagraph(const QString &text, int maxLen);
// Every CR LF paragraph of the text wrapped; paragraphs stay joined by CR LF.
QString TextWrap(const QString &text, int maxLen);
// Line n (from 1) of a text whose lines end in CR LF, at most 256
// characters; nothing for n below 1 or beyond the last line. An empty text
// has one empty line.
std::optional<QString> tbGetLine(const QString &text, int n);

// The fields of a parsed latest-draw text; empty where no line was read.
struct LatestDraw {
    std::array<QString, 6> numbers;
    QString extraNumber;             // Zusatzzahl
    QString superNumber;             // Superzahl
    std::array<QString, 7> spiel77;
    std::array<QString, 6> super6;
    QString day, month, year;        // as written: two digits, no century
    int status = -1;                 // 0..4; -1: no status text
    int lines = 0;                   // lines read, at most 64
    // Lines 1..24 are there, each of two characters: a text cut short, or
    // one whose tokens a stray character shifted, is no update.
    bool wholeDraw = false;
    // Only such a draw is handed over: the six numbers and the Zusatzzahl
    // are "01".."49", the six numbers different from one another; the
    // Superzahl and the 13 digits of Spiel 77 and Super 6 are each "0" and a
    // digit, as written (a " 0" on line 20 shows as 0 but is none); day,
    // month and year (20yy) make a real date. A stray character among the
    // digits, which shifts the date, fails here even when the shifted date
    // is a real one.
    bool validDraw = false;

    // A draw came: the hand-over is offered.
    bool offersTransfer() const { return wholeDraw && !numbers[0].isEmpty(); }
};

// Reads lines 1..64 of the wrapped text into the fields; characters below
// 0x20 are dropped from every line first. Leading zeros of the numbers and
// digits go; day, month and year stay as written; line 64 picks the status.
// Whether the draw is whole and valid is judged on the lines as they stand.
LatestDraw ParseDrawText(const QString &wrappedText);

} // namespace zq
