// Wrapping the latest-draw text into one token per line, reading its lines,
// and the parse into the update window's fields.

#include "QtPrinters.h"
#include "maintenance/core/online/DrawText.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// Every wrapped text in these tests separates its lines with CR LF, and the expected outputs of
// TextWrap are built the same way.
const QString crlf = QStringLiteral("\r\n");

// 64 tokens of a well-formed text: numbers 3 11 17 28 39 45, Zusatzzahl 7,
// Superzahl 0, Spiel 77 0491732, Super 6 581306, 05.03.09, prizes, status.
QStringList goodTokens(const QString &status = QStringLiteral("00"))
{
    QStringList t{"03", "11", "17", "28", "39", "45", "07", "00",
                  "00", "04", "09", "01", "07", "03", "02",
                  "05", "08", "01", "03", "00", "06",
                  "05", "03", "09"};
    // Prizes, classes 1..8: 7, 7, 6, 5, 4, 4, 3, 3 tokens.
    t << QStringList{"XX", "X.", "XX", "1.", "_5", "0,", "00"} << QStringList(7, "XX")
      << QStringList(6, "X.") << QStringList(5, "00") << QStringList(4, "0,")
      << QStringList(4, "XX") << QStringList(3, "12") << QStringList(3, "34") << status;
    return t;
}

// The example text of the README: 3 11 17 28 39 45, Zusatzzahl 7,
// Superzahl 4, 25.07.26, prizes "XX", status "00".
const QString exampleText = QStringLiteral("031117283945070400040901070302050801030006250726") + QString(78, u'X')
                            + QStringLiteral("00");

// This has the same shape TextWrap gives a 128-character text at width 2: CR LF between lines,
// with none after the last.
QString wrapped(const QStringList &lines)
{
    return lines.join(crlf);
}

} // namespace

TEST(DrawTextTest, WrapsAtTwoCharacters)
{
    const QStringList tokens = goodTokens();
    // The loop below indexes up to 63, so a wrong count must stop the test here.
    ASSERT_EQ(tokens.size(), 64);
    const QString joined = tokens.join(QString());
    // This mimics a downloaded file, with CR LF after tokens 8, 16, …, 56. The `i < 63` guard
    // leaves the last token without a break, so the expected result matches `tokens.join(crlf)`.
    QString everyEighth;
    for (int i = 0; i < 64; ++i)
        everyEighth += tokens[i] + (i % 8 == 7 && i < 63 ? crlf : QString());

    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    // At width 2, TextWrap cuts runs into two-character pieces. Blanks, tabs and existing CR LF
    // act as break points and are dropped. A blank also ends a short piece, so "7 12" gives "7"
    // and "12". A leading blank yields an empty first line. A run of blanks collapses to one
    // break. An empty line between breaks survives, and a trailing CR LF is kept.
    const std::vector<Case> cases{
        {"128 characters", joined, tokens.join(crlf)},
        {"single blanks", tokens.join(u' '), tokens.join(crlf)},
        {"tabs", tokens.join(u'\t'), tokens.join(crlf)},
        {"CR LF after every eighth token", everyEighth, tokens.join(crlf)},
        {"ends with CR LF", "0102" + crlf, "01" + crlf + "02" + crlf},
        {"one character and a blank", "7 12", "7" + crlf + "12"},
        {"leading blank", " 0102", crlf + "01" + crlf + "02"},
        {"blanks only", "     ", crlf},
        {"empty", "", ""},
        {"empty paragraph", "01" + crlf + crlf + "02", "01" + crlf + crlf + "02"},
        {"blank before a short last piece", "01 0", "01" + crlf + "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextWrap(c.text, 2), c.expected) << c.name;

    // NUL counts as a blank for trimming, along with blank and tab, at either end.
    EXPECT_EQ(TrimTrailingBlanks(QString::fromUtf16(u"a \t\0", 4)), "a");
    // Only the leading side is trimmed, so the trailing blank after "a" stays.
    EXPECT_EQ(TrimLeadingBlanks(QString::fromUtf16(u"\0\t a ", 5)), "a ");
    EXPECT_EQ(TrimLeadingBlanks(" \t "), "");
}

TEST(DrawTextTest, WrapOfALongTextStaysLinear)
{
    // A text at the download limit wraps in one pass.
    const QString text(64 * 1024, u'7');
    const QString out = TextWrap(text, 2);
    // 65536 characters give 32768 pieces of 2, joined by 32767 two-character CR LF: 65536 + 65534
    // = 131070.
    EXPECT_EQ(out.size(), 32 * 1024 * 2 + (32 * 1024 - 1) * 2);
}

TEST(DrawTextTest, ReadsLinesByNumber)
{
    const QString text = "01" + crlf + crlf + "03";
    // Line numbers start at 1, so 0 gives no line.
    EXPECT_EQ(tbGetLine(text, 0), std::nullopt);
    EXPECT_EQ(tbGetLine(text, 1), "01");
    // An empty line between two breaks is returned as an empty string, not as a missing line.
    EXPECT_EQ(tbGetLine(text, 2), "");
    EXPECT_EQ(tbGetLine(text, 3), "03");
    EXPECT_EQ(tbGetLine(text, 4), std::nullopt);
    // An empty text still has one line, which is empty. A second line does not exist.
    EXPECT_EQ(tbGetLine(QString(), 1), "");
    EXPECT_EQ(tbGetLine(QString(), 2), std::nullopt);
    // A longer line is cut to 256 characters.
    EXPECT_EQ(tbGetLine(QString(300, u'x'), 1)->size(), 256);
}

TEST(DrawTextTest, ParsesTheFields)
{
    const LatestDraw d = ParseDrawText(wrapped(goodTokens()));
    // The leading zero of "03" is dropped for display, giving "3".
    EXPECT_EQ(QStringList(d.numbers.begin(), d.numbers.end()),
              QStringList({"3", "11", "17", "28", "39", "45"}));
    EXPECT_EQ(d.extraNumber, "7");
    // A Superzahl of "00" reads as "0".
    EXPECT_EQ(d.superNumber, "0");
    // Each one-digit token of Spiel 77 and Super 6 shows as its digit, so the joined digits can be
    // compared as one string.
    EXPECT_EQ(QStringList(d.spiel77.begin(), d.spiel77.end()).join(""), "0491732");
    EXPECT_EQ(QStringList(d.super6.begin(), d.super6.end()).join(""), "581306");
    EXPECT_EQ(d.day, "05");
    EXPECT_EQ(d.month, "03");
    EXPECT_EQ(d.year, "09");
    // The status token "00" is read as 0.
    EXPECT_EQ(d.status, 0);
    // All 64 lines are counted.
    EXPECT_EQ(d.lines, 64);
    EXPECT_TRUE(d.offersTransfer());
}

TEST(DrawTextTest, ParseTable)
{
    struct Case {
        const char *name;
        QString text;
        std::function<void(const LatestDraw &)> check;
    };
    auto withToken = [](int line, const QString &token) {
        QStringList t = goodTokens();
        t[line - 1] = token;
        return wrapped(t);
    };
    const std::vector<Case> cases{
        {"status 02", withToken(64, "02"), [](const LatestDraw &d) { EXPECT_EQ(d.status, 2); }},
        {"status 03", withToken(64, "03"), [](const LatestDraw &d) { EXPECT_EQ(d.status, 3); }},
        {"status 05", withToken(64, "05"), [](const LatestDraw &d) { EXPECT_EQ(d.status, -1); }},
        {"status 3", withToken(64, "3"), [](const LatestDraw &d) { EXPECT_EQ(d.status, -1); }},
        {"number 00 stays", withToken(1, "00"),
         [](const LatestDraw &d) { EXPECT_EQ(d.numbers[0], "00"); }},
        {"Superzahl 00 is 0", withToken(8, "00"),
         [](const LatestDraw &d) { EXPECT_EQ(d.superNumber, "0"); }},
        {"blank zero on line 20", withToken(20, " 0"),
         [](const LatestDraw &d) { EXPECT_EQ(d.super6[4], "0"); }},
        {"zero blank on line 20", withToken(20, "0 "),
         [](const LatestDraw &d) { EXPECT_EQ(d.super6[4], "0"); }},
        {"blank zero on line 19", withToken(19, " 0"),
         [](const LatestDraw &d) { EXPECT_EQ(d.super6[3], " 0"); }},
        {"letters stay", withToken(2, "ab"),
         [](const LatestDraw &d) { EXPECT_EQ(d.numbers[1], "ab"); }},
        {"control characters dropped", withToken(3, QString::fromUtf16(u"\x01" u"4\x1f" u"2", 4)),
         [](const LatestDraw &d) { EXPECT_EQ(d.numbers[2], "42"); }},
        {"control characters only", withToken(1, QStringLiteral("\x07\x08")),
         [](const LatestDraw &d) { EXPECT_FALSE(d.offersTransfer()); }},
        {"24 lines", wrapped(goodTokens().mid(0, 24)),
         [](const LatestDraw &d) {
             // The date is read from the first 24 lines alone.
             EXPECT_EQ(d.year, "09");
             EXPECT_EQ(d.status, -1);
             EXPECT_EQ(d.lines, 24);
         }},
        {"three lines", wrapped(goodTokens().mid(0, 3)),
         [](const LatestDraw &d) {
             EXPECT_EQ(d.numbers[2], "17");
             // Fields whose lines are missing stay empty.
             EXPECT_EQ(d.numbers[3], "");
             EXPECT_FALSE(d.offersTransfer());
         }},
        {"empty text", QString(),
         [](const LatestDraw &d) {
             EXPECT_FALSE(d.offersTransfer());
             EXPECT_EQ(d.status, -1);
         }},
        {"first line empty", crlf + wrapped(goodTokens()),
         [](const LatestDraw &d) {
             EXPECT_FALSE(d.offersTransfer());
             EXPECT_EQ(d.numbers[1], "3");
         }},
        {"lines after 64 change nothing", wrapped(goodTokens() + QStringList{"01", "99"}),
         [](const LatestDraw &d) {
             EXPECT_EQ(d.status, 0);
             // Lines past 64 are neither read nor counted.
             EXPECT_EQ(d.lines, 64);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(ParseDrawText(c.text));
    }
}

TEST(DrawTextTest, FetchedTextToFields)
{
    // The road from the file: tokens with a line break after every eighth.
    QString file;
    const QStringList t = goodTokens("03");
    // Unlike the loop in WrapsAtTwoCharacters, this one also puts CR LF after the last token.
    for (int i = 0; i < 64; ++i)
        file += t[i] + (i % 8 == 7 ? crlf : QString());
    // The fields come out as in the two-character cases above, so this path depends on
    // drawTextWrapWidth cutting the file into its tokens.
    const LatestDraw d = ParseDrawText(TextWrap(file, drawTextWrapWidth));
    EXPECT_EQ(d.numbers[5], "45");
    EXPECT_EQ(d.status, 3);
}

TEST(DrawTextTest, ATextWithoutTheDrawsTwentyFourTokensIsNoUpdate)
{
    struct Case {
        const char *name;
        QString text;
        bool update;
    };
    const QStringList tokens = goodTokens().mid(0, 24);
    // The hand-over is offered only once all 24 draw tokens are present. `left(47)` leaves a
    // one-character 24th line, and a single one-character token among the 24 is enough to withhold
    // it. Prizes and status are not needed. The NUL after the first character shifts every
    // following token.
    const std::vector<Case> cases{
        {"cut after 7", exampleText.left(7), false},
        {"cut after 30", exampleText.left(30), false},
        {"cut after 47", exampleText.left(47), false},
        {"the 24 tokens", exampleText.left(48), true},
        {"whole", exampleText, true},
        {"blanks between tokens", tokens.join(u' '), true},
        {"CR LF between tokens", tokens.join(crlf), true},
        {"a token of one character", (tokens.mid(0, 5) + QStringList{"7"} + tokens.mid(6)).join(crlf), false},
        {"a stray NUL shifts the tokens", exampleText.left(1) + QChar(0) + exampleText.mid(1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseDrawText(TextWrap(c.text, drawTextWrapWidth)).offersTransfer(), c.update);
    }
}

TEST(DrawTextTest, OnlyADrawThatCanBeADrawIsValid)
{
    struct Case {
        const char *name;
        QString text;
        bool valid;
    };
    // Each pair holds a 1-based line and the token to put there.
    auto withTokens = [](std::initializer_list<std::pair<int, const char *>> changes) {
        QStringList t = goodTokens();
        for (const auto &[line, token] : changes)
            t[line - 1] = QString::fromUtf8(token);
        return wrapped(t);
    };
    // Every case is offered, but validDraw is true only for a possible draw. Numbers and the
    // Zusatzzahl must lie from 01 to 49 and be pure digits without blanks. The date must exist in
    // the calendar: 29.02 is valid in year 24 but not in year 25, and month 13, day 00 and a
    // letter in the year are all invalid. Prizes and status play no part.
    const std::vector<Case> cases{
        {"well-formed", wrapped(goodTokens()), true},
        {"only the 24 draw tokens", wrapped(goodTokens().mid(0, 24)), true},
        {"49 and 01", withTokens({{1, "49"}, {7, "01"}}), true},
        {"50 as a number", withTokens({{3, "50"}}), false},
        {"00 as a number", withTokens({{6, "00"}}), false},
        {"Zusatzzahl 50", withTokens({{7, "50"}}), false},
        {"letters", withTokens({{2, "ab"}}), false},
        {"a number with a blank", withTokens({{4, " 7"}}), false},
        {"29 February of a leap year", withTokens({{22, "29"}, {23, "02"}, {24, "24"}}), true},
        {"29 February of another year", withTokens({{22, "29"}, {23, "02"}, {24, "25"}}), false},
        {"month 13", withTokens({{23, "13"}}), false},
        {"day 00", withTokens({{22, "00"}}), false},
        {"year with a letter", withTokens({{24, "2X"}}), false},
        {"a NUL before the first token", QChar(0) + exampleText, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LatestDraw d = ParseDrawText(TextWrap(c.text, drawTextWrapWidth));
        // Each of these is shown with the hand-over; only a valid one goes.
        EXPECT_TRUE(d.offersTransfer());
        EXPECT_EQ(d.validDraw, c.valid);
    }
}

TEST(DrawTextTest, AStrayCharacterAmongTheDigitsOrARepeatedNumberIsNoValidDraw)
{
    // The draw of 10.10.2026: 2 9 13 21 30 44, Zusatzzahl 7, Superzahl 4,
    // Spiel 77 4090173, Super 6 512302; prizes "XX", status "00".
    const QString draw = QStringLiteral("020913213044070404000900010703050102030002101026");
    // 48 draw characters, 78 prize characters and the status make 128 characters, or 64 tokens.
    const QString text = draw + QString(78, u'X') + QStringLiteral("00");
    // One character after the tenth token shifts the rest: the date becomes
    // 21.01.02, a real one.
    auto withStray = [&](QChar stray) { return TextWrap(text.left(20) + stray + text.mid(20), drawTextWrapWidth); };
    // The text is wrapped first, so the exchange works on whole lines and no later token shifts.
    auto withToken = [&](int line, const QString &token) {
        QStringList lines = TextWrap(text, drawTextWrapWidth).split(crlf);
        lines[line - 1] = token;
        return wrapped(lines);
    };

    struct Case {
        const char *name;
        QString wrappedText;
        bool valid;
        QString date;   // as shown
    };
    const std::vector<Case> cases{
        {"the draw", TextWrap(text, drawTextWrapWidth), true, "10.10.26"},
        {"a stray x", withStray(u'x'), false, "21.01.02"},
        {"a stray 0x01", withStray(QChar(0x01)), false, "21.01.02"},
        {"a stray 0x07", withStray(QChar(0x07)), false, "21.01.02"},
        {"a number twice, side by side", withToken(3, "09"), false, "10.10.26"},
        {"the first number again as the sixth", withToken(6, "02"), false, "10.10.26"},
        {"the Zusatzzahl as one of the numbers", withToken(7, "44"), true, "10.10.26"},
        {"Superzahl 10", withToken(8, "10"), false, "10.10.26"},
        {"Superzahl 09", withToken(8, "09"), true, "10.10.26"},
        {"Spiel 77 digit \"1 \"", withToken(9, "1 "), false, "10.10.26"},
        {"Spiel 77 digit \"a0\"", withToken(15, "a0"), false, "10.10.26"},
        {"last Super 6 digit 10", withToken(21, "10"), false, "10.10.26"},
        {"blank zero on line 20", withToken(20, " 0"), false, "10.10.26"},
        {"zero blank on line 20", withToken(20, "0 "), false, "10.10.26"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LatestDraw d = ParseDrawText(c.wrappedText);
        EXPECT_EQ(d.validDraw, c.valid);
        // The date is compared as shown, with its parts joined by dots.
        EXPECT_EQ(QStringList({d.day, d.month, d.year}).join(u'.'), c.date);
    }

    // The valid draw's fields as shown.
    const LatestDraw d = ParseDrawText(TextWrap(text, drawTextWrapWidth));
    // Leading zeros are dropped from the numbers: "02" and "09" show as "2" and "9".
    EXPECT_EQ(QStringList(d.numbers.begin(), d.numbers.end()), QStringList({"2", "9", "13", "21", "30", "44"}));
    EXPECT_EQ(d.extraNumber, "7");
    EXPECT_EQ(d.superNumber, "4");
    EXPECT_EQ(QStringList(d.spiel77.begin(), d.spiel77.end()).join(""), "4090173");
    EXPECT_EQ(QStringList(d.super6.begin(), d.super6.end()).join(""), "512302");
    EXPECT_EQ(d.status, 0);
    EXPECT_TRUE(d.offersTransfer());

    // A shifted text is still shown as its lines read, and offers the
    // hand-over, which refuses it.
    const LatestDraw shifted = ParseDrawText(withStray(u'x'));
    EXPECT_TRUE(shifted.offersTransfer());
    EXPECT_EQ(shifted.spiel77[2], "x0");
    EXPECT_EQ(shifted.spiel77[3], "90");
    EXPECT_EQ(ParseDrawText(withStray(QChar(0x01))).spiel77[2], "0");
}
