#pragma once
// The state of one analysis window as the operations see it: every control
// that an operation reads or writes is a Field or a grid here. Hidden
// controls exist only as fields. Operations are free functions in the
// subsystem folders, taking the window; views show the fields.

#include "kernel/Field.h"
#include "analysis/WindowProfile.h"
#include "store/CachedGridFile.h"
#include "store/GridModel.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zq {

class ContainerRegistry;
class Host;
struct HistoryDrawCodes;

// A row of like controls, one per slot.
using FieldRow = std::vector<std::unique_ptr<Field>>;

// The draw being compared.
struct DrawFields {
    Field date;
    std::array<Field, 6> numbers;
    FieldRow hitFlags;   // one per slot, "1" or empty
    Field hitCount;
};

struct WinCounters {
    Field six, five, four, three;   // "6 er" .. "3 er"
    Field total;                    // "Gewinntreffer" (hidden)
};

// The window's frame: menu, size, close, help and quit.
struct FrameControls {
    Field closeButton, restoreSizeButton, maximiseButton, quitButton, menuButton, helpPicture;
    Field quitButtonSmall;     // automatic-run windows: "Command2"
};

// The number group and what edits it: the slots, their parking labels and
// buttons, the saved copy of the group, the sort's buckets, the seconds list
// of the shuffle and the entry buttons.
struct EntryControls {
    // One per slot (49 in the filter windows).
    FieldRow numberGroup;      // the slots ("Prüfkästchen")
    FieldRow parkLabels;       // none in the automatic-run windows
    FieldRow recordLabels;     // saved copy of the group
    FieldRow parkButtons;
    FieldRow restoreButtons;
    FieldRow plusButtons;      // 6-, 12-, 20-number windows
    FieldRow minusButtons;
    std::array<QString, 49> buckets;
    std::array<QString, 20> sortedGroupCopy;    // automatic-run windows: the last sort, ascending
    // The seconds list: its entries and the shown text.
    QStringList secondsItems;
    Field seconds;
    Field clearButton, slideButton, randomButton;
};

// A check of the group against the draws: the draw compared last, the
// counters, the wait text and the check buttons.
struct CheckControls {
    DrawFields draw;
    WinCounters counters;
    Field drawCounter;
    Field runCounter;
    Field waitText;
    Field checkButton;
    Field checkDrawButton, removeMarksButton;  // 6-number windows
};

// The board and container records: their buttons, the clicked container row,
// the record count and why a record file could not be read.
struct RecordControls {
    Field selectedContainerRow;
    Field recordCountField;
    // Why the board or the container file could not be read at its last
    // load; empty when it was read or is missing. A container that was not
    // read is not saved: the records in its file stay as they are.
    QString boardReadFault;
    QString containerReadFault;
    // The stored result of a re-checked record, "Ausgangsergebnis": five
    // fields in the 6-, 12-, 20-number windows.
    FieldRow statCopies;
    Field countButton;         // "Wieviel Datensätze ?"
    Field recheckBoardButton, clearBoardButton, toContainerButton;
    Field recheckContainerButton, markButton, unmarkButton, deleteButton;
};

// The go rows of the 6-, 12- and 20-number windows and their chain.
struct GoRowControls {
    FieldRow buttons;                  // "go", one per slot
    Field checkAllButton;              // "Alle (go) prüfen"
    Field rowTitle;                    // "Geprüft wird Reihe "go"" while a row runs
    Field rowNumber;                   // the running row
    Field remainingChecksTitle;        // "Verbleibende Prüfungen"
    Field remainingChecks;             // checks left in the running row
    Field remainingCombinationsTitle;  // "Verbleibende Kombinationen"
    Field remainingCombinations;       // checks left in the chain
    bool chain = false;                // "Alle (go) prüfen" runs
    bool missingNumber = false;        // a go row's guard found an empty slot
};

// The filter windows' counts, their "1-49" and sweep buttons and, but in
// the year analysis, "Neu" and the covering options.
struct FilterControls {
    Field testCount;           // "Zahlenanzahl"
    Field excludedCount;       // "ausgeschieden"
    Field parkAllButton, fillAllButton, sweepAddButton, sweepParkButton;
    Field newHistoryButton, newContainerButton;
    Field coveringOn, coveringOff; // option buttons; text "1" when selected
};

// The automatic-run windows' repeat runs and their container buttons.
struct AutoRunControls {
    // The groups of a run of each run button.
    static constexpr std::array<int, 10> runSizes = {50, 100, 150, 200, 250, 500, 750, 1000, 1500, 2000};

    FieldRow runButtons;       // "50 x" .. "2.000 x"
    Field runOfLabel;          // " von N "
    Field openContainerButton, closeContainerButton;
    Field historyTitle;        // above the history grid, shown during a run
};

// What a run takes at its start (AnalysisWindow::RunScope); it takes the
// hourglass through the scope's calls.
struct RunOptions {
    bool lock = false;       // the locked set disabled
};

class AnalysisWindow : public QObject {
    Q_OBJECT
public:
    // registry: the windows of the program by container file; nullptr for a
    // window that shares its container with no other.
    AnalysisWindow(const WindowProfile &profile, Host &host, QString folder,
                   ContainerRegistry *registry = nullptr);
    ~AnalysisWindow() override;

    const WindowProfile &profile() const { return profile_; }
    Host &host() const { return host_; }
    // The program folder joined with a file name.
    QString dataPath(const char *fileName) const;
    // The other live windows that show this window's container file.
    std::vector<AnalysisWindow *> containerPeers() const;

    // The three grids.
    GridModel history;
    // The history file as last read; a check reads it from disk only when it changed.
    CachedGridFile historyFile;
    // The draw numbers of the kept history file as codes for counting hits,
    // made once per file.
    std::shared_ptr<const HistoryDrawCodes> historyCodes;
    GridModel board;
    GridModel container;

    FrameControls frame;
    EntryControls entry;
    CheckControls check;
    RecordControls records;
    GoRowControls goRows;
    FilterControls filter;
    AutoRunControls autoRun;

    // What a click on a grid row runs (row selection); set by the binders.
    std::function<void()> historyClicked, boardClicked, containerClicked;

    // Controls that a run disables, in window order (grids excluded): in the
    // automatic-run windows the run and container buttons and the frame
    // buttons but the small stop button; elsewhere nearly every control.
    const std::vector<Field *> &lockedFields() const { return locked_; }
    // Number of visible controls in the locked set, its grids included (the
    // two record grids, but in the automatic-run windows).
    int lockedVisibleCount() const;

    // A run is working in this window (the window may not go away under it).
    bool busy() const { return busy_ > 0; }
    // Set when the window closes or the program ends during a run.
    bool stopRequested() const { return stop_; }
    void requestStop() { stop_ = true; }
    // A run must stop now: the window is closing or the program ending.
    bool mustStop() const;
    // Lets events through; false when the run must stop now.
    bool yieldEvents();
    // Whether the host's yield interval has passed since events last went
    // through, across every run of the window: a long run lets them through
    // only then.
    bool yieldDue() const;
    // Lets events through when yieldDue(); false when the run must stop now.
    bool yieldWhenDue();
    // A scope holds the hourglass until it ends (a run of many checks, the
    // re-check of a record): the checks inside it let no events through
    // while they scan.
    bool hourglassHeldUntilEnd() const { return held_ > 0; }

    // The window shows the hourglass: it holds the host's hourglass once
    // while it shows it, and gives it back when it removes it or goes away.
    // Only a RunScope shows or removes it.
    bool hourglassShown() const { return hourglass_; }

    // Held by every run: a check, a run of many checks, the shuffle, an
    // automatic run, the filter check, a record operation, a load or save of
    // a record grid, the window's load, and the runs to come (go rows,
    // chains, sweeps, re-checks, downloads). It marks the window busy, locks
    // the controls (RunOptions::lock or lock()) and shows the hourglass
    // through its calls; the lock and the window's hourglass are reached
    // through it only. Everything it took is given back when it ends, on
    // every path (done, refused, stopped, thrown): the controls unlock when
    // the last locking scope ends; the hourglass it showed or held goes
    // unless the run has given it back already, and one left for the caller
    // goes when the last scope ends by an exception. Scopes nest. While a
    // scope holds the hourglass until it ends, no scope inside it shows or
    // removes it; only hideHourglassEvenIfHeld() gives it back.
    class RunScope {
    public:
        explicit RunScope(AnalysisWindow &w, RunOptions options = {});
        ~RunScope();
        RunScope(const RunScope &) = delete;
        RunScope &operator=(const RunScope &) = delete;
        // Disables the locked set from here until the last locking scope ends.
        void lock();
        // Shows the hourglass from here until this scope ends: "prüfen", a
        // check's start where the window shows it then, the shuffle, the
        // check of a history draw, a record operation after its guard.
        void showHourglass();
        // Shows the hourglass and leaves it shown when this scope ends, for
        // the caller to give back: a load of a grid (the window's load and a
        // check give it back at their end), the automatic-run windows' check
        // (its automatic run gives it back).
        void showHourglassForCaller();
        // Gives the window's hourglass back now, whoever showed it: a check's
        // end, a save's end, the window's load's end, a box during a load.
        // A held hourglass stays.
        void hideHourglass();
        // Holds the hourglass from here until this scope ends: a run of many
        // checks (a go row or chain, a sweep, an automatic run) and the
        // re-check of a record, after their guard, so that a refusal comes
        // under the default pointer. Once is enough. The checks inside let
        // no events through while they scan; an hourglass shown before is
        // the hold's from here on.
        void holdHourglassUntilEnd();
        // Gives the window's hourglass back now, a held one too: a check
        // whose history file failed shows its box under the default pointer,
        // and its run ends. A held hourglass does not come back before its
        // hold ends.
        void hideHourglassEvenIfHeld();
    private:
        AnalysisWindow &w_;
        // Exceptions in flight when the scope began.
        const int exceptions_;
        bool locked_ = false;
        bool hourglass_ = false;
        bool held_ = false;
    };

signals:
    // Window-level requests the view carries out.
    void closeRequested();
    void exitRequested(bool forced);
    void menuRequested();
    void helpRequested();
    void maximiseRequested();
    void defaultSizeRequested();
    // The last run scope ended.
    void idle();

private:
    // Shows or removes the window's hourglass; reached through RunScope.
    void setHourglass(bool on);
    // Disables the locked set and its grids; not counted: one unlock undoes
    // any number. Reached through RunScope.
    void LockControls();
    void UnlockControls();

    void buildControls();
    void buildGoRowLabels();
    // Gives the controls their first captions and tooltips and builds the locked set.
    void applyTexts();

    const WindowProfile &profile_;
    Host &host_;
    QString folder_;
    ContainerRegistry *registry_;
    std::vector<Field *> locked_;
    std::vector<GridModel *> lockedGrids_;
    int busy_ = 0;
    int lockDepth_ = 0;
    // Scopes that hold the hourglass until they end, working now.
    int held_ = 0;
    bool hourglass_ = false;
    bool stop_ = false;
    QElapsedTimer sinceYield_;
};

} // namespace zq
