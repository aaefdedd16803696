#include "ui/AnalysisWindowView.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"
#include "ui/FieldBinding.h"
#include "ui/GridView.h"
#include "ui/HoverHighlight.h"
#include "ui/Shell.h"
#include "ui/Twips.h"
#include "ui/WheelHook.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace zq {

// Places the window's controls in twips, as the windows were designed.
struct AnalysisWindowView::Ui {
    Ui(AnalysisWindowView &v, AnalysisWindow &model) : view(v), m(model) {}

    AnalysisWindowView &view;
    AnalysisWindow &m;
    std::vector<QWidget *> order; // the window's order of controls
    GridView *historyView = nullptr;
    GridView *boardView = nullptr;
    GridView *containerView = nullptr;
    QComboBox *secondsList = nullptr;

    void place(QWidget *w, int left, int top, int width, int height)
    {
        w->setGeometry(twipsToPx(left, &view), twipsToPx(top, &view), twipsToPx(width, &view),
                       twipsToPx(height, &view));
        order.push_back(w);
    }

    QPushButton *button(Field &f, int left, int top, int width, int height)
    {
        auto *b = new QPushButton(&view);
        b->setFocusPolicy(Qt::TabFocus);
        bindButton(b, f);
        QObject::connect(b, &QPushButton::clicked, &f, [&f] { f.click(); });
        place(b, left, top, width, height);
        return b;
    }

    QPushButton *pictureButton(Field &f, QStyle::StandardPixmap icon, int left, int top, int width,
                               int height)
    {
        QPushButton *b = button(f, left, top, width, height);
        b->setIcon(view.style()->standardIcon(icon));
        return b;
    }

    // slot: the number of a slot of the group (1..n), whose typing follows
    // the slots' rules; 0 for other edits.
    QLineEdit *edit(Field &f, int left, int top, int width, int height, int slot = 0)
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
        place(e, left, top, width, height);
        return e;
    }

    QLabel *label(Field &f, int left, int top, int width, int height)
    {
        auto *l = new QLabel(&view);
        l->setAlignment(Qt::AlignCenter);
        bindLabel(l, f);
        place(l, left, top, width, height);
        return l;
    }

    QLabel *caption(const QString &text, int left, int top, int width, int height)
    {
        auto *l = new QLabel(text, &view);
        place(l, left, top, width, height);
        return l;
    }

    // Olive bold captions beside the counters.
    QLabel *oliveCaption(const QString &text, int left, int top, int width, Qt::Alignment align)
    {
        QLabel *l = caption(text, left, top, width, 255);
        l->setAlignment(align | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, bgrColor(0x008080));
        l->setPalette(pal);
        return l;
    }

    // The counters' line: "6 er" .. "3 er", then "Ergebnis von", the draw
    // counter and "Ziehungen".
    void buildCounters(int left, int top, int drawCounterWidth)
    {
        Field *counters[] = {&m.counters.six, &m.counters.five, &m.counters.four, &m.counters.three};
        const char *names[] = {"6 er", "5 er", "4 er", "3 er"};
        int x = left;
        for (int i = 0; i < 4; ++i) {
            label(*counters[i], x, top, 495, 255);
            oliveCaption(QString::fromUtf8(names[i]), x + 495, top, 375, Qt::AlignHCenter);
            x += 870;
        }
        oliveCaption(QStringLiteral("Ergebnis von"), x, top, 1215, Qt::AlignRight);
        label(m.drawCounter, x + 1215, top, drawCounterWidth, 255);
        oliveCaption(QStringLiteral("Ziehungen"), x + 1215 + drawCounterWidth, top, 975, Qt::AlignLeft);
    }

    // The title label above a record grid.
    QLabel *gridTitle(const QString &text, GridModel &g, int left, int top)
    {
        QLabel *l = caption(text, left, top, 2415, 255);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        auto sync = [l, &g] { l->setVisible(g.visible()); };
        QObject::connect(&g, &GridModel::changed, l, sync);
        sync();
        return l;
    }

    GridView *grid(GridModel &g, std::function<void()> &clicked, const QString &name, int left, int top,
                   int width, int height)
    {
        auto *v = new GridView(&g, &view);
        v->setAccessibleName(name);
        v->setFixedBack(std::int32_t(m.profile().buttonColour));
        QObject::connect(v, &GridView::cellClicked, &view, [&clicked] {
            if (clicked)
                clicked();
        });
        // A run makes the history grid taller and gives it its resting height back.
        QObject::connect(v, &GridView::heightTwipsChanged, v, [v, this](int twips) {
            if (twips > 0)
                v->resize(v->width(), twipsToPx(twips, &view));
        });
        place(v, left, top, width, height);
        return v;
    }

    void build();
    void buildGenerator();
    void buildFilter();
    void buildAuto();
    void buildFrame(int left, int top, int width);
    void buildRecordButtons(int left, int boardBottom, int containerBottom);
    void buildSecondsList(int left, int top);
};

// The frame buttons in a column of the given width (at least 1095 twips):
// the help picture goes beside the close button where there is room, else
// below it.
void AnalysisWindowView::Ui::buildFrame(int left, int top, int width)
{
    button(m.menuButton, left, top, width, 255);
    pictureButton(m.restoreSizeButton, QStyle::SP_TitleBarNormalButton, left, top + 360, 375, 375);
    pictureButton(m.maximiseButton, QStyle::SP_TitleBarMaxButton, left + 375, top + 360, 495, 375);
    pictureButton(m.closeButton, QStyle::SP_TitleBarCloseButton, left, top + 720, 855, 615);
    if (width >= 1455)
        pictureButton(m.helpPicture, QStyle::SP_MessageBoxInformation, left + 960, top + 720, 495, 495);
    else
        pictureButton(m.helpPicture, QStyle::SP_MessageBoxInformation, left, top + 1380, 495, 495);
}

void AnalysisWindowView::Ui::buildSecondsList(int left, int top)
{
    secondsList = new QComboBox(&view);
    secondsList->addItems(m.secondsItems);
    secondsList->setAccessibleName(QStringLiteral("Sekunden"));
    auto sync = [this] { secondsList->setCurrentText(m.seconds.text()); };
    QObject::connect(&m.seconds, &Field::changed, secondsList, sync);
    QObject::connect(secondsList, &QComboBox::currentTextChanged, &m.seconds,
                     [this](const QString &t) { m.seconds.setText(t); });
    sync();
    place(secondsList, left, top, 1455, 315);
}

void AnalysisWindowView::Ui::buildRecordButtons(int left, int boardBottom, int containerBottom)
{
    button(m.recheckBoardButton, left, boardBottom + 60, 1695, 315);
    button(m.clearBoardButton, left + 1800, boardBottom + 60, 1695, 315);
    button(m.toContainerButton, left + 3600, boardBottom + 60, 2055, 315);
    button(m.recheckContainerButton, left, containerBottom + 60, 1695, 315);
    button(m.markButton, left + 1800, containerBottom + 60, 1095, 315);
    button(m.unmarkButton, left + 3000, containerBottom + 60, 1815, 315);
    button(m.deleteButton, left + 4920, containerBottom + 60, 1695, 315);
}

void AnalysisWindowView::Ui::buildGenerator()
{
    const WindowProfile &p = m.profile();
    const bool twenty = p.group == WindowGroup::Twenty;
    const int first = twenty ? 4560 : 6840;
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 120, 4335, p.historyRestHeight);
    for (int k = 0; k < p.slotCount; ++k) {
        const int left = first + 480 * k;
        AnalysisWindow &w = m;
        button(*w.parkButtons[size_t(k)], left, 480, 375, 555);
        pictureButton(*w.restoreButtons[size_t(k)], QStyle::SP_ArrowDown, left, 1080, 375, 315);
        label(*w.parkLabels[size_t(k)], left, 1440, 375, 255);
        edit(*w.numberGroup[size_t(k)], left, 1800, 375, 375, k + 1);
        button(*w.plusButtons[size_t(k)], left, 2280, 375, 255);
        button(*w.minusButtons[size_t(k)], left, 2520, 375, 255);
        button(*w.goButtons[size_t(k)], left, 2820, 375, 255);
    }
    for (int i = 0; i < 5; ++i)
        edit(*m.recordStatCopies[size_t(i)], (twenty ? 4560 : first) + 600 * i, 3180, 555, 285);

    // The 20-number windows keep the frame right of their 20th slot.
    const int frameLeft = twenty ? 14160 : 4560;
    buildFrame(frameLeft, 120, twenty ? 1095 : 1815);
    pictureButton(m.quitButton, QStyle::SP_BrowserStop, frameLeft, 2280, 855, 615);
    button(m.slideButton, 4560, twenty ? 120 : 3180, 1455, 255);
    const int shift = twenty ? 1560 : 0;
    pictureButton(m.clearButton, QStyle::SP_DialogResetButton, 4560, 3540, 495, 375);
    button(m.checkButton, 5640 + shift, 3540, 1935, 375);
    button(m.randomButton, 7680 + shift, 3540, 2055, 375);
    button(m.allGoButton, 9840 + shift, 3540, 1695, 375);
    button(m.countButton, twenty ? 7680 : 11640, twenty ? 3180 : 3540, 1335, 315);
    buildSecondsList(twenty ? 9120 : 9960, 3180);
    if (p.group == WindowGroup::Six) {
        button(m.checkDrawButton, 4560, 1560, 2160, 315);
        button(m.removeMarksButton, 4560, 1920, 2160, 315);
    }
    buildCounters(4560, 3990, twenty ? 735 : 1095);
    const int boardTop = 4560, boardH = 1920, contTop = 7080, contH = 1500;
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, 4560, boardTop - 255);
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, boardTop, 9135, boardH);
    gridTitle(QStringLiteral("Sammelcontainer"), m.container, 4560, contTop - 255);
    containerView = grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), 4560, contTop, 9135, contH);
    buildRecordButtons(4560, boardTop + boardH, contTop + contH);
}

void AnalysisWindowView::Ui::buildFilter()
{
    const WindowProfile &p = m.profile();
    for (int k = 0; k < int(m.numberGroup.size()); ++k) {
        const bool second = k >= 25;
        const int left = 1200 + 480 * (second ? k - 25 : k);
        const int base = second ? 2160 : 360;
        button(*m.parkButtons[size_t(k)], left, base, 375, 555);
        pictureButton(*m.restoreButtons[size_t(k)], QStyle::SP_ArrowDown, left, base + 600, 375, 315);
        label(*m.parkLabels[size_t(k)], left, base + 960, 375, 255);
        edit(*m.numberGroup[size_t(k)], left, base + 1200, 375, 375, k + 1);
    }
    button(m.parkAllButton, 360, 360, 615, 555);
    button(m.fillAllButton, 360, 960, 615, 555);
    pictureButton(m.quitButton, QStyle::SP_BrowserStop, 360, 2160, 615, 675);
    buildFrame(13200, 120, 1815);
    button(m.checkButton, 13200, 1560, 1935, 375);
    pictureButton(m.clearButton, QStyle::SP_DialogResetButton, 13200, 2040, 495, 375);
    button(m.countButton, 13800, 2040, 1335, 315);
    button(m.sweepParkButton, 13200, 3360, 975, 375);
    button(m.sweepAddButton, 14160, 3360, 975, 375);
    caption(QStringLiteral("Durchlauf -"), 13200, 3120, 975, 255);
    caption(QStringLiteral("Durchlauf +"), 14160, 3120, 975, 255);
    caption(QStringLiteral("Zahlenanzahl    :"), 13200, 3840, 1215, 255);
    label(m.testCount, 14400, 3840, 495, 255);
    caption(QStringLiteral("ausgeschieden"), 13200, 4140, 1215, 255);
    label(m.excludedCount, 14400, 4140, 495, 255);
    buildSecondsList(13200, 4500);
    const bool covering = !p.yearAnalysis;
    if (covering) {
        const int left = p.game == Game::Saturday ? 960 : 1080;
        auto *off = new QRadioButton(QStringLiteral("nicht abdeckend prüfen"), &view);
        auto *on = new QRadioButton(QStringLiteral("Abdeckend prüfen"), &view);
        place(off, left, 4080, 2055, 255);
        place(on, left, 4320, 1695, 255);
        for (auto [radio, field] : {std::pair{off, &m.coveringOff}, std::pair{on, &m.coveringOn}}) {
            QRadioButton *r = radio;
            Field *f = field;
            bindLook(r, *f);
            auto sync = [r, f] { r->setChecked(f->text() == QLatin1String("1")); };
            QObject::connect(f, &Field::changed, r, sync);
            QObject::connect(r, &QRadioButton::toggled, f,
                             [f](bool c) { f->setText(c ? QStringLiteral("1") : QString()); });
            sync();
        }
    }
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 4680, 4335, 5655);
    if (covering) {
        button(m.newHistoryButton, 3360, 4320, 855, 315);
        button(m.newContainerButton, 13800, 6660, 855, 315);
    }
    buildCounters(4560, 4080, 735);
    const int boardTop = 4680, boardH = 1560, contTop = 6660, contH = 1560;
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, boardTop, 8640, boardH);
    containerView = grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), 4560, contTop, 8640, contH);
    buildRecordButtons(4560, boardTop + boardH, contTop + contH);
}

void AnalysisWindowView::Ui::buildAuto()
{
    QLabel *title = label(m.historyTitle, 120, 120, 4215, 255);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 375, 4215, 10440);
    for (int k = 0; k < int(m.numberGroup.size()); ++k)
        edit(*m.numberGroup[size_t(k)], 4560 + 420 * k, 1800, 375, 375);
    // The stop button, with the run buttons in one column below it.
    auto *quit = pictureButton(m.quitButton, QStyle::SP_BrowserStop, 13560, 120, 1515, 1035);
    quit->setIconSize(quit->size() / 2);
    button(m.quitButtonSmall, 13560, 120, 255, 195)->raise();
    for (size_t i = 0; i < m.runButtons.size(); ++i)
        button(*m.runButtons[i], 13560, 1260 + 420 * int(i), 1515, 375);
    button(m.countButton, 13560, 1260 + 4200, 1515, 375);
    label(m.runCounter, 4560, 1200, 735, 255);
    label(m.runOfLabel, 5340, 1200, 1095, 255);
    buildSecondsList(4560, 600);
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, 4560, 2640 - 255);
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, 2640, 8880, 3720);
    // The container buttons light up under the pointer.
    for (auto [field, left] : {std::pair{&m.toContainerButton, 4560}, std::pair{&m.openContainerButton, 6720},
                               std::pair{&m.closeContainerButton, 8880}})
        ButtonHoverHighlight::install(button(*field, left, 6480, 2055, 375), HoverStyle::YellowOnFace);
    gridTitle(QStringLiteral("Sammelcontainer"), m.container, 4560, 7200 - 255);
    containerView = grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), 4560, 7200, 8880, 3600);
}

void AnalysisWindowView::Ui::build()
{
    const WindowProfile &p = m.profile();
    if (p.isAuto())
        buildAuto();
    else if (p.isFilter())
        buildFilter();
    else
        buildGenerator();
    // Where the wait text shows during a run.
    int waitLeft = 6840, waitTop = 120;
    if (p.isAuto()) {
        waitLeft = 6600;
        waitTop = 1200;
    } else if (p.isFilter()) {
        waitLeft = 5040;
        waitTop = 3840;
    } else if (p.group == WindowGroup::Twenty) {
        waitLeft = 6120;
    }
    label(m.waitText, waitLeft, waitTop, 4815, 285)->setStyleSheet(QStringLiteral("font-weight: bold"));
    m.waitText.setVisible(false);
    // The grids the wheel reaches come first; the slots and other text boxes
    // fill its remaining places. The other grids and the seconds list lie
    // beyond them.
    const WheelGrids &reach = p.look.wheelGrids;
    std::vector<QWidget *> wheelOrder;
    for (auto [grid, reached] : {std::pair{historyView, reach.history}, std::pair{boardView, reach.board},
                                 std::pair{containerView, reach.container}})
        if (reached)
            wheelOrder.push_back(grid);
    for (QWidget *w : order)
        if (qobject_cast<QLineEdit *>(w))
            wheelOrder.push_back(w);
    setWheelOrder(&view, wheelOrder);
    refuseOwnWheel(secondsList);
}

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
    setPalette(pal);
    setAutoFillBackground(true);
    // The windows were laid out for a small sans-serif face at 8 points.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8);
    setFont(font);

    ui_ = std::make_unique<Ui>(*this, *model_);
    ui_->build();

    AnalysisWindow &w = *model_;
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
        if (d.height > 0)
            setOuterGeometry(d.height, d.width, d.top);
    });
    connect(&w, &AnalysisWindow::idle, this, [this] {
        if (closePending_)
            close();
    });

    const WindowProfile &p = profile;
    if (p.openingOuter.height > 0) {
        resize(twipsToPx(p.openingOuter.width, this), twipsToPx(p.openingOuter.height, this));
    } else {
        resize(twipsToPx(p.clientSize.width, this), twipsToPx(p.clientSize.height, this));
    }
    bindOperations(w);
    LoadAnalysisWindow(w);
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
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    resize(std::max(1, twipsToPx(widthTwips, this) - extraW), std::max(1, twipsToPx(heightTwips, this) - extraH));
    move(frame.x(), twipsToPx(topTwips, this));
}

void AnalysisWindowView::closeEvent(QCloseEvent *e)
{
    UnhookWindowWheel();
    if (model_->busy()) {
        // A run of this window is letting events through: stop it, and close
        // once it has returned.
        model_->requestStop();
        closePending_ = true;
        hide();
        e->ignore();
        return;
    }
    e->accept();
    shell_.scheduleQuitCheck();
}

void AnalysisWindowView::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            HookWindowWheel(this);
        else
            UnhookWindowWheel();
    }
    QWidget::changeEvent(e);
}

} // namespace zq
