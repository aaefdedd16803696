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

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
        placeTwips(w, left, top, width, height);
        order.push_back(w);
    }

    QPushButton *button(Field &f, int left, int top, int width, int height)
    {
        auto *b = new PictureButton(&view);
        b->setFocusPolicy(Qt::TabFocus);
        bindButton(b, f);
        QObject::connect(b, &QPushButton::clicked, &f, [&f] { f.click(); });
        place(b, left, top, width, height);
        return b;
    }

    QPushButton *button(Field &f, const TwipsRect &r) { return button(f, r.left, r.top, r.width, r.height); }

    // A button showing a picture of picturePx pixels, above its caption if
    // it has one.
    QPushButton *pictureButton(Field &f, Picture picture, int picturePx, int left, int top, int width, int height)
    {
        QPushButton *b = button(f, left, top, width, height);
        b->setIcon(pictureIcon(picture, picturePx));
        b->setIconSize(QSize(picturePx, picturePx));
        return b;
    }

    QPushButton *pictureButton(Field &f, Picture picture, int picturePx, const TwipsRect &r)
    {
        return pictureButton(f, picture, picturePx, r.left, r.top, r.width, r.height);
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

    QLabel *label(Field &f, int left, int top, int width, int height, LookDefaults defaults = {})
    {
        auto *l = new QLabel(&view);
        l->setAlignment(Qt::AlignCenter);
        bindLabel(l, f, defaults);
        place(l, left, top, width, height);
        return l;
    }

    // Bold "MS Sans Serif" (or a face like it) at the given size.
    static QFont classicBold(double points)
    {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPointSizeF(points);
        font.setBold(true);
        return font;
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

    // The counters' line: "6 er" .. "3 er"; then, where the profile says,
    // "Ergebnis von", the draw counter and "Ziehungen".
    void buildCounters(int left, int top)
    {
        WinCounters &c = m.check.counters;
        Field *counters[] = {&c.six, &c.five, &c.four, &c.three};
        const char *names[] = {"6 er", "5 er", "4 er", "3 er"};
        int x = left;
        for (int i = 0; i < 4; ++i) {
            label(*counters[i], x, top, 495, 255);
            oliveCaption(QString::fromUtf8(names[i]), x + 495, top, 375, Qt::AlignHCenter);
            x += 870;
        }
        const QString from = QStringLiteral("Ergebnis von"), draws = QStringLiteral("Ziehungen");
        switch (m.profile().look.drawCounter) {
        case DrawCounterPlace::CountersLine:
            oliveCaption(from, x, top, 1215, Qt::AlignRight);
            label(m.check.drawCounter, x + 1215, top, 735, 255);
            oliveCaption(draws, x + 1215 + 735, top, 975, Qt::AlignLeft);
            break;
        case DrawCounterPlace::LineAbove:
            oliveCaption(from, left, top - 300, 1215, Qt::AlignRight);
            label(m.check.drawCounter, left + 1215, top - 300, 1095, 255);
            oliveCaption(draws, left + 1215 + 1095, top - 300, 975, Qt::AlignLeft);
            break;
        case DrawCounterPlace::StackAboveRightEnd:
            oliveCaption(from, x - 1215, top - 765, 1215, Qt::AlignHCenter);
            label(m.check.drawCounter, x - 1215 + 60, top - 510, 1095, 255);
            oliveCaption(draws, x - 1215, top - 255, 1215, Qt::AlignHCenter);
            break;
        case DrawCounterPlace::Hidden:
            break;
        }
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
        if (&g == &m.board)
            v->setColours(m.profile().look.board);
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
    void buildFrame();
    void buildSlotColumn(int k, int left, int parkTop);
    void buildClearButton();
    void buildStatCopies(bool twenty);
    void buildGoLabels(bool twenty);
    void buildRecordButtons(int left, int boardBottom, int containerBottom);
    void buildSecondsList(int left, int top);
};

// The frame buttons: menu, default size, maximise, close, help and quit,
// where the window's profile puts them.
void AnalysisWindowView::Ui::buildFrame()
{
    struct Frame {
        TwipsRect menu, restore, maximise, close, help, quit;
    };
    Frame f{};
    switch (m.profile().look.frame) {
    case FramePlace::LeftColumn:
        f = {{4560, 120, 1815, 255}, {4560, 480, 375, 375},  {4935, 480, 495, 375},
             {4560, 840, 855, 615},  {5520, 840, 495, 495},  {4560, 2280, 855, 615}};
        break;
    case FramePlace::RightOfSlots:
        f = {{14160, 120, 855, 255}, {14160, 480, 375, 375}, {14535, 480, 495, 375},
             {14160, 840, 855, 615}, {14160, 1500, 495, 495}, {14160, 2280, 855, 615}};
        break;
    case FramePlace::BelowRight:
        f = {{11400, 3180, 1695, 255}, {11160, 3990, 375, 375}, {11535, 3990, 495, 375},
             {12090, 3990, 855, 555},  {13200, 3180, 495, 495}, {12960, 3990, 840, 555}};
        break;
    case FramePlace::FilterColumn:
        f = {{13200, 120, 1815, 255}, {13200, 480, 375, 375}, {13575, 480, 495, 375},
             {13200, 840, 855, 615},  {14160, 840, 495, 495}, {360, 2160, 615, 675}};
        break;
    case FramePlace::StopOnly:
        return;
    }
    button(m.frame.menuButton, f.menu);
    pictureButton(m.frame.restoreSizeButton, Picture::WindowNormal, 18, f.restore);
    pictureButton(m.frame.maximiseButton, Picture::WindowLarge, 18, f.maximise);
    pictureButton(m.frame.closeButton, Picture::WindowSmall, 14, f.close);
    pictureButton(m.frame.helpPicture, Picture::Info, 24, f.help);
    pictureButton(m.frame.quitButton, Picture::StopSign, 30, f.quit);
}

// Slot k's column: park button with its picture above the caption, restore
// button, parking label and slot.
void AnalysisWindowView::Ui::buildSlotColumn(int k, int left, int parkTop)
{
    const int labelTop = parkTop + 960, slotTop = m.profile().isFilter() ? parkTop + 1200 : parkTop + 1320;
    pictureButton(*m.entry.parkButtons[size_t(k)], Picture::ParkSign, 15, left, parkTop, 375, 555);
    pictureButton(*m.entry.restoreButtons[size_t(k)], Picture::RestoreArrow, 12, left, parkTop + 600, 375, 315);
    label(*m.entry.parkLabels[size_t(k)], left, labelTop, 375, 255, {.fore = 0x008080})
        ->setFont(classicBold(m.profile().look.parkLabelPoints));
    edit(*m.entry.numberGroup[size_t(k)], left, slotTop, 375, 375, k + 1);
}

// The clear button: a white cross on a red disc, left of slot 1.
void AnalysisWindowView::Ui::buildClearButton()
{
    const TwipsRect &r = m.profile().look.clearButton;
    if (r.width > 0)
        pictureButton(m.entry.clearButton, Picture::ClearCross, 15, r);
}

void AnalysisWindowView::Ui::buildSecondsList(int left, int top)
{
    secondsList = new QComboBox(&view);
    secondsList->addItems(m.entry.secondsItems);
    secondsList->setAccessibleName(QStringLiteral("Sekunden"));
    auto sync = [this] { secondsList->setCurrentText(m.entry.seconds.text()); };
    QObject::connect(&m.entry.seconds, &Field::changed, secondsList, sync);
    QObject::connect(secondsList, &QComboBox::currentTextChanged, &m.entry.seconds,
                     [this](const QString &t) { m.entry.seconds.setText(t); });
    sync();
    place(secondsList, left, top, 1455, 315);
}

void AnalysisWindowView::Ui::buildRecordButtons(int left, int boardBottom, int containerBottom)
{
    button(m.records.recheckBoardButton, left, boardBottom + 60, 1695, 315);
    button(m.records.clearBoardButton, left + 1800, boardBottom + 60, 1695, 315);
    button(m.records.toContainerButton, left + 3600, boardBottom + 60, 2055, 315);
    button(m.records.recheckContainerButton, left, containerBottom + 60, 1695, 315);
    button(m.records.markButton, left + 1800, containerBottom + 60, 1095, 315);
    button(m.records.unmarkButton, left + 3000, containerBottom + 60, 1815, 315);
    button(m.records.deleteButton, left + 4920, containerBottom + 60, 1695, 315);
}

// The stored result of a re-checked record, under or beside its caption; the
// first field holds the total or "ungültig", the others counts.
void AnalysisWindowView::Ui::buildStatCopies(bool twenty)
{
    const QString caption = QString::fromUtf8(m.profile().variation.statCopiesCaption);
    int left = 0, top = 0, firstWidth = 0, width = 0, height = 0, gap = 0;
    if (twenty) {
        // The 20-number windows have no room beside the fields: the caption
        // stands above them.
        oliveCaption(caption, 4560, 3180, 2955, Qt::AlignLeft);
        left = 4560, top = 3570, firstWidth = 705, width = 450, height = 315, gap = 30;
    } else {
        oliveCaption(caption, 4560, 3195, 2160, Qt::AlignRight);
        left = 6840, top = 3180, firstWidth = 735, width = 495, height = 285, gap = 45;
    }
    for (size_t i = 0; i < m.records.statCopies.size(); ++i) {
        const int w = i == 0 ? firstWidth : width;
        edit(*m.records.statCopies[i], left, top, w, height);
        left += w + gap;
    }
}

// Which row runs and how many checks are left, shown while go rows run: in
// the 20-number windows on the board's title line and, the chain's count, at
// the top right; in the others the row on the counters' line and the counts
// on the board's title line.
void AnalysisWindowView::Ui::buildGoLabels(bool twenty)
{
    struct Place {
        Field &field;
        int left, top, width;
    };
    const int rowLine = twenty ? 4305 : 4290;
    const int countLine = twenty ? 4305 : 4560;
    const int chainLine = twenty ? 120 : 4560;
    // In the 20-number windows the row's labels end left of the window-size
    // buttons at 11160.
    const Place titles[] = {
        {m.goRows.rowTitle, twenty ? 5820 : 8160, rowLine, twenty ? 1920 : 1860},
        {m.goRows.remainingChecksTitle, twenty ? 8340 : 9960, countLine, twenty ? 2040 : 1860},
        {m.goRows.remainingCombinationsTitle, twenty ? 10980 : 6930, chainLine, twenty ? 2100 : 2250},
    };
    const Place counts[] = {
        {m.goRows.rowNumber, twenty ? 7800 : 10080, rowLine, 435},
        {m.goRows.remainingChecks, twenty ? 10440 : 11880, countLine, 615},
        {m.goRows.remainingCombinations, twenty ? 13140 : 9240, chainLine, 615},
    };
    for (const Place &t : titles) {
        QLabel *l = label(t.field, t.left, t.top, t.width, 255);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const Place &c : counts)
        label(c.field, c.left, c.top, c.width, 255);
}

void AnalysisWindowView::Ui::buildGenerator()
{
    const WindowProfile &p = m.profile();
    const bool twenty = p.group == WindowGroup::Twenty;
    const int first = twenty ? 4560 : 6840;
    // The 20-number windows keep room for the clear button left of slot 1.
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 120, twenty ? 3900 : 4335,
                       p.historyRestHeight);
    for (int k = 0; k < p.slotCount; ++k) {
        const int left = first + 480 * k;
        buildSlotColumn(k, left, 480);
        button(*m.entry.plusButtons[size_t(k)], left, 2280, 375, 255);
        button(*m.entry.minusButtons[size_t(k)], left, 2520, 375, 255);
        button(*m.goRows.buttons[size_t(k)], left, 2820, 375, 255);
    }
    buildStatCopies(twenty);

    buildFrame();
    buildClearButton();
    button(m.entry.slideButton, twenty ? 4560 : 6840, 120, 1455, 255);
    if (twenty) {
        button(m.check.checkButton, 7200, 3540, 1935, 375);
        button(m.entry.randomButton, 9240, 3540, 2055, 375);
        button(m.goRows.checkAllButton, 11400, 3540, 1695, 375);
        button(m.records.countButton, 7680, 3180, 1335, 315);
        buildSecondsList(9120, 3180);
        buildCounters(4560, 3990);
    } else {
        // Room above the counters' line for the draw counter.
        button(m.check.checkButton, 4560, 3540, 1935, 375);
        button(m.entry.randomButton, 8160, 3540, 2055, 375);
        button(m.goRows.checkAllButton, 10320, 3540, 1695, 375);
        button(m.records.countButton, 11520, 3180, 1335, 315);
        buildSecondsList(9960, 3180);
        buildCounters(4560, 4290);
    }
    buildGoLabels(twenty);
    if (p.group == WindowGroup::Six) {
        button(m.check.checkDrawButton, 4560, 1560, 1740, 315);
        button(m.check.removeMarksButton, 4560, 1920, 1740, 315);
    }
    const int boardTop = twenty ? 4560 : 4815, boardH = twenty ? 1920 : 1665, contTop = 7080, contH = 1500;
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, 4560, boardTop - 255);
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, boardTop, 9135, boardH);
    gridTitle(QStringLiteral("Sammelcontainer"), m.container, 4560, contTop - 255);
    containerView = grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), 4560, contTop, 9135, contH);
    buildRecordButtons(4560, boardTop + boardH, contTop + contH);
}

void AnalysisWindowView::Ui::buildFilter()
{
    const WindowProfile &p = m.profile();
    for (int k = 0; k < int(m.entry.numberGroup.size()); ++k) {
        const bool second = k >= 25;
        buildSlotColumn(k, 1200 + 480 * (second ? k - 25 : k), second ? 2160 : 360);
    }
    button(m.filter.parkAllButton, 360, 360, 615, 555);
    button(m.filter.fillAllButton, 360, 960, 615, 555);
    buildFrame();
    buildClearButton();
    button(m.check.checkButton, 13200, 1560, 1935, 375);
    button(m.records.countButton, 13800, 2040, 1335, 315);
    pictureButton(m.filter.sweepParkButton, Picture::ArrowLeft, 22, 13200, 3360, 975, 375);
    pictureButton(m.filter.sweepAddButton, Picture::ArrowRight, 22, 14160, 3360, 975, 375);
    if (p.look.sweepCaptionSpans) {
        caption(QStringLiteral("Durchlauf -     Durchlauf +"), 13200, 3120, 1935, 255);
    } else {
        caption(QStringLiteral("Durchlauf -"), 13200, 3120, 975, 255);
        caption(QStringLiteral("Durchlauf +"), 14160, 3120, 975, 255);
    }
    // The two counts under their title.
    caption(QStringLiteral("Zahlenanzahl    :"), 13200, 3840, 1815, 255);
    caption(QStringLiteral("geprüft werden"), 13200, 4095, 1215, 255);
    label(m.filter.testCount, 14400, 4095, 495, 255);
    caption(QStringLiteral("ausgeschieden"), 13200, 4350, 1215, 255);
    label(m.filter.excludedCount, 14400, 4350, 495, 255);
    buildSecondsList(13200, 4680);
    if (const int left = p.look.coveringOptionsLeft; left > 0) {
        // On the window's tint.
        const LookDefaults tint{.back = std::int32_t(p.buttonColour)};
        auto *off = new QRadioButton(QStringLiteral("nicht abdeckend prüfen"), &view);
        auto *on = new QRadioButton(QStringLiteral("Abdeckend prüfen"), &view);
        place(off, left, 4080, 2055, 255);
        place(on, left, 4320, 1695, 255);
        for (auto [radio, field] : {std::pair{off, &m.filter.coveringOff}, std::pair{on, &m.filter.coveringOn}}) {
            QRadioButton *r = radio;
            Field *f = field;
            r->setAutoFillBackground(true);
            bindLook(r, *f, tint);
            auto sync = [r, f] { r->setChecked(f->text() == QLatin1String("1")); };
            QObject::connect(f, &Field::changed, r, sync);
            QObject::connect(r, &QRadioButton::toggled, f,
                             [f](bool c) { f->setText(c ? QStringLiteral("1") : QString()); });
            sync();
        }
        button(m.filter.newHistoryButton, 3360, 4320, 855, 315);
    }
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 4680, 4335, 5655);
    buildCounters(4560, 4080);
    const int boardTop = 4680, boardH = 1560, contTop = 6660, contH = 1560, width = 8640;
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, boardTop, width, boardH);
    containerView = grid(m.container, m.containerClicked, QStringLiteral("Sammelcontainer"), 4560, contTop, width, contH);
    // "Neu" above the container's right end.
    if (p.look.coveringOptionsLeft > 0)
        button(m.filter.newContainerButton, 4560 + width - 855, contTop - 345, 855, 315);
    buildRecordButtons(4560, boardTop + boardH, contTop + contH);
}

void AnalysisWindowView::Ui::buildAuto()
{
    QLabel *title = label(m.autoRun.historyTitle, 120, 120, 4215, 255);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    historyView = grid(m.history, m.historyClicked, QStringLiteral("Ziehungen"), 120, 375, 4215, 10440);
    for (int k = 0; k < int(m.entry.numberGroup.size()); ++k)
        edit(*m.entry.numberGroup[size_t(k)], 4560 + 420 * k, 2000, 375, 375);
    // The stop button, with the run buttons in one column below it.
    pictureButton(m.frame.quitButton, Picture::StopSign, 56, 13560, 120, 1515, 1035);
    button(m.frame.quitButtonSmall, 13560, 120, 255, 195)->raise();
    for (size_t i = 0; i < m.autoRun.runButtons.size(); ++i)
        button(*m.autoRun.runButtons[i], 13560, 1260 + 420 * int(i), 1515, 375);
    button(m.records.countButton, 13560, 1260 + 4200, 1515, 375);
    // The run counter, right-aligned, and " von N " beside it.
    for (auto [field, left, width, align] : {std::tuple{&m.check.runCounter, 6240, 735, Qt::AlignRight},
                                             std::tuple{&m.autoRun.runOfLabel, 6960, 1215, Qt::AlignLeft}}) {
        QLabel *l = label(*field, left, 1680, width, 255, {.fore = 0x008080});
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(classicBold(8.25));
    }
    buildSecondsList(4560, 600);
    gridTitle(QStringLiteral("Anzeigetafel"), m.board, 4560, 2640 - 255);
    boardView = grid(m.board, m.boardClicked, QStringLiteral("Anzeigetafel"), 4560, 2640, 8880, 3720);
    // The container buttons light up under the pointer.
    for (auto [field, left] : {std::pair{&m.records.toContainerButton, 4560},
                               std::pair{&m.autoRun.openContainerButton, 6720},
                               std::pair{&m.autoRun.closeContainerButton, 8880}})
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
    int waitLeft = 8400, waitTop = 120;
    if (p.isAuto()) {
        waitLeft = 6600;
        waitTop = 1200;
    } else if (p.isFilter()) {
        waitLeft = 5040;
        waitTop = 3840;
    } else if (p.group == WindowGroup::Twenty) {
        waitLeft = 6120;
    }
    QLabel *wait = label(m.check.waitText, waitLeft, waitTop,
                         p.group == WindowGroup::Six || p.group == WindowGroup::Twelve ? 4560 : 4815, 285);
    // Bold, and smaller where the text would be cut at the label's edges.
    QFont bold = wait->font();
    bold.setBold(true);
    wait->setFont(fittedFont(bold, QString::fromUtf8(p.waitText), wait->width() - 2, wait->height(), 6, 0.5));
    m.check.waitText.setVisible(false);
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
    // Disabled captions stay readable on the silver buttons of the Wednesday windows.
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, bgrColor(0x808080));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(designFont());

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
