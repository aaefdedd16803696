// Makes the three shipped draw-history files from the public draw archive.
//
//   make_history <Lottonumbers_complete.json> <output folder>
//
// Writes, newest draw first, 8 columns each:
//   LottoSam1955_2.dat  every draw not held on a Wednesday (the weekly main draw:
//                       Sunday until 1965, Saturday since, and the holiday draws)
//   LottoSam2000.dat    the Saturday draws from 01.01.2000
//   LottoMit1999.dat    the Wednesday draws

#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One accepted draw. dateText keeps the archive's exact spelling for the output.
struct Draw {
    QDate date;
    QString dateText;
    std::array<int, 6> numbers{};
};

// A draw: a date "DD.MM.YYYY" that exists, and six distinct whole numbers 1..49.
bool parseDraw(const QJsonValue &entry, Draw &out, QString &why)
{
    // A non-object entry or a missing key gives empty values, which then fail the date check
    // below.
    const QJsonObject o = entry.toObject();
    const QString dateText = o.value(QStringLiteral("date")).toString();
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    // The date must survive a round trip: the text has to equal the parsed date printed in the
    // same format. So only exact dd.MM.yyyy spellings of real dates pass.
    if (!date.isValid() || date.toString(QStringLiteral("dd.MM.yyyy")) != dateText) {
        why = QStringLiteral("bad date \"%1\"").arg(dateText);
        return false;
    }
    const QJsonArray nums = o.value(QStringLiteral("Lottozahl")).toArray();
    if (nums.size() != 6) {
        why = QStringLiteral("%1 numbers").arg(nums.size());
        return false;
    }
    // Indexed by the number itself, 1..49, so slot 0 stays unused.
    std::array<bool, 50> seen{};
    for (int i = 0; i < 6; ++i) {
        const QJsonValue v = nums.at(i);
        // A value that is not a number becomes -1 and fails. The negated range test also rejects
        // NaN.
        const double d = v.toDouble(-1);
        // Range first: converting a value beyond int is undefined.
        if (!v.isDouble() || !(d >= 1 && d <= 49) || d != std::floor(d)) {
            why = QStringLiteral("number out of range");
            return false;
        }
        const int n = int(d);
        if (seen[size_t(n)]) {
            why = QStringLiteral("number %1 twice").arg(n);
            return false;
        }
        seen[size_t(n)] = true;
        // On failure out may already hold some numbers, but the caller drops it.
        out.numbers[size_t(i)] = n;
    }
    out.date = date;
    out.dateText = dateText;
    return true;
}

bool writeHistory(const QString &path, const std::vector<const Draw *> &draws,
                  const QString &lastHeader)
{
    // One header row plus one row per draw, in 8 columns: the date, six numbers and a last column
    // that only the header fills.
    zq::GridModel grid(int(draws.size()) + 1, 8);
    grid.setText(0, 0, QStringLiteral("  Ziehung"));
    for (int c = 1; c <= 6; ++c)
        grid.setText(0, c, QStringLiteral("Z-%1").arg(c));
    grid.setText(0, 7, lastHeader);
    int r = 1;
    for (const Draw *d : draws) {
        grid.setText(r, 0, d->dateText);
        for (int c = 0; c < 6; ++c)
            grid.setText(r, c + 1, QString::number(d->numbers[size_t(c)]));
        ++r;
    }
    // A set error result means the save failed. It is reported, and the false return makes main
    // skip the later files.
    if (const auto err = zq::FlexGrid_Save(path, grid)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(err->text));
        return false;
    }
    // draws is ordered newest first, so front is the newest draw and back the oldest.
    std::printf("%-20s %5zu draws, newest %s, oldest %s\n",
                qPrintable(QFileInfo(path).fileName()), draws.size(),
                draws.empty() ? "-" : qPrintable(draws.front()->dateText),
                draws.empty() ? "-" : qPrintable(draws.back()->dateText));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Exits with 2 for usage or folder errors and 1 for read, parse or write failures.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Lottonumbers_complete.json> <output folder>\n", argv[0]);
        return 2;
    }
    const QString jsonPath = QString::fromLocal8Bit(argv[1]);
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    if (!outDir.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[2]);
        return 2;
    }

    QFile in(jsonPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &perr);
    if (doc.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(perr.errorString()));
        return 1;
    }
    // A document without a "data" array yields no entries, and the files are written with their
    // header row only.
    const QJsonArray entries = doc.object().value(QStringLiteral("data")).toArray();

    std::vector<Draw> draws;
    draws.reserve(size_t(entries.size()));
    int skipped = 0;
    // Bad entries are counted and reported to stderr by index, but they do not stop the run.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Draw d;
        QString why;
        if (parseDraw(entries.at(i), d, why)) {
            draws.push_back(d);
        } else {
            ++skipped;
            std::fprintf(stderr, "skipped entry %lld: %s\n", (long long)i, qPrintable(why));
        }
    }
    // Newest first, whatever order the archive has.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw &a, const Draw &b) { return a.date > b.date; });

    const QDate since2000(2000, 1, 1);
    // These vectors hold pointers into draws, which is not changed after this point. Wednesday
    // draws go to one list and all other draws to the main list. Saturdays on or after since2000
    // also go to the third list. The stable sort above keeps archive order among draws of the same
    // date.
    std::vector<const Draw *> main1955, sat2000, wed;
    for (const Draw &d : draws) {
        const int dow = d.date.dayOfWeek();
        if (dow == Qt::Wednesday) {
            wed.push_back(&d);
        } else {
            main1955.push_back(&d);
            if (dow == Qt::Saturday && d.date >= since2000)
                sat2000.push_back(&d);
        }
    }

    std::printf("%lld entries, %zu draws, %d skipped\n", (long long)entries.size(), draws.size(),
                skipped);
    // && stops at the first failed write, so later files are not written. Only the Wednesday file
    // gets a "Treffer" header.
    const bool ok = writeHistory(outDir.filePath(QStringLiteral("LottoSam1955_2.dat")), main1955, {})
                    && writeHistory(outDir.filePath(QStringLiteral("LottoSam2000.dat")), sat2000, {})
                    && writeHistory(outDir.filePath(QStringLiteral("LottoMit1999.dat")), wed,
                                    QStringLiteral("Treffer"));
    return ok ? 0 : 1;
}
