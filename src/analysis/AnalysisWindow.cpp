/*
 * Builds the state of one analysis window: history, board and container grids, and field rows
 * sized by the profile's slot count, with captions, tooltips and the set of run-locked fields
 * taken from the group's text tables. An optional registry links the window to peers for as long
 * as it lives. Long operations run inside RunScope objects, and nested scopes share the counters
 * busy_, lockDepth_ and held_. Controls are therefore locked once and unlocked by the last locking
 * scope, the hourglass is switched on and off without repeats, and idle is emitted when the
 * outermost scope ends. During a run, yieldWhenDue lets the host process events at most once per
 * host interval and reports whether to stop.
 */
#include "analysis/AnalysisWindow.h"

#include "kernel/Host.h"
#include "store/HistoryLayout.h"
#include "analysis/WindowTexts.h"
#include "analysis/ContainerRegistry.h"

#include <QDir>

#include <exception>

namespace zq {

// Every grid starts with a single row. The benchmarks count records as rows()-1 for history and
// board.
AnalysisWindow::AnalysisWindow(const WindowProfile &profile, Host &host, QString folder,
                               ContainerRegistry *registry)
    : history(1, HistoryLayout::columnCount), board(1, 7), container(1, 26), profile_(profile), host_(host),
      folder_(std::move(folder)), registry_(registry)
{
    // Fills the list with "1 Sekunden" through "20 Sekunden" and shows the first entry.
    for (int i = 1; i <= 20; ++i)
        entry.secondsItems << QStringLiteral("%1 Sekunden").arg(i);
    entry.seconds.setText(entry.secondsItems.first());
    buildControls();
    if (registry_)
        registry_->add(*this, dataPath(profile_.containerFile));
}

AnalysisWindow::~AnalysisWindow()
{
    // Releases an hourglass that is still on, so the host's hold and release calls stay paired.
    setHourglass(false);
    if (registry_)
        registry_->remove(*this);
}

std::vector<AnalysisWindow *> AnalysisWindow::containerPeers() const
{
    // A window without a registry has no peers.
    return registry_ ? registry_->peers(*this) : std::vector<AnalysisWindow *>{};
}

QString AnalysisWindow::dataPath(const char *fileName) const
{
    return QDir(folder_).filePath(QString::fromUtf8(fileName));
}

namespace {

// Makes n separately allocated fields. An n of 0 gives an empty row.
FieldRow makeRow(int n)
{
    FieldRow row;
    row.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        row.push_back(std::make_unique<Field>());
    return row;
}

// The fields a row of the text tables names: one control, one of a row of
// them (index), or each of that row (index -1).
std::vector<Field *> fieldsNamed(AnalysisWindow &w, WindowControl control, int index)
{
    // An index of -1 takes every field of the row. An index past the row's end takes none, as does
    // any index on a row that was never built.
    const auto ofRow = [index](FieldRow &row) {
        std::vector<Field *> out;
        for (size_t i = 0; i < row.size(); ++i)
            if (index < 0 || size_t(index) == i)
                out.push_back(row[i].get());
        return out;
    };
    using C = WindowControl;
    switch (control) {
    case C::Slot: return ofRow(w.entry.numberGroup);
    case C::ParkButton: return ofRow(w.entry.parkButtons);
    case C::RestoreButton: return ofRow(w.entry.restoreButtons);
    case C::PlusButton: return ofRow(w.entry.plusButtons);
    case C::MinusButton: return ofRow(w.entry.minusButtons);
    case C::GoButton: return ofRow(w.goRows.buttons);
    case C::StatCopy: return ofRow(w.records.statCopies);
    case C::RunButton: return ofRow(w.autoRun.runButtons);
    case C::HelpPicture: return {&w.frame.helpPicture};
    case C::CloseButton: return {&w.frame.closeButton};
    case C::QuitButton: return {&w.frame.quitButton};
    case C::SmallQuitButton: return {&w.frame.quitButtonSmall};
    case C::MaximiseButton: return {&w.frame.maximiseButton};
    case C::RestoreSizeButton: return {&w.frame.restoreSizeButton};
    case C::MenuButton: return {&w.frame.menuButton};
    case C::ClearButton: return {&w.entry.clearButton};
    case C::SlideButton: return {&w.entry.slideButton};
    case C::RandomButton: return {&w.entry.randomButton};
    case C::CheckButton: return {&w.check.checkButton};
    case C::CheckDrawButton: return {&w.check.checkDrawButton};
    case C::RemoveMarksButton: return {&w.check.removeMarksButton};
    case C::CountButton: return {&w.records.countButton};
    case C::RecheckBoardButton: return {&w.records.recheckBoardButton};
    case C::ClearBoardButton: return {&w.records.clearBoardButton};
    case C::ToContainerButton: return {&w.records.toContainerButton};
    case C::RecheckContainerButton: return {&w.records.recheckContainerButton};
    case C::MarkButton: return {&w.records.markButton};
    case C::UnmarkButton: return {&w.records.unmarkButton};
    case C::DeleteButton: return {&w.records.deleteButton};
    case C::CheckAllButton: return {&w.goRows.checkAllButton};
    case C::RowTitle: return {&w.goRows.rowTitle};
    case C::RemainingChecksTitle: return {&w.goRows.remainingChecksTitle};
    case C::RemainingCombinationsTitle: return {&w.goRows.remainingCombinationsTitle};
    case C::TestCount: return {&w.filter.testCount};
    case C::ParkAllButton: return {&w.filter.parkAllButton};
    case C::FillAllButton: return {&w.filter.fillAllButton};
    case C::SweepAddButton: return {&w.filter.sweepAddButton};
    case C::SweepParkButton: return {&w.filter.sweepParkButton};
    case C::NewHistoryButton: return {&w.filter.newHistoryButton};
    case C::NewContainerButton: return {&w.filter.newContainerButton};
    case C::CoveringOn: return {&w.filter.coveringOn};
    case C::CoveringOff: return {&w.filter.coveringOff};
    case C::OpenContainerButton: return {&w.autoRun.openContainerButton};
    case C::CloseContainerButton: return {&w.autoRun.closeContainerButton};
    case C::HistoryTitle: return {&w.autoRun.historyTitle};
    }
    // A control outside the switch yields no fields, so its text row has no effect.
    return {};
}

} // namespace

void AnalysisWindow::buildControls()
{
    const WindowProfile &p = profile_;
    const int n = p.slotCount;
    const bool filterWindow = p.isFilter();
    const bool autoWindow = p.isAuto();
    // A window that is neither filter nor auto counts as a generator, which is the only kind that
    // gets plus, minus and go rows.
    const bool generator = !filterWindow && !autoWindow;

    entry.numberGroup = makeRow(n);
    entry.recordLabels = makeRow(n);
    check.draw.hitFlags = makeRow(n);
    for (auto &s : entry.numberGroup) {
        if (generator)
            s->setBack(0xFFFFFF);
        // Auto windows disable the slots, and they get no park or restore rows below.
        s->setEnabled(!autoWindow);
    }
    if (!autoWindow) {
        entry.parkLabels = makeRow(n);
        entry.parkButtons = makeRow(n);
        entry.restoreButtons = makeRow(n);
    }
    if (generator) {
        entry.plusButtons = makeRow(n);
        entry.minusButtons = makeRow(n);
        goRows.buttons = makeRow(n);
        for (auto &b : goRows.buttons)
            b->setBack(colourGo);
        records.statCopies = makeRow(5);
        buildGoRowLabels();
    }
    if (filterWindow) {
        for (Field *f : {&filter.testCount, &filter.excludedCount}) {
            f->setFore(0x0040C0);
            f->setBold(true);
        }
    }
    for (Field *f : {&check.counters.six, &check.counters.five, &check.counters.four, &check.counters.three}) {
        f->setBack(0xFFFFFF);
        f->setFore(0x0000FF);
        f->setBold(true);
        f->setVisible(!autoWindow);
    }
    check.counters.total.setVisible(false);
    check.drawCounter.setBack(std::int32_t(p.buttonColour));
    check.drawCounter.setFore(0x0040C0);
    check.drawCounter.setBold(true);
    check.drawCounter.setVisible(!autoWindow);

    if (autoWindow) {
        // One run button for each entry of runSizes.
        autoRun.runButtons = makeRow(int(AutoRunControls::runSizes.size()));
        frame.quitButtonSmall.setVisible(p.traits.smallStopButton);
        autoRun.historyTitle.setVisible(false);
        history.setVisible(false);
        container.setVisible(false);
        for (Field *f : {&autoRun.openContainerButton, &autoRun.closeContainerButton, &records.toContainerButton,
                         &records.countButton})
            f->setEnabled(false);
    } else {
        // A run locks the two record grids with the controls.
        lockedGrids_ = {&board, &container};
        frame.helpPicture.setAccessibleName(QStringLiteral("Hilfe"));
    }
    // Runs last because fieldsNamed finds only rows that already exist. A field made after this
    // call would get no caption and would never join locked_.
    applyTexts();
}

void AnalysisWindow::applyTexts()
{
    const GroupTexts &table = groupTexts(profile_.group);
    const auto apply = [this](const ControlText &row, Field &f, int number) {
        f.setText(row.caption.of(profile_, number));
        f.setTooltip(row.tooltip.of(profile_, number));
        if (row.locks)
            locked_.push_back(&f);
    };
    // Slot-column rows apply to every slot, numbered from 1: slot index 0 gets number 1, and index
    // 19 of a 20-slot window gets 20.
    for (int k = 0; k < profile_.slotCount; ++k)
        for (const ControlText &row : table.slotColumn)
            for (Field *f : fieldsNamed(*this, row.control, k))
                apply(row, *f, k + 1);
    for (const ControlText &row : table.controls)
        if (!(row.fullHistoryOnly && profile_.yearAnalysis))
            for (Field *f : fieldsNamed(*this, row.control, row.index))
                apply(row, *f, profile_.slotCount);
}

void AnalysisWindow::buildGoRowLabels()
{
    const VariationTraits &v = profile_.variation;
    for (Field *title : {&goRows.rowTitle, &goRows.remainingChecksTitle, &goRows.remainingCombinationsTitle}) {
        title->setFore(0x008080);
        title->setVisible(false);
    }
    for (Field *count : {&goRows.rowNumber, &goRows.remainingChecks, &goRows.remainingCombinations}) {
        count->setFore(0x0040C0);
        count->setBack(v.countBack);
        count->setBold(true);
        count->setVisible(false);
    }
    // Of the three counts, only the remaining-checks count may be visible from load, as the
    // variation traits decide.
    goRows.remainingChecks.setVisible(v.remainingChecksShownAtLoad);
}

void AnalysisWindow::LockControls()
{
    for (Field *f : locked_)
        f->setEnabled(false);
    for (GridModel *g : lockedGrids_)
        g->setEnabled(false);
}

void AnalysisWindow::UnlockControls()
{
    for (Field *f : locked_)
        f->setEnabled(true);
    for (GridModel *g : lockedGrids_)
        g->setEnabled(true);
}

int AnalysisWindow::lockedVisibleCount() const
{
    // The locked grids always count, while locked fields count only when they are visible. Auto
    // windows lock no grids.
    int count = int(lockedGrids_.size());
    for (const Field *f : locked_)
        count += f->visible() ? 1 : 0;
    return count;
}

bool AnalysisWindow::mustStop() const
{
    return stop_ || host_.exiting();
}

bool AnalysisWindow::yieldEvents()
{
    const bool goOn = host_.yieldEvents();
    // The interval restarts after every yield, even one that ends in a stop.
    sinceYield_.start();
    return goOn && !mustStop();
}

bool AnalysisWindow::yieldDue() const
{
    // A timer that never started, meaning no yield has happened yet, counts as due, so the first
    // call always yields.
    return !sinceYield_.isValid() || sinceYield_.elapsed() >= host_.yieldIntervalMs();
}

bool AnalysisWindow::yieldWhenDue()
{
    // When a yield is not due, the host is not called and only the stop flags are checked.
    return yieldDue() ? yieldEvents() : !mustStop();
}

void AnalysisWindow::setHourglass(bool on)
{
    // Repeated calls are ignored, so the host sees hold and release strictly alternate.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        host_.holdHourglass();
    else
        host_.releaseHourglass();
}

AnalysisWindow::RunScope::RunScope(AnalysisWindow &w, RunOptions options)
    : w_(w), exceptions_(std::uncaught_exceptions())
{
    ++w_.busy_;
    if (options.lock)
        lock();
}

void AnalysisWindow::RunScope::lock()
{
    if (locked_)
        return;
    locked_ = true;
    // Only the first locking scope locks the controls, and each scope counts at most once.
    if (w_.lockDepth_++ == 0)
        w_.LockControls();
}

void AnalysisWindow::RunScope::showHourglass()
{
    // While any scope holds the hourglass until the end, showing is ignored. hourglass_ marks this
    // scope as the one that must turn it off.
    if (w_.hourglassHeldUntilEnd())
        return;
    hourglass_ = true;
    w_.setHourglass(true);
}

void AnalysisWindow::RunScope::showHourglassForCaller()
{
    // Unlike showHourglass, this leaves hourglass_ unset, so the hourglass stays on after the
    // scope ends until the caller hides it.
    if (!w_.hourglassHeldUntilEnd())
        w_.setHourglass(true);
}

void AnalysisWindow::RunScope::hideHourglass()
{
    if (!w_.hourglassHeldUntilEnd())
        w_.setHourglass(false);
}

void AnalysisWindow::RunScope::holdHourglassUntilEnd()
{
    if (held_)
        return;
    held_ = true;
    // The first holder across all scopes turns the hourglass on, and the destructor of the last
    // holder turns it off.
    if (w_.held_++ == 0)
        w_.setHourglass(true);
}

void AnalysisWindow::RunScope::hideHourglassEvenIfHeld()
{
    // Ignores any hold and leaves the counters untouched. The last holder's later
    // setHourglass(false) then changes nothing.
    w_.setHourglass(false);
}

AnalysisWindow::RunScope::~RunScope()
{
    // The last locking scope to end unlocks the controls.
    if (locked_ && --w_.lockDepth_ == 0)
        w_.UnlockControls();
    // The last scope, ended by an exception: no caller takes the hourglass back.
    const bool thrownOut = w_.busy_ == 1 && std::uncaught_exceptions() > exceptions_;
    // A holding scope turns the hourglass off only when no other holds remain. Any other scope
    // turns it off if it showed it or if it is the outermost one ending by an exception, unless
    // some other scope still holds it.
    if (held_) {
        if (--w_.held_ == 0)
            w_.setHourglass(false);
    } else if ((hourglass_ || thrownOut) && !w_.hourglassHeldUntilEnd()) {
        w_.setHourglass(false);
    }
    // Idle is emitted only when the outermost scope ends, after the controls are unlocked and the
    // hourglass is settled.
    if (--w_.busy_ == 0)
        emit w_.idle();
}

} // namespace zq
