/*
 * Derives header captions, column widths and record cell access from the layout's counts. A filter
 * window's six statistics columns and a number window's five go through the same code.
 */
#include "analysis/RecordLayout.h"

#include "store/GridModel.h"

namespace zq {

QString RecordLayout::firstHeader() const
{
    return hasTestCount() ? QStringLiteral("Zahlenanzahl") : QStringLiteral("Gewinntreffer");
}

QStringList RecordLayout::headerRow() const
{
    QStringList h;
    if (hasTestCount())
        h << QStringLiteral("Zahlenanzahl");
    h << QStringLiteral("Gewinntreffer") << QStringLiteral("6 er") << QStringLiteral("5 er")
      << QStringLiteral("4 er") << QStringLiteral("3 er");
    for (int k = 1; k <= numberCount; ++k)
        h << QStringLiteral("Z-%1").arg(k);
    return h;
}

int RecordLayout::columnWidth(int c) const
{
    if (c < statCount)
        return statWidths[size_t(c)];
    // For example, with firstNumber 5, columns 5..13 get 340 twips and the rest of the number area
    // gets 440, or 500 for the listed filter columns.
    if (c >= firstNumber && c < firstNumber + numberArea) {
        if (c <= 13)
            return 340;
        // The filter windows' test set widens a few columns.
        const bool wide = hasTestCount() && (c == 25 || c == 35 || c == 45 || c == 51 || c == 53 || c == 54);
        return wide ? 500 : 440;
    }
    // Columns outside the statistics, the number area and the mark get 0, which keeps the grid's
    // own width.
    return c == markColumn ? markWidth : 0;
}

Record RecordLayout::read(const GridModel &g, int r) const
{
    Record rec;
    for (int c = 0; c < statCount; ++c)
        rec.stats << g.text(r, c);
    for (int k = 1; k <= numberCount; ++k)
        rec.numbers << g.text(r, numberColumn(k));
    rec.mark = g.text(r, markColumn);
    return rec;
}

void RecordLayout::write(GridModel &g, int r, const Record &rec) const
{
    // Each loop stops at the shorter of the layout and the record, so a short record leaves the
    // remaining cells unchanged.
    for (int c = 0; c < statCount && c < rec.stats.size(); ++c)
        g.setText(r, c, rec.stats[c]);
    for (int k = 1; k <= numberCount && k <= rec.numbers.size(); ++k)
        g.setText(r, numberColumn(k), rec.numbers[k - 1]);
    if (!rec.mark.isEmpty())
        g.setText(r, markColumn, rec.mark);
}

} // namespace zq
