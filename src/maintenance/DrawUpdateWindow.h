#pragma once
// The latest-draw update windows, one per game: "Aktualisierung vorbereiten"
// fetches the game's latest-draw text from the update server, "weiter" wraps
// it into one token per line, "Anzeigen" shows the draw, and " Daten
// übernehmen" hands it to the maintenance window's "Online" row.

#include "kernel/Game.h"
#include "maintenance/core/online/DrawText.h"
#include "ui/ShellWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class DrawUpdate;

class DrawUpdateWindow : public ShellWindow {
    Q_OBJECT
public:
    // The fields that show the parsed draw.
    struct Display {
        std::array<QLineEdit *, 6> numbers{};
        QLineEdit *extraNumber = nullptr;
        QLineEdit *superNumber = nullptr;
        std::array<QLineEdit *, 7> spiel77{};
        std::array<QLineEdit *, 6> super6{};
        QLineEdit *day = nullptr;
        QLineEdit *month = nullptr;
        QLineEdit *year = nullptr;
        // One status text per code "00".."04", at the same place.
        std::array<QLabel *, 5> status{};
    };

    // owner: the maintenance window.
    DrawUpdateWindow(Shell &shell, Game game, QWidget *owner);

    // frmaktu (Saturday) or frmaktuMit (Wednesday).
    static QString formName(Game game);

    Game game() const { return game_; }
    DrawUpdate &update() const { return *update_; }
    const Display &display() const { return display_; }
    QPushButton *fetchButton() const { return fetch_; }
    QPushButton *wrapButton() const { return wrap_; }
    QPushButton *showButton() const { return show_; }
    QPushButton *transferButton() const { return transfer_; }
    QPushButton *quitButton() const { return quit_; }

    // "Aktualisierung vorbereiten": starts the download, then only "weiter"
    // can be pressed.
    void FetchDrawText();
    // "weiter": wraps what has arrived so far; then only "Anzeigen".
    void WrapDrawText();
    // "Anzeigen": shows the draw, or says that none came; then the hand-over
    // (when a draw came) and "Beenden".
    void ParseDrawText();
    // " Daten übernehmen": the shown draw into the maintenance window's
    // "Online" row of this game; the window closes. A draw whose numbers or
    // date cannot be a draw is refused with a message.
    void TransferDrawToMaintenance();

private:
    void buildDisplay();
    void showDraw(const LatestDraw &draw);

    Game game_;
    DrawUpdate *update_;
    Display display_;
    LatestDraw shown_;
    QPushButton *fetch_ = nullptr;
    QPushButton *wrap_ = nullptr;
    QPushButton *show_ = nullptr;
    QPushButton *transfer_ = nullptr;
    QPushButton *quit_ = nullptr;
};

} // namespace zq
