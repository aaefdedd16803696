#pragma once
// The state of the maintenance window "Datenbankpflege" as its operations see
// it: the three draw-history grids with their files, the four entry rows, the
// two delete buttons and the remembered draw row of each side. The window
// shows it; the operations in this folder change it.

#include "kernel/Field.h"
#include "kernel/Game.h"
#include "store/CachedGridFile.h"
#include "store/GridModel.h"

#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <vector>

namespace zq {

class Host;

// A draw as a grid row holds it: the date and the six numbers.
using DrawCells = std::array<QString, 7>;

// Cells of one draw corrected by hand and not yet written. After the grid
// is read anew the draw is found again by its cells as read.
struct DrawCorrection {
    struct Cell {
        QString read;       // as the file holds it
        QString corrected;  // as the user typed it
    };
    DrawCells read;              // the draw's cells as the file holds them
    std::map<int, Cell> cells;   // by column
    // The draw's cells with the corrections.
    DrawCells shown() const;
};

// One history grid and the file it is read from and written to.
struct HistoryGrid {
    HistoryGrid(const char *fileName, const char *caption, bool hitHeader);

    const char *const fileName;   // in the program folder
    const char *const caption;    // shown above the grid
    const bool hitHeader;         // "Treffer" in the header of column 7
    GridModel model;
    // The file exists but could not be read: the grid refuses to save until
    // a read succeeds, so the file is never replaced by the grid's few rows.
    bool unreadable = false;
    // The file as the grid last read or wrote it: a save writes only over
    // that very file, never over one that changed since.
    FileStamp stamp;
    // Cells corrected by hand since the file was last read or written.
    std::vector<DrawCorrection> corrections;
};

enum class EntryKind { Online, Manual };

// The day, month and two-digit year of a draw handed over by an update window.
struct OnlineDateParts {
    QString day, month, year;
};

// One entry row: a date field, six number fields and its "hinzufügen".
struct MaintenanceEntryRow {
    MaintenanceEntryRow(EntryKind kind, const char *missingDate, const char *missingNumber);

    static constexpr int dateLength = 10;
    static constexpr int numberLength = 2;

    Field date;
    std::array<Field, 6> numbers;
    Field addButton;
    OnlineDateParts onlineDate;   // online rows only; never shown
    // What an empty field is reported with; no date message: not tested.
    const QString missingDateMessage;
    const QString missingNumberPattern;   // %1: 1..6
};

// One game's half of the window.
struct DrawSide {
    DrawSide(std::vector<HistoryGrid *> grids, const char *deleteCaption, const char *manualMissingDate,
             const char *manualMissingNumber);

    // The grids a draw of this game goes into; the first is the one the
    // user clicks, the others follow it. Their files change together.
    const std::vector<HistoryGrid *> grids;
    MaintenanceEntryRow online;
    MaintenanceEntryRow manual;
    Field deleteButton;
    // The draw row last clicked on this side, 0 for none. Every add, delete
    // and reload of the side forgets it.
    int rememberedDrawRow = 0;
    // The clicked draw's cells as each grid of the side holds it, in the
    // order of grids: what a delete looks for. An edit of the clicked draw's
    // cell changes the first grid's copy only.
    std::vector<DrawCells> rememberedDraw;

    MaintenanceEntryRow &entryRow(EntryKind kind) { return kind == EntryKind::Online ? online : manual; }
};

class MaintenanceState {
public:
    MaintenanceState(Host &host, QString folder);
    MaintenanceState(const MaintenanceState &) = delete;
    MaintenanceState &operator=(const MaintenanceState &) = delete;

    Host &host() const { return host_; }
    // The program folder, and the folder joined with a file name.
    const QString &folder() const { return folder_; }
    QString dataPath(const char *fileName) const;

    HistoryGrid saturday2000Grid;
    HistoryGrid saturday1955Grid;
    HistoryGrid wednesdayGrid;
    DrawSide saturday;
    DrawSide wednesday;

    DrawSide &side(Game game) { return game == Game::Saturday ? saturday : wednesday; }
    // The grids in the order they are loaded.
    std::array<HistoryGrid *, 3> loadOrder() { return {&saturday1955Grid, &wednesdayGrid, &saturday2000Grid}; }

    // An add or a delete is working: its questions and messages let events
    // through, and nothing else may change the grids meanwhile.
    bool busy() const { return busy_ > 0; }
    // Asks for a reload of the grids once the running operation is done.
    void reloadWhenIdle() { reloadPending_ = true; }

    // Marks an operation as running, with the hourglass where asked. When
    // the last scope ends, a reload asked for meanwhile is queued: it runs
    // once, after the event that ran the operation, outside every scope. The
    // scope's end reads no file and shows no box.
    class RunScope {
    public:
        explicit RunScope(MaintenanceState &m, bool hourglass = false);
        ~RunScope();
        RunScope(const RunScope &) = delete;
        RunScope &operator=(const RunScope &) = delete;

    private:
        MaintenanceState &m_;
        bool hourglass_;
    };

private:
    void queueReload();

    Host &host_;
    QString folder_;
    int busy_ = 0;
    bool reloadPending_ = false;
    // Receives the queued reload; one not yet run goes with the state.
    QObject reloadQueue_;
};

} // namespace zq
