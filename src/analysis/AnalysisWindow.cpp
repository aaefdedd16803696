#include "analysis/AnalysisWindow.h"

#include "kernel/Host.h"
#include "analysis/databases/ContainerRegistry.h"

#include <QDir>

namespace zq {

AnalysisWindow::AnalysisWindow(const WindowProfile &profile, Host &host, QString folder,
                               ContainerRegistry *registry)
    : history(1, 8), board(1, 7), container(1, 26), profile_(profile), host_(host),
      folder_(std::move(folder)), registry_(registry)
{
    for (int i = 1; i <= 20; ++i)
        entry.secondsItems << QStringLiteral("%1 Sekunden").arg(i);
    entry.seconds.setText(entry.secondsItems.first());
    buildControls();
    if (registry_)
        registry_->add(*this);
}

AnalysisWindow::~AnalysisWindow()
{
    setHourglass(false);
    if (registry_)
        registry_->remove(*this);
}

std::vector<AnalysisWindow *> AnalysisWindow::containerPeers() const
{
    return registry_ ? registry_->peers(*this) : std::vector<AnalysisWindow *>{};
}

QString AnalysisWindow::dataPath(const char *fileName) const
{
    return QDir(folder_).filePath(QString::fromUtf8(fileName));
}

Field *AnalysisWindow::lockable(Field &f, const QString &text, const QString &tooltip)
{
    f.setText(text);
    f.setTooltip(tooltip);
    locked_.push_back(&f);
    return &f;
}

namespace {

FieldRow makeRow(int n)
{
    FieldRow row;
    row.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        row.push_back(std::make_unique<Field>());
    return row;
}

} // namespace

void AnalysisWindow::buildControls()
{
    const WindowProfile &p = profile_;
    const int n = p.slotCount;
    const bool filterWindow = p.isFilter();
    const bool autoWindow = p.isAuto();
    const bool generator = !filterWindow && !autoWindow;

    entry.numberGroup = makeRow(n);
    entry.recordLabels = makeRow(n);
    check.draw.hitFlags = makeRow(n);
    for (auto &s : entry.numberGroup) {
        if (generator)
            s->setBack(0xFFFFFF);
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
        records.statCopies = makeRow(5);
    }
    if (filterWindow) {
        filter.testCount.setText(QStringLiteral("49"));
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
        frame.quitButton.setTooltip(QStringLiteral("Programm beenden"));
        frame.quitButtonSmall.setText(QStringLiteral("Command2"));
        frame.quitButtonSmall.setVisible(p.traits.smallStopButton);
        static const char *runCaptions[] = {"50 x", "100  x", "150 x", "200 x", "250 x",
                                             "500 x", "750 x", "1000 x", "1.500 x", "2.000 x"};
        for (size_t i = 0; i < AutoRunControls::runSizes.size(); ++i) {
            autoRun.runButtons.push_back(std::make_unique<Field>(QString::fromUtf8(runCaptions[i])));
            autoRun.runButtons.back()->setTooltip(
                QStringLiteral("%1 x 20 Zahlenkombinationen").arg(AutoRunControls::runSizes[i]));
        }
        autoRun.openContainerButton.setEnabled(false);
        autoRun.historyTitle.setText(QString::fromUtf8(p.traits.historyTitle));
        autoRun.historyTitle.setVisible(false);
        history.setVisible(false);
        autoRun.openContainerButton.setText(QString::fromUtf8(p.traits.openContainerCaption));
        autoRun.closeContainerButton.setText(QStringLiteral("Sammelcontainer  schließen"));
        autoRun.closeContainerButton.setEnabled(false);
        records.toContainerButton.setText(QStringLiteral("In den Sammelcontainer"));
        records.toContainerButton.setEnabled(false);
        records.countButton.setText(QString::fromUtf8(p.countButtonCaption));
        records.countButton.setTooltip(QStringLiteral("Anzahl der Datensätze in den Datenbanken"));
        records.countButton.setEnabled(false);
        container.setVisible(false);
        autoRun.runOfLabel.setText(QString());
        // A run locks its run buttons, the container's opening, the count
        // and the frame; the small stop button stays live, the grids usable.
        for (auto &b : autoRun.runButtons)
            locked_.push_back(b.get());
        for (Field *f : {&records.countButton, &autoRun.openContainerButton, &frame.quitButton, &frame.menuButton,
                         &frame.closeButton})
            locked_.push_back(f);
        return;
    }

    // The locked set, in window order, and the two record grids.
    lockedGrids_ = {&board, &container};
    for (int k = 0; k < n; ++k) {
        // Empty at the start; the filter windows' counts read "49" and
        // empty all the same until their first check recounts them.
        lockable(*entry.numberGroup[size_t(k)], QString());
        lockable(*entry.parkButtons[size_t(k)],
                 filterWindow ? QString::number(k + 1) : QStringLiteral("%1.").arg(k + 1),
                 QStringLiteral("Zahl in Parkposition setzen"));
        lockable(*entry.restoreButtons[size_t(k)], QString(), QString::fromUtf8(p.traits.restoreTooltip));
        if (generator) {
            lockable(*entry.plusButtons[size_t(k)], QStringLiteral("+"), QStringLiteral("plus 1"));
            lockable(*entry.minusButtons[size_t(k)], QStringLiteral("-"), QStringLiteral("minus 1"));
            lockable(*goRows.buttons[size_t(k)], QStringLiteral("go"),
                     QString::fromUtf8(p.variation.goTooltip).arg(k + 1));
            goRows.buttons[size_t(k)]->setBack(colourGo);
        }
    }
    for (auto &f : records.statCopies)
        lockable(*f, QString());

    // The help picture has no tooltip; assistive technology reads its name.
    lockable(frame.helpPicture, QString());
    frame.helpPicture.setAccessibleName(QStringLiteral("Hilfe"));
    lockable(frame.closeButton, QStringLiteral("Schließen"), QStringLiteral("Fenster schließen"));
    lockable(frame.quitButton, QString(), QStringLiteral("Programm beenden"));
    lockable(frame.maximiseButton, QString(), QString::fromUtf8(p.maximiseTooltip));
    lockable(frame.restoreSizeButton, QString(), QString::fromUtf8(p.restoreSizeTooltip));
    lockable(frame.menuButton, QStringLiteral("Menü"), QStringLiteral("Menüauswahl"));
    lockable(check.checkButton, QString::fromUtf8(p.traits.checkCaption), QString::fromUtf8(p.traits.checkTooltip));
    lockable(entry.clearButton, QString(), QStringLiteral("Alle Einträge löschen"));
    lockable(records.countButton, QString::fromUtf8(p.countButtonCaption),
             QStringLiteral("Anzahl der Datensätze in den Datenbanken"));
    const QString recheckTooltip = QStringLiteral(
        "Ausgewählter Datensatz wird geprüft und erneut in der Datenbank \"Anzeigetafel \" aufgelistet.");
    lockable(records.recheckBoardButton, QStringLiteral("Datensatz prüfen"), recheckTooltip);
    lockable(records.clearBoardButton, QStringLiteral("Anzeigetafel leeren"),
             QStringLiteral("Anzeigetafel wird geleert"));
    lockable(records.toContainerButton, QStringLiteral("In den Sammelcontainer"));
    lockable(records.recheckContainerButton, QStringLiteral("Datensatz prüfen"), recheckTooltip);
    lockable(records.markButton, QStringLiteral("merken"));
    lockable(records.unmarkButton, QString::fromUtf8(p.traits.unmarkCaption));
    lockable(records.deleteButton, QString::fromUtf8(p.traits.deleteCaption),
             QStringLiteral("Ausgewählter Datensatz wird gelöscht."));

    if (generator) {
        lockable(entry.slideButton, QStringLiteral("1-49"), QString::fromUtf8(p.traits.slideTooltip));
        lockable(entry.randomButton, QStringLiteral("Zufällige Kombination"),
                 QStringLiteral("Es werden zufällige Kombinationen erstellt und geprüft"));
        lockable(goRows.checkAllButton, QStringLiteral("Alle (go) prüfen"),
                 QStringLiteral("Alle %1 \"go\" Schaltflächen werden durchlaufen").arg(n));
        buildGoRowLabels();
    }
    if (p.group == WindowGroup::Six) {
        lockable(check.checkDrawButton, QStringLiteral("Prüfen"), QStringLiteral("Lottodatenbanksätze prüfen"));
        lockable(check.removeMarksButton, QStringLiteral("Markierungen entfernen"),
                 QStringLiteral("Alle Markierungen entfernen"));
    }
    if (filterWindow) {
        lockable(filter.parkAllButton, QStringLiteral("1-49"), QStringLiteral("1-49 in Parkposition"));
        lockable(filter.fillAllButton, QStringLiteral("1-49"), QStringLiteral("1-49 eintragen"));
        lockable(filter.sweepAddButton, QString(), QStringLiteral("Zahl abwechselnd hinzufügen"));
        lockable(filter.sweepParkButton, QString(), QStringLiteral("Zahl abwechselnd ausscheiden lassen"));
        if (!p.yearAnalysis) {
            lockable(filter.newHistoryButton, QStringLiteral("Neu"),
                     QStringLiteral("Alle  Markierungen werden entfernt"));
            lockable(filter.newContainerButton, QStringLiteral("Neu"),
                     QStringLiteral("Alle gelben Markierungen werden erntfernt."));
            lockable(filter.coveringOn, QString(),
                     QStringLiteral("Alle Ziehungen ,an denen die zu prüfenden Zahlenkonstellationen "
                                    "Gewinntreffer ergeben haben, werden schwarz markiert und bleiben "
                                    "bei jedem Durchlauf stehen. "));
            lockable(filter.coveringOff, QString(), QStringLiteral("Es werden nur die Treffer markiert"));
        }
    }
}

void AnalysisWindow::buildGoRowLabels()
{
    const VariationTraits &v = profile_.variation;
    goRows.rowTitle.setText(QString::fromUtf8(v.rowTitle));
    goRows.remainingChecksTitle.setText(QStringLiteral("Verbleibende Prüfungen"));
    goRows.remainingCombinationsTitle.setText(QString::fromUtf8(v.combinationsTitle));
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
    goRows.remainingChecks.setVisible(v.remainingChecksShownAtLoad);
    goRows.chainFlag.setVisible(false);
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
    sinceYield_.start();
    return goOn && !mustStop();
}

bool AnalysisWindow::yieldDue() const
{
    return !sinceYield_.isValid() || sinceYield_.elapsed() >= host_.yieldIntervalMs();
}

bool AnalysisWindow::yieldEventsWhenDue() { return yieldDue() ? yieldEvents() : !mustStop(); }

void AnalysisWindow::setHourglass(bool on)
{
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        host_.holdHourglass();
    else
        host_.releaseHourglass();
}

AnalysisWindow::RunScope::RunScope(AnalysisWindow &w, RunOptions options) : w_(w)
{
    ++w_.busy_;
    if (options.hourglass)
        showHourglass();
    if (options.lock)
        lock();
}

void AnalysisWindow::RunScope::showHourglass()
{
    hourglass_ = true;
    w_.setHourglass(true);
}

void AnalysisWindow::RunScope::showHourglassForCaller()
{
    w_.setHourglass(true);
}

void AnalysisWindow::RunScope::hideHourglass()
{
    w_.setHourglass(false);
}

void AnalysisWindow::RunScope::lock()
{
    if (locked_)
        return;
    locked_ = true;
    if (w_.lockDepth_++ == 0)
        w_.LockControls();
}

AnalysisWindow::RunScope::~RunScope()
{
    if (locked_ && --w_.lockDepth_ == 0)
        w_.UnlockControls();
    if (hourglass_ && w_.hourglass_)
        w_.setHourglass(false);
    if (--w_.busy_ == 0)
        emit w_.idle();
}

} // namespace zq
