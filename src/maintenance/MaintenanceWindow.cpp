/*
 * Builds the maintenance window on a MaintenanceState it owns. The state's operations are bound
 * first; a Ui helper then lays out both game sides: online and manual entry rows, the delete
 * buttons and three history grids. Each edit and field button is bound to a Field of the state.
 * Top buttons open the per-game update windows and the download window as owned child windows,
 * reopen this window or show the main menu. Activation hooks the mouse wheel and runs the state's
 * activation step; deactivation and close unhook it.
 */
#include "maintenance/MaintenanceWindow.h"

#include "maintenance/DatabaseDownloadWindow.h"
#include "maintenance/DrawUpdateWindow.h"
#include "maintenance/OnlineWidgets.h"
#include "maintenance/core/DrawEditing.h"
#include "maintenance/core/DrawEntry.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceOperations.h"
#include "maintenance/core/MaintenanceState.h"
#include "ui/FieldBinding.h"
#include "ui/GridView.h"
#include "ui/Shell.h"
#include "ui/Twips.h"
#include "ui/WheelHook.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <map>

namespace zq {
namespace {

// The client size is given in twips, like every position in this file.
constexpr int clientWidth = 15255;
constexpr int clientHeight = 10575;
// These are BGR values. panelBack and onlineBack are the same colour.
constexpr std::int32_t panelBack = 0xFFC0C0;
constexpr std::int32_t onlineBack = 0xFFC0C0;
constexpr std::int32_t manualBack = 0xFF8080;
constexpr std::int32_t captionFore = 0x800080;

// The white circle with a black rim behind an online number.
class NumberCircle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // Pulling the rectangle in by half a pixel keeps the 1-pixel rim inside the widget, so it
        // is not clipped at the edges.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// Where one side's entry rows stand (twips). The "Online" band is at top 720,
// the "Manuell" band at 1800; in each the header is 240 below the band's top,
// and the date, the header and the number fields start at fieldLeft.
struct SidePlaces {
    // The band spans bandLeft for bandWidth twips. fieldLeft is where the date and header start,
    // and addLeft/addWidth place the add button.
    int bandLeft, bandWidth;
    int fieldLeft;
    int addLeft, addWidth;
    const char *onlineHeader;
    const char *manualHeader;
    int onlineNumberLeft;   // the circles stand 120 left of the numbers
    int manualTop;          // the manual row's date, numbers and "hinzufügen"
};

// clang-format off
const SidePlaces saturdayPlaces{480, 7575, 1200, 6120, 1815,
    "                               Z1        Z2         Z3         Z4         Z5         Z6",
    "Ziehungsdatum       Z1         Z2         Z3        Z4         Z5         Z6",
    2520, 2280};
// Compared with Saturday, the Wednesday side starts at 8400, its online numbers at 9960 and its
// manual row at 2400 rather than 2280.
const SidePlaces wednesdayPlaces{8400, 6735, 8520, 13440, 1575,
    "                                 Z1         Z2         Z3         Z4         Z5         Z6",
    "Ziehungsdatum       Z1         Z2        Z3         Z4         Z5         Z6",
    9960, 2400};
// clang-format on

QString gameName(Game game) { return game == Game::Saturday ? QStringLiteral("saturday") : QStringLiteral("wednesday"); }

} // namespace

// Holds the window and the state by reference while it builds. It keeps the view of each history
// grid so that gridView() can find it later.
struct MaintenanceWindow::Ui {
    Ui(MaintenanceWindow &w, MaintenanceState &state) : window(w), m(state) {}

    MaintenanceWindow &window;
    MaintenanceState &m;
    std::map<const HistoryGrid *, GridView *> gridViews;

    QPushButton *button(const QString &text, int left, int top, int width, int height)
    {
        auto *b = new QPushButton(text, &window);
        placeTwips(b, left, top, width, height);
        return b;
    }

    // The button's look comes from the Field through bindButton. A click goes to Field::click,
    // which runs the action only while the field is enabled and visible. Using &f as the
    // connection's context drops the connection once the Field is destroyed.
    QPushButton *fieldButton(Field &f, const QString &name, int left, int top, int width, int height)
    {
        auto *b = new QPushButton(&window);
        b->setObjectName(name);
        bindButton(b, f);
        QObject::connect(b, &QPushButton::clicked, &f, [&f] { f.click(); });
        placeTwips(b, left, top, width, height);
        return b;
    }

    QFrame *panel(int left, int top, int width, int height, std::int32_t bgr)
    {
        auto *p = new QFrame(&window);
        fillBackground(p, bgr);
        placeTwips(p, left, top, width, height);
        return p;
    }

    QGroupBox *band(const QString &caption, int left, int top, int width, int height, std::int32_t bgr,
                    std::int32_t fore = -1)
    {
        auto *b = new QGroupBox(caption, &window);
        fillBackground(b, bgr);
        // A fore of -1 keeps the default text colour, the same convention Field uses.
        if (fore >= 0) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::WindowText, bgrColor(fore));
            b->setPalette(pal);
        }
        placeTwips(b, left, top, width, height);
        return b;
    }

    QLabel *text(const QString &t, int left, int top, int width, int height, bool wrap = false)
    {
        auto *l = new QLabel(t, &window);
        l->setWordWrap(wrap);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(l, left, top, width, height);
        return l;
    }

    QLineEdit *edit(Field &f, int maxLength, const QString &name, bool online, int left, int top, int width,
                    int height)
    {
        auto *e = new QLineEdit(&window);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignCenter);
        e->setMaxLength(maxLength);
        EditRules rules;
        // The new text is the old text without the removed range, plus the inserted text as
        // EntryFieldText returns it, given the room that is left. For a two-character field
        // holding "4", with the cursor at its end, the room is 2 - 1 = 1. The cursor ends right
        // after the typed part.
        rules.applyEdit = [maxLength](const QString &before, int pos, int removed, const QString &inserted,
                                      int &cursor) {
            const QString kept = before.left(pos) + before.mid(pos + removed);
            const QString typed = EntryFieldText(inserted, int(maxLength - kept.size()));
            cursor = pos + int(typed.size());
            return before.left(pos) + typed + before.mid(pos + removed);
        };
        bindEdit(e, f, std::move(rules));
        // Online fields are read-only, take no focus and have no frame; manual fields are bold
        // instead.
        if (online) {
            // Only the hand-over writes these.
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setFrame(false);
        } else {
            QFont font = e->font();
            font.setBold(true);
            e->setFont(font);
        }
        placeTwips(e, left, top, width, height);
        return e;
    }

    void entryRow(Game game, EntryKind kind, const SidePlaces &at)
    {
        MaintenanceEntryRow &row = m.side(game).entryRow(kind);
        const bool online = kind == EntryKind::Online;
        const QString name = gameName(game) + (online ? QStringLiteral("Online") : QStringLiteral("Manual"));
        // Online rows put the band at 720, the date at 1200 and the numbers at 1320 from
        // onlineNumberLeft. Manual rows put the band at 1800, and the date and numbers at
        // manualTop, with the numbers 1200 right of fieldLeft. For the Saturday manual row that
        // gives numbers at 2400, 3000, … 5400.
        const int bandTop = online ? 720 : 1800;
        const int dateTop = online ? 1200 : at.manualTop;
        const int numberLeft = online ? at.onlineNumberLeft : at.fieldLeft + 1200;
        const int numberTop = online ? 1320 : at.manualTop;
        band(online ? QStringLiteral("Online") : QStringLiteral("Manuell"), at.bandLeft, bandTop, at.bandWidth, 975,
             online ? onlineBack : manualBack);
        text(QString::fromUtf8(online ? at.onlineHeader : at.manualHeader), at.fieldLeft, bandTop + 240, 4815, 255);
        QLineEdit *date = edit(row.date, MaintenanceEntryRow::dateLength, name + QStringLiteral("Date"), online,
                               at.fieldLeft, dateTop, 1095, 285);
        // The online date gets back the frame that edit() removed from online fields.
        if (online)
            date->setFrame(true);
        for (int k = 0; k < 6; ++k) {
            // Each circle is created before its number field, so as an earlier sibling it lies
            // beneath it. On Saturday the circle spans 2400..2895 and the field 2520..2775, so the
            // field is centred on the circle horizontally.
            if (online) {
                auto *circle = new NumberCircle(&window);
                placeTwips(circle, numberLeft - 120 + 600 * k, 1200, 495, 495);
            }
            // Object names join the game, the kind and the field, for example "wednesdayManualZ4".
            edit(row.numbers[size_t(k)], MaintenanceEntryRow::numberLength, name + QStringLiteral("Z%1").arg(k + 1),
                 online, numberLeft + 600 * k, numberTop, online ? 255 : 495, 285);
        }
        fieldButton(row.addButton, name + QStringLiteral("Add"), at.addLeft, numberTop, at.addWidth, 255);
    }

    void historyGrid(HistoryGrid &h, int left, bool clickable, Game game)
    {
        band(QString::fromUtf8(h.caption), left, 3360, 3615, 6975, panelBack, captionFore);
        auto *v = new GridView(&h.model, &window);
        v->setAccessibleName(QString::fromUtf8(h.fileName));
        placeTwips(v, left + 120, 3600, 3375, 6615);
        gridViews[&h] = v;
        // Only clickable grids select a draw row for their game on a cell click.
        if (clickable) {
            MaintenanceState &state = m;
            QObject::connect(v, &GridView::cellClicked, &window, [&state, game] { SelectDrawRow(state, game); });
        }
    }

    void build()
    {
        // The two panels are created first, so every later widget lies above them.
        panel(120, 120, 8055, 10455, panelBack);
        panel(8280, 120, 6975, 10455, panelBack);

        QObject::connect(button(QStringLiteral("Samstagslotto aktualisieren (   online )"), 480, 240, 4215, 375),
                         &QPushButton::clicked, &window, [this] { window.openOnlineUpdate(Game::Saturday); });
        QObject::connect(button(QStringLiteral("DB  Download ( online )"), 4680, 240, 3375, 375),
                         &QPushButton::clicked, &window, [this] { window.openDatabaseDownload(); });
        QObject::connect(button(QStringLiteral("Mittwochslotto aktualisieren (   online )"), 8400, 240, 3495, 375),
                         &QPushButton::clicked, &window, [this] { window.openOnlineUpdate(Game::Wednesday); });
        QObject::connect(button(QStringLiteral(" Abbrechen / laden"), 11880, 240, 1935, 375), &QPushButton::clicked,
                         &window, [this] { window.reopen(); });
        // The menu button is kept in the window's menu_ member.
        window.menu_ = button(QStringLiteral("Menü"), 13800, 240, 1335, 375);
        window.menu_->setToolTip(QStringLiteral("Menüauswahl"));
        QObject::connect(window.menu_, &QPushButton::clicked, &window, [this] { window.showMenu(); });

        for (EntryKind kind : {EntryKind::Online, EntryKind::Manual})
            entryRow(Game::Saturday, kind, saturdayPlaces);
        for (EntryKind kind : {EntryKind::Online, EntryKind::Manual})
            entryRow(Game::Wednesday, kind, wednesdayPlaces);

        fieldButton(m.saturday.deleteButton, QStringLiteral("saturdayDelete"), 510, 2880, 7425, 375);
        fieldButton(m.wednesday.deleteButton, QStringLiteral("wednesdayDelete"), 8400, 2880, 3615, 375);

        historyGrid(m.saturday2000Grid, 480, true, Game::Saturday);
        historyGrid(m.saturday1955Grid, 4320, false, Game::Saturday);
        historyGrid(m.wednesdayGrid, 8400, true, Game::Wednesday);
        MaintenanceState &state = m;
        // Only the Saturday 2000 grid edits a cell on a double click.
        QObject::connect(gridViews[&m.saturday2000Grid], &GridView::cellDoubleClicked, &window,
                         [&state](int r, int c) { EditDrawCell(state, r, c); });

        text(QStringLiteral("Mit den Schaltflächen, Samstags - und Mittwochslotto  aktualisieren ( online ),  "
                            "können Sie die letzte bekannte  Ziehung aufrufen und den Datenbanken hinzufügen."),
             12420, 3390, 2295, 1335, true);
        text(QStringLiteral("Wenn Sie Ihre Datenbanken komplett aktualisieren möchten,klicken Sie auf die "
                            "Schaltfläche ( DB Download )."),
             12390, 4800, 2535, 855, true);
    }
};

MaintenanceWindow::MaintenanceWindow(Shell &shell)
    : ShellWindow(shell, QStringLiteral("frmdatpf")),
      state_(std::make_unique<MaintenanceState>(shell.host(), shell.folder()))
{
    setWindowTitle(QStringLiteral("Datenbankpflege"));
    setClientTwips(clientWidth, clientHeight, false);
    setFont(designFont());
    // The state's operations are bound before any widget exists; the Ui then binds its widgets to
    // the same fields.
    BindMaintenanceOperations(*state_);
    ui_ = std::make_unique<Ui>(*this, *state_);
    ui_->build();
}

// The destructor is defined here, where Ui is a complete type, as std::unique_ptr requires for
// destruction.
MaintenanceWindow::~MaintenanceWindow() = default;

void MaintenanceWindow::load()
{
    LoadMaintenanceWindow(*state_);
}

MaintenanceWindow *MaintenanceWindow::showWindow(Shell &shell)
{
    // qobject_cast yields null when what the shell returns is not a MaintenanceWindow.
    return qobject_cast<MaintenanceWindow *>(shell.showMaintenanceWindow());
}

GridView *MaintenanceWindow::gridView(const HistoryGrid &grid) const
{
    const auto it = ui_->gridViews.find(&grid);
    // Returns null for a grid that has no view in this window.
    return it == ui_->gridViews.end() ? nullptr : it->second;
}

void MaintenanceWindow::showMenu()
{
    shell().showMainMenu(this);
    shell().showMainMenu(nullptr);
}

void MaintenanceWindow::reopen()
{
    // The shell is fetched into a local before close() and used after it; nothing of this window
    // is read after the close.
    Shell &s = shell();
    close();
    showWindow(s);
}

void MaintenanceWindow::showOwnedWindow(const QString &form, const std::function<QWidget *()> &make)
{
    QWidget *w = nullptr;
    // Only direct children with the form's object name count. If several visible ones match, the
    // last one found is used.
    for (QWidget *child : findChildren<QWidget *>(form, Qt::FindDirectChildrenOnly)) {
        // A closed window waits for its deletion hidden: it is not open.
        if (child->isVisible())
            w = child;
    }
    // A new window is made only when no visible one exists; either way it is shown, raised and
    // activated.
    if (!w)
        w = make();
    w->show();
    w->raise();
    w->activateWindow();
}

void MaintenanceWindow::openOnlineUpdate(Game game)
{
    // The lambda captures by reference, which holds because showOwnedWindow calls it before
    // returning.
    showOwnedWindow(DrawUpdateWindow::formName(game),
                    [&] { return new DrawUpdateWindow(shell(), game, this); });
}

void MaintenanceWindow::openDatabaseDownload()
{
    showOwnedWindow(QString::fromLatin1(DatabaseDownloadWindow::form),
                    [&] { return new DatabaseDownloadWindow(shell(), this); });
}

bool MaintenanceWindow::event(QEvent *e)
{
    // Activation hooks the wheel for this window and then runs the state's activation step.
    // Deactivation only unhooks, and the base handler runs in every case.
    if (e->type() == QEvent::WindowActivate) {
        HookWindowWheel(this);
        ActivateMaintenanceWindow(*state_);
    } else if (e->type() == QEvent::WindowDeactivate) {
        UnhookWindowWheel();
    }
    return ShellWindow::event(e);
}

void MaintenanceWindow::closeEvent(QCloseEvent *e)
{
    // The wheel hook is removed before the base close handling runs.
    UnhookWindowWheel();
    ShellWindow::closeEvent(e);
}

} // namespace zq
