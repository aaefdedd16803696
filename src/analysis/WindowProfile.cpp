#include "analysis/WindowProfile.h"

#include <array>

namespace zq {
namespace {

constexpr const char *kSam55 = "Samstagslotto ab 1955";
constexpr const char *kYear = " Samstagslotto Jahresanalyse";
constexpr const char *kMit = "Mittwochslotto  ";

constexpr const char *kBoardStd = " Anzahl der Datensätze in Datenbank  - Anzeigetafel : ";
constexpr const char *kContStd = " Anzahl der Datensätze in Datenbank  - Sammelcontainer : ";
constexpr const char *kHist55 = " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 1955 : ";

constexpr const char *kCount1 = " Datensätze ?";
constexpr const char *kCount2 = "Datensätze ?";
constexpr const char *kCountAuto = "Wieviel Datensätze ?";

constexpr const char *kSmall = "Fenster verkleinern";
constexpr const char *kSmallB = "Fenster verkleinern ";
constexpr const char *kBig = "Fenster vergrößern";
constexpr const char *kBigFilter = "Fenster vergößern";

constexpr TwipsSize kClient6{13080, 9030};
constexpr TwipsSize kClient20{13815, 9030};
constexpr TwipsSize kClientAuto{15240, 11010};
constexpr DefaultSize kNone{0, 0, 0};

using G = WindowGroup;
using S = Game;

// clang-format off
constexpr std::array<WindowProfile, 14> kProfiles = {{
    {"frmSsa6a4912", 7, kSam55, " Generator - 6 ", 77, "Kombinationszahlen-Generator , Sam 6 / 1955", 0,
     S::Saturday, false, G::Six, 6, "LottoSam1955_2.dat", "Samsam6a495555.dat", "Samsam6a4955.dat",
     "Bitte warten.. Samstagslotto  wird durchsucht", 9615, kClient6, kNone, {4700, 15200, 6000},
     kColourSam1955, 0xFFC0C0, kCount1, kHist55, kBoardStd, kContStd, kSmall, kBig},
    {"frmAnAnF33", 5, kSam55, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Sam 12 / 1955", 19,
     S::Saturday, false, G::Twelve, 12, "LottoSam1955_2.dat", "LottoSam200415.dat", "LottoSam20007567.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9855, kClient6, kNone, {4700, 15200, 6000},
     kColourSam1955, 0xFF8080, kCount1, kHist55, kBoardStd, kContStd, kSmall, kBig},
    {"frmAnFsa", 4, kSam55, "Generator -  20 ", 86, "Kombinationszahlen-Generator , Sam 20 / 1955", 0,
     S::Saturday, false, G::Twenty, 20, "LottoSam1955_2.dat", "SamNNo6a5.dat", "SamNoNo6aus4.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 9975, kClient20, kNone, {4950, 15200, 6000},
     kColourSam1955, 0xFF8080, kCount2, kHist55, kBoardStd, kContStd, kSmallB, kBig},
    {"frmmMMAM", 19, kSam55, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Saturday, false, G::Filter, 49, "LottoSam1955_2.dat", "SamNo6aus52525.dat", "SamNo6aus55252MM.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 5655, kClient20, kNone, {5550, 15200, 80},
     kColourSam1955, 0xFF8080, kCount1, kHist55, kBoardStd, kContStd, kSmall, kBigFilter},
    {"frmAnmtAu5", 18, kSam55, "Faulpelzseite", 3, "", 0,
     S::Saturday, false, G::Auto, 20, "LottoSam1955_2.dat", "SamNo6aus492.dat", "SamNoNo6aus4.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 0, kClientAuto, kNone, kNone,
     kColourSam1955, 0xE0E0E0, kCountAuto, kHist55,
     " Anzahl der Datensätze in Datenbank  - Anzeigetafel  : ", kContStd, kSmall, kBig},
    {"frmAn6a49", 0, kYear, " Generator - 6 ", 85, "Kombinationszahlen-Generator , Sam 6  / 2000", 0,
     S::Saturday, true, G::Six, 6, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus4911.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9615, kClient6, kNone, {4700, 15200, 6000},
     kColourYear, 0xFF8080, kCount2, " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     kBoardStd, kContStd, kSmall, kBig},
    {"frmAn5F3", 1, kYear, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Sam 12 / 2000", 0,
     S::Saturday, true, G::Twelve, 12, "LottoSam2000.dat", "LottoSam200145.dat", "LottoSam200576.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9855, kClient6, kNone, {5000, 15200, 6000},
     kColourYear, 0xFF8080, kCount1, " Anzahl der Datensätze in Datenbank  -Jahresananlyse: ",
     kBoardStd, kContStd, kSmall, kBig},
    {"frmAnF", 2, kYear, "Generator -  20 ", 85, "Kombinationszahlen-Generator , Sam 20 / 2000", 0,
     S::Saturday, true, G::Twenty, 20, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus493.dat",
     "Bitte warten.. Samstagslotto wird durchsucht", 9975, {0, 0}, {3870, 15200, 3950}, {4950, 15200, 6000},
     kColourYear, 0xFF8080, kCount1, " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 2000: ",
     kBoardStd, kContStd, kSmall, kBig},
    {"frmmamam", 20, kYear, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Saturday, true, G::Filter, 49, "LottoSam2000.dat", "Sam6a6226565a.dat", "Sam6a622656.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 5775, {15240, 10155}, kNone, {5550, 15200, 80},
     kColourYear, 0xFF8080, kCount1, " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     kBoardStd, kContStd, kSmall, kBigFilter},
    {"frmAnMI6a492", 8, kMit, " Generator - 6 ", 76, "Kombinationszahlen-Generator, Mit 6", 0,
     S::Wednesday, false, G::Six, 6, "LottoMit1999.dat", "LottoMi6a492222.dat", "LottoMi6a4922.dat",
     "Bitte warten... Mittwochslotto  wird durchsucht", 9615, kClient6, kNone, {4700, 15200, 6000},
     kColourMit, 0xFF8080, kCount2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto  : ",
     kBoardStd, kContStd, kSmall, kBig},
    {"frmAAnA41", 9, kMit, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Mit 12", 0,
     S::Wednesday, false, G::Twelve, 12, "LottoMit1999.dat", "LotttoMit1909.dat", "LottoMitt19909.dat",
     "Bitte warten... Mittwochslotto  wird durchsucht", 9855, kClient6, kNone, {4700, 15200, 6000},
     kColourMit, 0xFF8080, kCount2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto - : ",
     " Anzahl der Datensätze in Datenbank  - Anzeigeteafel -: ",
     " Anzahl der Datensätze in Datenbank  - Sammelcontainer - : ", kSmallB, kBig},
    {"frmAnFfFa", 10, kMit, "Generator -  20 ", 85, "Kombinationszahlen-Generator , Mit 20", 0,
     S::Wednesday, false, G::Twenty, 20, "LottoMit1999.dat", "Lottomititi6a9449.dat", "Lottomitit6a4949.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 9975, kClient20, kNone, {4950, 15200, 6000},
     kColourMit, 0xFF8080, kCount2, " Anzahl der Datensätze in Dantenbank , Mittwochslotto : ",
     kBoardStd, kContStd, kSmallB, kBig},
    {"frmaamma", 21, kMit, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Wednesday, false, G::Filter, 49, "LottoMit1999.dat", "Lotmimimt.dat", "Lotmimi.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 5775, kClient20, kNone, {5550, 15200, 80},
     kColourMit, 0xFF8080, kCount2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     kBoardStd, kContStd, kSmall, kBigFilter},
    {"frmAnmFAut4", 14, kMit, "Faulpelzseite", 3, "", 0,
     S::Wednesday, false, G::Auto, 20, "LottoMit1999.dat", "SamNo6aus492.dat", "Lottomitit6a4949.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 0, kClientAuto, kNone, kNone,
     kColourMit, 0xC0C0C0, kCountAuto, " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     kBoardStd, kContStd, kSmall, kBig},
}};
// clang-format on

} // namespace

QString WindowProfile::caption() const
{
    return QStringLiteral("Zahlenquirl") + QString(captionBlanks, QLatin1Char(' '))
           + QString::fromUtf8(captionRest) + QString(captionTrailingBlanks, QLatin1Char(' '));
}

bool WindowProfile::is(const char *formName) const
{
    return QLatin1String(form) == QLatin1String(formName);
}

QString WindowProfile::recordHeader() const
{
    return isFilter() ? QStringLiteral("Zahlenanzahl") : QStringLiteral("Gewinntreffer");
}

std::span<const WindowProfile> windowProfiles() { return kProfiles; }

const WindowProfile *profileByForm(const QString &form)
{
    for (const WindowProfile &p : kProfiles)
        if (form == QLatin1String(p.form))
            return &p;
    return nullptr;
}

const WindowProfile *profileByMenuIndex(int index)
{
    for (const WindowProfile &p : kProfiles)
        if (p.menuIndex == index)
            return &p;
    return nullptr;
}

} // namespace zq
