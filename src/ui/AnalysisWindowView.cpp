/*
 * Builds an analysis window's widgets from its model and profile and wires the window to the
 * shell. Ui creates each control through small helpers that bind it to a model Field, place it in
 * twips and append it to a list in creation order. build() picks the automatic, filter or
 * generator layout and then derives the mouse-wheel order from that list. The view forwards the
 * model's requests to the shell and to its own window state, and loads the model's data. A close
 * that arrives during a run is held back until the model reports idle.
 */
#include "ui/AnalysisWindowView.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"
#include "ui/FieldBinding.h"
#include "ui/GridView.h"
#include "ui/HoverHighlight.h"
#include "ui/PictureButton.h"
#include "ui/Pictures.h"
#include "ui/Shell.h"
#include "ui/Twips.h"
#include "ui/WheelHook.h"
#include "ui/WindowPlaces.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zq {

namespace {

// Olive: the captions beside the counters, the parking labels and the
// automatic run's counter.
constexpr std::int32_t olive = 0x008080;

} // namespace

// Builds the window's controls at their places (WindowPlaces), in the
// window's order of controls.
struct AnalysisWindowView::Ui {
    Ui(AnalysisWindowView &v, AnalysisWindow &model) : view(v), m(model) {}

    AnalysisWindowView &view;
    AnalysisWindow &m;
    // Every control placed through place() is appended here in build order, and build() later
    // takes the line edits from it in that same order.
    std::vector<QWidget *> order; // the window's order of controls
    GridView *historyView = nullptr;
    GridView *boardView = nullptr;
    GridView *containerView = nullptr;
    QComboBox *secondsList = nullptr;

    void place(QWidget *w, const TwipsRect &r)
    {
        // All places are given in twips; placeTwips turns them into pixels for this view.
        placeTwips(w, r.left, r.top, r.width, r.height);
        order.push_back(w);
    }

    // Every button is a PictureButton owned by the view. TabFocus lets the keyboard reach it but
    // keeps a mouse click from taking focus. Clicks call the Field's click(), with the Field as
    // the connection's context object.
    QPushButton *button(Field &f, const TwipsRect &r)
    {
        auto *b = new PictureButton(&view);
        b->setFocusPolicy(Qt::TabFocus);
        bindButton(b, f);
        QObject::connect(b, &QPushButton::clicked, &f, [&f] { f.click(); });
        place(b, r);
        return b;
    }

    // A button showing a picture of picturePx pixels, above its caption if
    // it has one.
    QPushButton *pictureButton(Field &f, Picture picture, int picturePx, const TwipsRect &r)
    {
        QPushButton *b = button(f, r);
        b->setIcon(pictureIcon(picture, picturePx));
        b->setIconSize(QSize(picturePx, picturePx));
        return b;
    }

    // slot: the number of a slot of the group (1..n), whose typing follows
    // the slots' rules; 0 for other edits.
    QLineEdit *edit(Field &f, const TwipsRect &r, int slot = 0)
    {
        auto *e = new QLineEdit(&view);
        e->setAlignment(Qt::AlignCenter);
        QFont font = e->font();
        font.setBold(true);
        e->setFont(font);
        if (slot > 0)
            bindSlotEdit(e, m, slot);
        else
            bindEdit(e, f);
        place(e, r);
        return e;
    }

    QLabel *label(Field &f, const TwipsRect &r, LookDefaults defaults = {})
    {
        auto *l = new QLabel(&view);
        l->setAlignment(Qt::AlignCenter);
        bindLabel(l, f, defaults);
        place(l, r);
        return l;
    }

    // Bold "MS Sans Serif" (or a face like it) at the given size.
    static QFont classicBold(double points)
    {
        // Several families are listed so that Qt can fall back to the next one when the first is
        // not installed.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPointSizeF(points);
        font.setBold(true);
        return font;
    }

    QLabel *caption(const QString &text, const TwipsRect &r)
    {
        // A plain static text bound to no Field; its text never changes after construction.
        auto *l = new QLabel(text, &view);
        place(l, r);
        return l;
    }

    // Olive bold captions beside the counters.
    QLabel *oliveCaption(const QString &text, const TwipsRect &r, Qt::Alignment align)
    {
        QLabel *l = caption(text, r);
        l->setAlignment(align | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, bgrColor(olive));
        l->setPalette(pal);
        return l;
    }

    // The counters' line: "6 er" .. "3 er"; then, where the profile says,
    // "Ergebnis von", the draw counter and "Ziehungen".
    void buildCounters(TwipsPoint line)
    {
        WinCounters &c = m.check.counters;
        Field *counters[] = {&c.six, &c.five, &c.four, &c.three};
        const char *names[] = {"6 er", "5 er", "4 er", "3 er"};
        const CounterPlaces &at = counterPlaces();
        for (int i = 0; i < 4; ++i) {
            const TwipsPoint from{line.left + at.pitch * i, line.top};
            label(*counters[i], placedFrom(from, at.counter));
            oliveCaption(QString::fromUtf8(names[i]), placedFrom(from, at.caption), Qt::AlignHCenter);
        }
        const DrawCounterPlaces &draw = drawCounterPlaces(m.profile().look.drawCounter);
        if (draw.counter.width == 0)
            return;
        oliveCaption(QStringLiteral("Ergebnis von"), placedFrom(line, draw.from), draw.fromAlign);
        label(m.check.drawCounter, placedFrom(line, draw.counter));
        oliveCaption(QStringLiteral("Ziehungen"), placedFrom(line, draw.draws), draw.drawsAlign);
    }

    // The title label above a record grid placed at r.
    QLabel *gridTitle(const QString &text, GridModel &g, const TwipsRect &r)
    {
        // The title is placed relative to the grid's top-left corner, so moving the grid's place
        // moves its title as well.
        QLabel *l = caption(text, placedFrom({r.left, r.top}, gridTitlePlace()));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // The title follows the grid's visibility on every change signal and once at build time.
        // Because the label is the context object, the connection ends when the label goes.
        auto sync = [l, &g] { l->setVisible(g.visible()); };
        QObject::connect(&g, &GridModel::changed, l, sync);
        sync();
        return l;
    }

    // clicked is captured by reference and tested at click time, so a function the model assigns
    // after the build is still the one called.
    GridView *grid(GridModel &g, std::function<void()> &clicked, const QString &name, const TwipsRect &r)
    {
        auto *v = new GridView(&g, &view);
        v->setAccessibleName(name);
        v->setFixedBack(std::int32_t(m.profile().buttonColour));
        // Only the board takes the profile's board colours; the other grids keep the view's
        // defaults apart from the fixed-cell back colour.
        if (&g == &m.board)
            v->setColours(m.profile().look.board);
        QObject::connect(v, &GridView::cellClicked, &view, [&clicked] {
            if (clicked)
                clicked();
        });
        // A run makes the history grid taller and gives it its resting height back.
        QObject::connect(v, &GridView::heightTwipsChanged, v, [v, this](int twips) {
            // Zero means the grid's designed height and is ignored. Only the height changes; the
            // width stays.
            if (twips > 0)
                v->resize(v->width(), twipsToPx(twips, &view));
        });
        place(v, r);
        return v;
    }

    GridView *boardGrid(const TwipsRect &r)
    {
        return grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), r);
    }

    GridView *containerGrid(const TwipsRect &r)
    {
        return grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), r);
    }

    void build();
    void buildGenerator();
    void buildFilter();
    void buildAuto();
    void buildFrame();
    void buildSlotColumn(int k, const SlotPlaces &slotPlaces);
    void buildClearButton();
    void buildStatCopies(const CaptionedRowPlaces &at);
    void buildGoLabels(const GoLabelPlaces &at);
    void buildRecordButtons(const TwipsRect &board, const TwipsRect &container);
    void buildSecondsList(const TwipsRect &r);
};

// The frame buttons: menu, default size, maximise, close, help and quit,
// where the window's profile puts them.
void AnalysisWindowView::Ui::buildFrame()
{
    // A menu place of zero width means the profile has no frame buttons, and all six are then left
    // out.
    const FramePlaces &f = framePlaces(m.profile().look.frame);
    if (f.menu.width == 0)
        return;
    const PicturePixels &px = picturePixels();
    button(m.frame.menuButton, f.menu);
    pictureButton(m.frame.restoreSizeButton, Picture::WindowNormal, px.windowSize, f.restore);
    pictureButton(m.frame.maximiseButton, Picture::WindowLarge, px.windowSize, f.maximise);
    pictureButton(m.frame.closeButton, Picture::WindowSmall, px.close, f.close);
    pictureButton(m.frame.helpPicture, Picture::Info, px.help, f.help);
    pictureButton(m.frame.quitButton, Picture::StopSign, px.stop, f.quit);
}

// Slot k's column: park button with its picture above the caption, restore
// button, parking label and slot; then "+", "-" and "go" where the window
// has them.
void AnalysisWindowView::Ui::buildSlotColumn(int k, const SlotPlaces &slotPlaces)
{
    // Every part of the column is placed relative to the slot's column origin. Index k selects the
    // same slot in each per-slot list of the model.
    const TwipsPoint at = slotPlaces.columnOf(k);
    const SlotColumnPlaces &column = slotPlaces.column;
    const PicturePixels &px = picturePixels();
    const size_t i = size_t(k);
    pictureButton(*m.entry.parkButtons[i], Picture::ParkSign, px.park, placedFrom(at, column.park));
    pictureButton(*m.entry.restoreButtons[i], Picture::RestoreArrow, px.restore, placedFrom(at, column.restore));
    label(*m.entry.parkLabels[i], placedFrom(at, column.parkLabel), {.fore = olive})
        ->setFont(classicBold(m.profile().look.parkLabelPoints));
    edit(*m.entry.numberGroup[i], placedFrom(at, column.slot), k + 1);
    // A plus place of zero width means the window has no "+", "-" or "go" buttons for its slots.
    if (column.plus.width == 0)
        return;
    button(*m.entry.plusButtons[i], placedFrom(at, column.plus));
    button(*m.entry.minusButtons[i], placedFrom(at, column.minus));
    button(*m.goRows.buttons[i], placedFrom(at, column.go));
}

// The clear button: a white cross on a red disc, left of slot 1.
void AnalysisWindowView::Ui::buildClearButton()
{
    // A zero width means the profile has no clear button.
    const TwipsRect &r = m.profile().look.clearButton;
    if (r.width > 0)
        pictureButton(m.entry.clearButton, Picture::ClearCross, picturePixels().clear, r);
}

void AnalysisWindowView::Ui::buildSecondsList(const TwipsRect &r)
{
    // Field and list mirror each other: a change to the field sets the list's text, and a text
    // chosen in the list is written back into the field. sync() runs once so the list opens on the
    // field's current value.
    secondsList = new QComboBox(&view);
    secondsList->addItems(m.entry.secondsItems);
    secondsList->setAccessibleName(QStringLiteral("Sekunden"));
    auto sync = [this] { secondsList->setCurrentText(m.entry.seconds.text()); };
    QObject::connect(&m.entry.seconds, &Field::changed, secondsList, sync);
    QObject::connect(secondsList, &QComboBox::currentTextChanged, &m.entry.seconds,
                     [this](const QString &t) { m.entry.seconds.setText(t); });
    sync();
    place(secondsList, r);
}

// The board's buttons under the board, the container's under the container.
void AnalysisWindowView::Ui::buildRecordButtons(const TwipsRect &board, const TwipsRect &container)
{
    // Both sets of buttons are placed relative to the bottom-left corner of their grid, so their
    // places do not depend on how tall the grids are.
    const RecordButtonPlaces &at = recordButtonPlaces();
    const TwipsPoint underBoard{board.left, board.top + board.height};
    const TwipsPoint underContainer{container.left, container.top + container.height};
    button(m.records.recheckBoardButton, placedFrom(underBoard, at.recheckBoard));
    button(m.records.clearBoardButton, placedFrom(underBoard, at.clearBoard));
    button(m.records.toContainerButton, placedFrom(underBoard, at.toContainer));
    button(m.records.recheckContainerButton, placedFrom(underContainer, at.recheckContainer));
    button(m.records.markButton, placedFrom(underContainer, at.mark));
    button(m.records.unmarkButton, placedFrom(underContainer, at.unmark));
    button(m.records.deleteButton, placedFrom(underContainer, at.remove));
}

// The stored result of a re-checked record beside or under its caption; the
// first field holds the total or "ungültig", the others counts.
void AnalysisWindowView::Ui::buildStatCopies(const CaptionedRowPlaces &at)
{
    oliveCaption(QString::fromUtf8(m.profile().variation.statCopiesCaption), at.caption, at.captionAlign);
    // Each following field starts after the previous one plus the gap and takes the common width.
    // Example: first at left 100, width 500, gap 20, width 300 places the second at 620 and the
    // third at 940, both 300 wide.
    TwipsRect r = at.first;
    for (auto &copy : m.records.statCopies) {
        edit(*copy, r);
        r.left += r.width + at.gap;
        r.width = at.width;
    }
}

// Which row runs and how many checks are left, shown while go rows run.
void AnalysisWindowView::Ui::buildGoLabels(const GoLabelPlaces &at)
{
    const std::pair<Field *, const TwipsRect *> titles[] = {
        {&m.goRows.rowTitle, &at.rowTitle},
        {&m.goRows.remainingChecksTitle, &at.checksTitle},
        {&m.goRows.remainingCombinationsTitle, &at.combinationsTitle},
    };
    // The three titles are right-aligned so that they end next to the values beside them.
    for (auto [field, r] : titles)
        label(*field, *r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(m.goRows.rowNumber, at.rowNumber);
    label(m.goRows.remainingChecks, at.checks);
    label(m.goRows.remainingCombinations, at.combinations);
}

void AnalysisWindowView::Ui::buildGenerator()
{
    const WindowProfile &p = m.profile();
    const GeneratorPlaces &at = generatorPlaces(p.group);
    TwipsRect history = at.history;
    // The grid keeps its designed place but takes the profile's resting height. A run later
    // resizes it through heightTwipsChanged.
    history.height = p.historyRestHeight;
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), history);
    // Slot columns are built before the stat copies, so in the wheel order the slot edits come
    // before the stat-copy edits.
    for (int k = 0; k < p.slotCount; ++k)
        buildSlotColumn(k, at.numberGroup);
    buildStatCopies(at.statCopies);

    buildFrame();
    buildClearButton();
    button(m.entry.slideButton, at.slide);
    button(m.check.checkButton, at.check);
    button(m.entry.randomButton, at.random);
    button(m.goRows.checkAllButton, at.checkAll);
    button(m.records.countButton, at.count);
    buildSecondsList(at.seconds);
    buildCounters(at.counters);
    buildGoLabels(at.goLabels);
    // The check-draw and remove-marks buttons come as a pair; a check-draw place of zero width
    // leaves both out.
    if (at.checkDraw.width > 0) {
        button(m.check.checkDrawButton, at.checkDraw);
        button(m.check.removeMarksButton, at.removeMarks);
    }
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, at.board);
    boardView = boardGrid(at.board);
    gridTitle(QStringLiteral("Sammelcontainer"), m.container, at.container);
    containerView = containerGrid(at.container);
    buildRecordButtons(at.board, at.container);
}

void AnalysisWindowView::Ui::buildFilter()
{
    const WindowProfile &p = m.profile();
    const FilterPlaces &at = filterPlaces();
    // The number of slot columns comes from the model's number group here, not from the profile's
    // slot count.
    for (int k = 0; k < int(m.entry.numberGroup.size()); ++k)
        buildSlotColumn(k, at.numberGroup);
    button(m.filter.parkAllButton, at.parkAll);
    button(m.filter.fillAllButton, at.fillAll);
    buildFrame();
    buildClearButton();
    button(m.check.checkButton, at.check);
    button(m.records.countButton, at.count);
    pictureButton(m.filter.sweepParkButton, Picture::ArrowLeft, picturePixels().sweep, at.sweepPark);
    pictureButton(m.filter.sweepAddButton, Picture::ArrowRight, picturePixels().sweep, at.sweepAdd);
    // The profile chooses between one caption spanning both sweep buttons and a separate caption
    // over each.
    if (p.look.sweepCaptionSpans) {
        caption(QStringLiteral("Durchlauf -     Durchlauf +"), at.sweepCaptions);
    } else {
        caption(QStringLiteral("Durchlauf -"), at.sweepParkCaption);
        caption(QStringLiteral("Durchlauf +"), at.sweepAddCaption);
    }
    // The two counts under their title.
    caption(QStringLiteral("Zahlenanzahl    :"), at.countsTitle);
    caption(QStringLiteral("geprüft werden"), at.testCaption);
    label(m.filter.testCount, at.testCount);
    caption(QStringLiteral("ausgeschieden"), at.excludedCaption);
    label(m.filter.excludedCount, at.excludedCount);
    buildSecondsList(at.seconds);
    const TwipsPoint coveringLeft{p.look.coveringOptionsLeft, 0};
    // A positive coveringOptionsLeft turns on the two covering radios and the new-history button
    // here, and the new-container button further down.
    if (coveringLeft.left > 0) {
        // On the window's tint.
        const LookDefaults tint{.back = std::int32_t(p.buttonColour)};
        auto *off = new QRadioButton(QStringLiteral("nicht abdeckend prüfen"), &view);
        auto *on = new QRadioButton(QStringLiteral("Abdeckend prüfen"), &view);
        place(off, placedFrom(coveringLeft, at.coveringOff));
        place(on, placedFrom(coveringLeft, at.coveringOn));
        // Each pair is unpacked into plain locals, which the lambdas capture by value.
        for (auto [radio, field] : {std::pair{off, &m.filter.coveringOff}, std::pair{on, &m.filter.coveringOn}}) {
            QRadioButton *r = radio;
            Field *f = field;
            r->setAutoFillBackground(true);
            bindLook(r, *f, tint);
            // A radio is checked when its field holds exactly "1". Toggling writes "1" or an empty
            // text, so checking one radio writes "1" into its field and empties the other field
            // when Qt's auto-exclusive buttons uncheck the other radio.
            auto sync = [r, f] { r->setChecked(f->text() == QLatin1String("1")); };
            QObject::connect(f, &Field::changed, r, sync);
            QObject::connect(r, &QRadioButton::toggled, f,
                             [f](bool c) { f->setText(c ? QStringLiteral("1") : QString()); });
            sync();
        }
        button(m.filter.newHistoryButton, at.newHistory);
    }
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), at.history);
    buildCounters(at.counters);
    boardView = boardGrid(at.board);
    containerView = containerGrid(at.container);
    if (coveringLeft.left > 0)
        button(m.filter.newContainerButton, at.newContainer);
    buildRecordButtons(at.board, at.container);
}

void AnalysisWindowView::Ui::buildAuto()
{
    const AutoPlaces &at = autoPlaces();
    QLabel *title = label(m.autoRun.historyTitle, at.historyTitle);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), at.history);
    // Here the slot edits are placed alone, without park, restore or parking label.
    for (int k = 0; k < int(m.entry.numberGroup.size()); ++k)
        edit(*m.entry.numberGroup[size_t(k)], placedFrom(at.numberGroup.columnOf(k), at.numberGroup.column.slot));
    pictureButton(m.frame.quitButton, Picture::StopSign, picturePixels().bigStop, at.stop);
    // raise() lifts the small stop button above the sibling widgets in the stacking order.
    button(m.frame.quitButtonSmall, at.smallStop)->raise();
    TwipsRect run = at.firstRun;
    for (auto &runButton : m.autoRun.runButtons) {
        button(*runButton, run);
        // The run buttons are stacked downward, each runPitch below the one before.
        run.top += at.runPitch;
    }
    button(m.records.countButton, at.count);
    // The run counter, right-aligned, and " von N " beside it.
    for (auto [field, r, align] : {std::tuple{&m.check.runCounter, &at.runCounter, Qt::AlignRight},
                                   std::tuple{&m.autoRun.runOfLabel, &at.runOf, Qt::AlignLeft}}) {
        QLabel *l = label(*field, *r, {.fore = olive});
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(classicBold(at.runCounterPoints));
    }
    buildSecondsList(at.seconds);
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, at.board);
    boardView = boardGrid(at.board);
    // The container buttons light up under the pointer.
    for (auto [field, r] : {std::pair{&m.records.toContainerButton, &at.toContainer},
                            std::pair{&m.autoRun.openContainerButton, &at.openContainer},
                            std::pair{&m.autoRun.closeContainerButton, &at.closeContainer}})
        ButtonHoverHighlight::install(button(*field, *r), HoverStyle::YellowOnFace);
    gridTitle(QStringLiteral("Sammelcontainer"), m.container, at.container);
    containerView = containerGrid(at.container);
}

void AnalysisWindowView::Ui::build()
{
    const WindowProfile &p = m.profile();
    TwipsRect waitPlace;
    // The automatic check comes first, then the filter check; any other profile gets the generator
    // layout. The wait text's place comes from the same set of places.
    if (p.isAuto()) {
        buildAuto();
        waitPlace = autoPlaces().waitText;
    } else if (p.isFilter()) {
        buildFilter();
        waitPlace = filterPlaces().waitText;
    } else {
        buildGenerator();
        waitPlace = generatorPlaces(p.group).waitText;
    }
    // Where the wait text shows during a run.
    QLabel *wait = label(m.check.waitText, waitPlace);
    // Bold, and smaller where the text would be cut at the label's edges.
    QFont bold = wait->font();
    bold.setBold(true);
    // The label already has its pixel size from place(), so its width and height can be used here
    // to fit the profile's wait text.
    wait->setFont(fittedFont(bold, QString::fromUtf8(p.waitText), wait->width() - 2, wait->height(), 6, 0.5));
    // The wait text is hidden through its field until a run shows it.
    m.check.waitText.setVisible(false);
    // The grids the wheel reaches come first; the slots and other text boxes
    // fill its remaining places. The other grids and the seconds list lie
    // beyond them.
    const WheelGrids &reach = p.look.wheelGrids;
    std::vector<QWidget *> wheelOrder;
    // Reached grids come first, always in the order history, board, container. The line edits
    // follow in the order they were built.
    for (auto [grid, reached] : {std::pair{historyView, reach.history}, std::pair{boardView, reach.board},
                                 std::pair{containerView, reach.container}})
        if (reached)
            wheelOrder.push_back(grid);
    for (QWidget *w : order)
        if (qobject_cast<QLineEdit *>(w))
            wheelOrder.push_back(w);
    setWheelOrder(&view, wheelOrder);
    // The seconds list is created in every layout, so it is never null here.
    refuseOwnWheel(secondsList);
}

// The model is owned by the view. With WA_DeleteOnClose, an accepted close deletes the view and
// the model with it.
AnalysisWindowView::AnalysisWindowView(const WindowProfile &profile, Shell &shell, QWidget *parent)
    : QWidget(parent, Qt::Window),
      model_(std::make_unique<AnalysisWindow>(profile, shell.host(), shell.folder(), &shell.containerRegistry())),
      shell_(shell)
{
    setObjectName(QString::fromUtf8(profile.form));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(profile.caption());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColor(std::int32_t(profile.background)));
    pal.setColor(QPalette::Button, bgrColor(std::int32_t(profile.buttonColour)));
    // Disabled captions stay readable on the silver buttons of the Wednesday windows.
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, bgrColor(0x808080));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(designFont());

    // The Ui is built after the palette and font are set, so the controls it creates start with
    // them.
    ui_ = std::make_unique<Ui>(*this, *model_);
    ui_->build();

    AnalysisWindow &w = *model_;
    // A close requested by the model goes through closeEvent, which may still hold it back while
    // the model is busy.
    connect(&w, &AnalysisWindow::closeRequested, this, &QWidget::close);
    connect(&w, &AnalysisWindow::exitRequested, this, [this](bool forced) { shell_.exitProgram(forced); });
    connect(&w, &AnalysisWindow::menuRequested, this, [this] { shell_.showMainMenu(this); });
    connect(&w, &AnalysisWindow::helpRequested, this, [this] {
        shell_.openHelp(model_->profile().isFilter() ? HelpKind::Filters : HelpKind::Generators);
    });
    connect(&w, &AnalysisWindow::maximiseRequested, this, [this] { setWindowState(Qt::WindowMaximized); });
    connect(&w, &AnalysisWindow::defaultSizeRequested, this, [this] {
        setWindowState(Qt::WindowNoState);
        const DefaultSize &d = model_->profile().defaultSize;
        // Without a designed height, only the maximised state is dropped and the current size
        // stays.
        if (d.height > 0)
            setOuterGeometry(d.height, d.width, d.top);
    });
    // closePending_ is set only by closeEvent while busy. The repeated close() goes through
    // closeEvent again and is held back once more if the model is still busy.
    connect(&w, &AnalysisWindow::idle, this, [this] {
        if (closePending_)
            close();
    });

    const WindowProfile &p = profile;
    // A profile with an opening outer size gets it as a first client size; otherwise the designed
    // client size is used.
    if (p.openingOuter.height > 0) {
        resize(twipsToPx(p.openingOuter.width, this), twipsToPx(p.openingOuter.height, this));
    } else {
        resize(twipsToPx(p.clientSize.width, this), twipsToPx(p.clientSize.height, this));
    }
    bindOperations(w);
    LoadAnalysisWindow(w);
    // The outer geometry is applied again on the next turn of the event loop, so the frame sizes
    // are measured then rather than inside the constructor.
    if (p.openingOuter.height > 0)
        QTimer::singleShot(0, this, [this] {
            const DefaultSize &o = model_->profile().openingOuter;
            setOuterGeometry(o.height, o.width, o.top);
        });
    shell.registerWindow(this);
}

AnalysisWindowView::~AnalysisWindowView() = default;

void AnalysisWindowView::setOuterGeometry(int heightTwips, int widthTwips, int topTwips)
{
    // Outer size: subtract the frame the window manager adds, if known.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // Example: a frame 810 by 640 around a client 800 by 600 gives extraW 10 and extraH 40, which
    // are taken off the converted twips. The result is kept at least 1 pixel.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    resize(std::max(1, twipsToPx(widthTwips, this) - extraW), std::max(1, twipsToPx(heightTwips, this) - extraH));
    // The horizontal position of the frame stays; only the top comes from twips.
    move(frame.x(), twipsToPx(topTwips, this));
}

void AnalysisWindowView::closeEvent(QCloseEvent *e)
{
    // The wheel hook is removed on every close attempt, including one that is then held back.
    UnhookWindowWheel();
    if (model_->busy()) {
        // A run of this window is letting events through: stop it, and close
        // once it has returned.
        model_->requestStop();
        // The window is hidden but kept alive, because the run still has to return into it. The
        // idle handler repeats the close.
        closePending_ = true;
        hide();
        e->ignore();
        return;
    }
    e->accept();
    // Only an accepted close asks the shell to check whether the program should quit.
    shell_.scheduleQuitCheck();
}

void AnalysisWindowView::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange) {
        // The wheel hook follows activation: it is installed when the window becomes active and
        // removed when it stops being active.
        if (isActiveWindow())
            HookWindowWheel(this);
        else
            UnhookWindowWheel();
    }
    QWidget::changeEvent(e);
}

} // namespace zq
