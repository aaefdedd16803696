#include "analysis/records/RecordOperations.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Colours.h"
#include "analysis/Host.h"
#include "analysis/Operations.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/filter/FilterRecords.h"
#include "analysis/records/BoardRecords.h"
#include "analysis/records/ContainerRecords.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "analysis/sort/BucketSort.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>
#include <array>

namespace zq {
namespace {

// The 20-number windows write the container twice; a failure is reported
// by the second write only, so the user sees it once.
void saveContainer(AnalysisWindow &w)
{
    if (w.profile().group == WindowGroup::Twenty)
        (void)FlexGrid_Save(w.dataPath(w.profile().containerFile), w.container);
    SaveContainerGrid(w);
}

void addGeneratorRecord(AnalysisWindow &w)
{
    if (!SelectedRecordGuard(w, w.board))
        return;
    w.host().setHourglass(true);
    for (auto &f : w.recordStatCopies)
        f->setText(QString());
    for (Field *f : {&w.counters.six, &w.counters.five, &w.counters.four, &w.counters.three, &w.drawCounter})
        f->setText(QString());

    const GridModel &b = w.board;
    const int r = b.row();
    std::array<QString, 5> stats;
    for (int c = 0; c < 5; ++c)
        stats[size_t(c)] = b.text(r, c);
    const int n = int(w.numberGroup.size());
    for (int k = 1; k <= n; ++k)
        w.numberGroup[size_t(k - 1)]->setText(b.text(r, 4 + k));

    GridModel &g = w.container;
    MSFlexGrid_InsertRow(g, 1, 1);
    noteContainerRowInserted(w);
    paintUnmarkedRecord(w.profile(), g, 1);
    for (int c = 0; c < 5; ++c)
        g.setText(1, c, stats[size_t(c)]);
    for (int k = 1; k <= n; ++k)
        g.setText(1, 4 + k, w.numberGroup[size_t(k - 1)]->text());

    countContainerRecordsWarning(w);
    saveContainer(w);
}

void addAutomaticRecord(AnalysisWindow &w)
{
    if (!TakeBoardRowToInputs(w))
        return;
    GridModel &g = w.container;
    MSFlexGrid_InsertRow(g, 1, 1);
    noteContainerRowInserted(w);
    const Field *stats[] = {&w.counters.total, &w.counters.six, &w.counters.five, &w.counters.four,
                            &w.counters.three};
    for (int c = 0; c < 5; ++c) {
        g.setFormat(1, c, recordStatFormat(c, true));
        g.setText(1, c, stats[c]->text());
    }
    for (size_t k = 0; k < w.numberGroup.size(); ++k)
        g.setText(1, 5 + int(k), w.numberGroup[k]->text());
    g.setRow(1);
    g.setCol(4 + int(w.numberGroup.size()));
    SaveContainerGrid(w);
}

// Guard, hourglass where the window shows one, and the current record.
int guardedContainerRow(AnalysisWindow &w)
{
    if (!SelectedRecordGuard(w, w.container))
        return -1;
    if (w.profile().traits.hourglass.markRecord)
        w.host().setHourglass(true);
    return w.container.row();
}

// The container record that "merken" and its undo act on, or -1: the
// automatic-run windows mark nothing.
int markableContainerRow(AnalysisWindow &w)
{
    return w.profile().isAuto() ? -1 : guardedContainerRow(w);
}

// The statistics cells of a record: "Gewinntreffer" .. "3 er", in the filter
// windows with "Zahlenanzahl" before them.
int statCells(const WindowProfile &p) { return p.isFilter() ? 6 : 5; }

// Back colour of statistics cell c of an unmarked record: the filter
// windows keep their first two cells in the window's tint.
std::int32_t unmarkedStatBack(const WindowProfile &p, int c)
{
    return p.isFilter() && c <= 1 ? std::int32_t(p.buttonColour) : bgr::lightYellow;
}

} // namespace

QString containerWarningText(const QString &count)
{
    return QStringLiteral("Es befinden sich über  ") + count
           + QStringLiteral("   Datensätze im Sammelcontainer , bitte entfernen Sie unnötige Datensätze. ")
           + QStringLiteral("Es kann nur eine Handvoll guter Kombinationszahlen geben.Diese Meldung erscheint "
                            "solange die Datensatzanzahl über 5000 Datensätze liegt .");
}

void countContainerRecordsWarning(AnalysisWindow &w)
{
    countRecordsWithWarning(w, w.container, containerWarningText);
}

bool TakeBoardRowToInputs(AnalysisWindow &w)
{
    if (!SelectedRecordGuard(w, w.board))
        return false;
    GridModel &b = w.board;
    const int r = b.row();
    std::vector<Field *> targets{&w.counters.total, &w.counters.six, &w.counters.five, &w.counters.four,
                                 &w.counters.three};
    for (auto &label : w.recordLabels)
        targets.push_back(label.get());
    b.setCol(0);
    for (Field *f : targets) {
        f->setText(b.text(r, b.col()));
        if (b.col() < b.cols() - 1)
            b.setCol(b.col() + 1);
    }
    MarkDuplicateInputs(w);
    CountLabelMatches(w);
    CopyLabelsToInputs(w);
    ClearBucketsAndPlace(w);
    SortGroup(w);
    return true;
}

void AddBoardRowToContainer(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isFilter())
        AddFilterBoardRowToContainer(w);
    else if (p.isAuto())
        addAutomaticRecord(w);
    else
        addGeneratorRecord(w);
}

void MarkContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    const int r = markableContainerRow(w);
    if (r < 0)
        return;
    GridModel &g = w.container;
    paintMarkedRecord(p, g, r);
    g.setText(r, p.markColumn(), QStringLiteral("X"));
    SaveContainerGrid(w);
}

void UnmarkContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    const int r = markableContainerRow(w);
    if (r < 0)
        return;
    GridModel &g = w.container;
    for (int c = 0; c < statCells(p); ++c) {
        g.setBack(r, c, unmarkedStatBack(p, c));
        g.setFore(r, c, bgr::black);
    }
    g.setText(r, p.markColumn(), QString());
    g.setBack(r, p.markColumn(), bgr::lightYellow);
    SaveContainerGrid(w);
}

void bindRecordOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    w.toContainerButton.setTooltip(QString::fromUtf8(p.traits.toContainerTooltip));
    w.toContainerButton.setAction([&w] { AddBoardRowToContainer(w); });
    if (p.isAuto())
        return;
    w.markButton.setTooltip(QStringLiteral("Ergebnisse der ausgewählten Datensätze werden blau markiert."));
    w.unmarkButton.setTooltip(QStringLiteral("Blaue Markierung wird entfernt."));
    w.markButton.setAction([&w] { MarkContainerRecord(w); });
    w.unmarkButton.setAction([&w] { UnmarkContainerRecord(w); });
}

} // namespace zq
