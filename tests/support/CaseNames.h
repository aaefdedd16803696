#pragma once
// Names of the cases of parameterised tests. A case is named as GoogleTest
// prints its parameter: the parameter type's PrintTo prints the case's name,
// letters, digits and underscores only, so that the test's name and
// GoogleTest's "GetParam() = ..." show the same name, the same in every build.

#include "QtPrinters.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zq::test {

struct PrintedName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        return ::testing::PrintToString(info.param);
    }
};

// The name generator of every INSTANTIATE_TEST_SUITE_P.
inline constexpr PrintedName printedName;

// A short text as a name: ASCII letters and digits stay, umlauts and "ß" are
// written as in German ("ue", "ss"), every other character becomes a word
// ("Blank", "Comma") or its code ("U20AC"); the parts are joined by
// underscores ("7  " is "7_Blank_Blank"). An empty text is "Empty".
inline std::string spelledText(const QString &text)
{
    if (text.isEmpty())
        return "Empty";
    std::string out;
    bool lastWasWord = false;
    const auto add = [&](const std::string &part, bool word) {
        if (!out.empty() && !(word && lastWasWord))
            out += '_';
        out += part;
        lastWasWord = word;
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) {
            add(std::string(1, char(u)), true);
            continue;
        }
        switch (u) {
        case u'ä': add("ae", true); break;
        case u'ö': add("oe", true); break;
        case u'ü': add("ue", true); break;
        case u'Ä': add("Ae", true); break;
        case u'Ö': add("Oe", true); break;
        case u'Ü': add("Ue", true); break;
        case u'ß': add("ss", true); break;
        case u' ': add("Blank", false); break;
        case u',': add("Comma", false); break;
        case u'.': add("Point", false); break;
        case u';': add("Semicolon", false); break;
        case u'-': add("Minus", false); break;
        case u'+': add("Plus", false); break;
        case u'\b': add("Backspace", false); break;
        case u'\t': add("Tab", false); break;
        case u'\r': add("Cr", false); break;
        case u'\n': add("Lf", false); break;
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "U%04X", unsigned(u));
            add(code, false);
        }
        }
    }
    return out;
}

inline std::string spelledText(const char *utf8) { return spelledText(QString::fromUtf8(utf8)); }

} // namespace zq::test
