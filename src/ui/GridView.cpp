/*
 * Draws a GridModel inside a scroll area and turns mouse, key and scroll-bar input into changes to
 * the model's cursor, selection and top row. Model changes and cursor moves start a single-shot
 * timer. When it fires, or directly after input, flush widens columns to fit the shown numbers,
 * brings the scroll bars in line with the model, tells assistive technology about layout and focus
 * changes, and repaints. Vertical scrolling is held in the model's top row, horizontal scrolling
 * in leftCol_. Sizes are kept in twips and converted to pixels, and the fixed rows and columns
 * stay on screen ahead of the scrolled ones.
 */
#include "ui/GridView.h"

#include "store/GridModel.h"
#include "ui/GridAccessibility.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace zq {

namespace {

// BGR values, turned into colours by bgrColor like every other BGR value here.
constexpr std::int32_t gridLine = 0xC0C0C0;
constexpr std::int32_t fixedGridLine = 0x808080;

// Default and Left both fall through to left alignment.
Qt::Alignment alignmentOf(CellAlign a)
{
    switch (a) {
    case CellAlign::Centre: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    case CellAlign::Default:
    case CellAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// The room a cell's text leaves on its sides.
constexpr int cellPaddingPx = 5;

// A text made of digits, possibly with points, commas, blanks and a sign:
// counts, hit numbers, draw numbers and dates.
bool isNumber(const QString &text)
{
    bool digit = false;
    for (QChar ch : text) {
        if (ch.isDigit())
            digit = true;
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(',') && ch != QLatin1Char(' ') && ch != QLatin1Char('-'))
            return false;
    }
    return digit;
}

// The font a cell's text is drawn in: the view's, at the cell's size and
// weight where it has its own.
QFont cellFont(const QFont &base, float fontSize, bool bold)
{
    QFont font = base;
    if (fontSize > 0)
        font.setPointSizeF(fontSize);
    font.setBold(bold || base.bold());
    return font;
}

} // namespace

GridView::GridView(GridModel *model, QWidget *parent) : QAbstractScrollArea(parent)
{
    // Runs before anything can query the view, so the table factory is already in place.
    installGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    refresh_.setSingleShot(true);
    refresh_.setInterval(RefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &GridView::flush);
    // The scroll bars take no wheel of their own either (see eventFilter).
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    // Comes last, so the timer and filters are set up before the first flush.
    setModel(model);
}

GridView::~GridView() = default;

// Normalises the cursor (row, col) and the anchor (rowSel, colSel) into inclusive bounds: cursor
// (5,2) with anchor (3,4) gives rows 3..5 and columns 2..4.
CellBlock selectedBlock(const GridModel &m)
{
    return {std::min(m.row(), m.rowSel()), std::max(m.row(), m.rowSel()),
            std::min(m.col(), m.colSel()), std::max(m.col(), m.colSel())};
}

// A null model is accepted: flush then empties the scroll-bar ranges.
void GridView::setModel(GridModel *model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &GridModel::changed, this, &GridView::onModelChanged);
        connect(model_, &GridModel::cursorChanged, this, &GridView::scheduleRefresh);
        connect(model_, &QObject::destroyed, this, &GridView::flush);
        // Horizontal scrolling starts at the first non-fixed column.
        leftCol_ = model_->fixedCols();
        lastVisible_ = model_->visible();
        // Here the view is only ever hidden; applyFlags handles later changes in both directions.
        if (!lastVisible_)
            hide();
        setEnabled(model_->enabled());
        lastHeight_ = model_->heightTwips();
    }
    flush();
}

void GridView::setColours(const GridColours &c)
{
    colours_ = c;
    viewport()->update();
}

void GridView::setFixedBack(std::int32_t bgr)
{
    fixedBack_ = bgr;
    viewport()->update();
}

void GridView::onModelChanged()
{
    // The flags take effect at once, while the heavier refresh waits for the timer.
    applyFlags();
    scheduleRefresh();
}

void GridView::scheduleRefresh()
{
    // A running timer is not restarted, so a burst of changes flushes once, RefreshMs after the
    // first change.
    if (!refresh_.isActive())
        refresh_.start();
}

void GridView::applyFlags()
{
    // Visibility is set only when the model's flag changes, so a show or hide from elsewhere stays
    // until the flag moves.
    if (model_->visible() != lastVisible_) {
        lastVisible_ = model_->visible();
        setVisible(lastVisible_);
    }
    // WA_Disabled equal to enabled() means the widget and the model disagree; only then is
    // setEnabled called.
    if (testAttribute(Qt::WA_Disabled) == model_->enabled())
        setEnabled(model_->enabled());
    if (model_->heightTwips() != lastHeight_) {
        lastHeight_ = model_->heightTwips();
        emit heightTwipsChanged(lastHeight_);
    }
}

int GridView::heightTwips() const { return model_ ? model_->heightTwips() : 0; }

// fitShownNumbers runs first because the widths it finds feed lastLeftCol in syncScrollBars, and
// syncScrollBars tells the model its page size before the accessibility and paint steps use the
// model.
void GridView::flush()
{
    refresh_.stop();
    fitShownNumbers();
    syncScrollBars();
    notifyAccessibility();
    viewport()->update();
}

// Never below 1, so the divisions by it elsewhere are always defined.
int GridView::rowHeightPx() const { return std::max(1, twipsToPx(RowHeightTwips, this)); }

// A negative model width means the default width; a width that converts to 0 px stays hidden.
// Otherwise the measured fit can only widen a column: designed 60 px with a fit of 72 gives 72.
int GridView::colWidthPx(int c) const
{
    if (!model_)
        return 0;
    const int twips = model_->colWidth(c);
    const int designed = std::max(0, twipsToPx(twips < 0 ? DefaultColWidthTwips : twips, this));
    // A column the model hides stays hidden.
    if (designed == 0 || c < 0 || c >= int(fitPx_.size()))
        return designed;
    return std::max(designed, fitPx_[size_t(c)]);
}

// Columns only ever grow. measured_ remembers each text shape, so a shape is measured once per
// column, size and weight, and widths stay even after the text changes.
void GridView::fitShownNumbers()
{
    if (!model_)
        return;
    const GridModel &m = *model_;
    if (int(fitPx_.size()) < m.cols())
        fitPx_.resize(size_t(m.cols()), 0);
    auto fitRow = [&](int r) {
        for (int c = 0; c < m.cols(); ++c) {
            const QString &text = m.textRef(r, c);
            // Numbers, and the header words of the fixed rows.
            if (text.isEmpty() || (r >= m.fixedRows() && !isNumber(text)))
                continue;
            const CellFormat f = m.format(r, c);
            // Digits are all of one width: texts of one shape need one look.
            // The key: the shape, then column, font size and weight.
            QString key = text;
            for (QChar &ch : key)
                if (ch.isDigit())
                    ch = QLatin1Char('0');
            key += QChar(char16_t(c));
            key += QChar(char16_t(int(f.fontSize * 4)));
            key += QChar(char16_t(f.bold));
            if (measured_.contains(key))
                continue;
            measured_.insert(key);
            const int need = QFontMetrics(cellFont(font(), f.fontSize, f.bold)).horizontalAdvance(text) + cellPaddingPx;
            fitPx_[size_t(c)] = std::max(fitPx_[size_t(c)], need);
        }
    };
    // The fixed rows and the rows shown below them.
    for (int r = 0; r < m.fixedRows() && r < m.rows(); ++r)
        fitRow(r);
    // The +1 covers a partly shown row; the full viewport height is used, so a few rows beyond the
    // visible ones may be measured as well.
    const int shownRows = viewport()->height() / rowHeightPx() + 1;
    for (int r = m.topRow(); r < m.rows() && r < m.topRow() + shownRows; ++r)
        fitRow(r);
}

int GridView::fixedRowsHeight() const
{
    return model_ ? model_->fixedRows() * rowHeightPx() : 0;
}

int GridView::fixedColsWidth() const
{
    int w = 0;
    for (int c = 0; model_ && c < model_->fixedCols(); ++c)
        w += colWidthPx(c);
    return w;
}

int GridView::pageRows() const
{
    // Whole data rows under the fixed rows, at least 1: a 200 px viewport with one 20 px fixed row
    // gives 180 / 20 = 9.
    const int avail = viewport()->height() - fixedRowsHeight();
    return std::max(1, avail / rowHeightPx());
}

// The leftmost scroll column from which every column to its right still fits. The walk goes right
// to left, adding widths until they exceed the room. With 100 px free and last widths of 40, 40,
// 40, the sums are 40, 80, then 120, which breaks, so the second-last column is the answer.
int GridView::lastLeftCol() const
{
    if (!model_)
        return 0;
    const int fc = model_->fixedCols();
    const int avail = viewport()->width() - fixedColsWidth();
    int sum = 0;
    int left = model_->cols() - 1;
    for (int c = model_->cols() - 1; c >= fc; --c) {
        sum += colWidthPx(c);
        if (sum > avail)
            break;
        left = c;
    }
    return std::max(fc, left);
}

void GridView::setLeftCol(int c)
{
    if (!model_)
        return;
    const int lo = model_->fixedCols();
    // The upper bound never falls below lo, even when lastLeftCol would.
    c = std::clamp(c, lo, std::max(lo, lastLeftCol()));
    if (c == leftCol_)
        return;
    leftCol_ = c;
    flush();
}

void GridView::syncScrollBars()
{
    // While set, scrollContentsBy ignores the value changes made here, so they are not fed back
    // into the model.
    syncing_ = true;
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    if (!model_) {
        v->setRange(0, 0);
        h->setRange(0, 0);
        syncing_ = false;
        return;
    }
    const int rows = model_->rows();
    const int page = pageRows();
    model_->setPageRows(page);
    // With zero rows this is -1, which keeps the range ordered.
    const int lo = std::min(model_->fixedRows(), rows - 1);
    const int top = model_->topRow();
    // top is part of the maximum, so setValue does not pull back a top row the model placed past
    // rows - page.
    v->setRange(lo, std::max({lo, rows - page, top}));
    v->setPageStep(page);
    v->setSingleStep(1);
    v->setValue(top);

    const int fc = model_->fixedCols();
    const int last = lastLeftCol();
    leftCol_ = std::clamp(leftCol_, fc, std::max(fc, last));
    h->setRange(fc, std::max(fc, last));
    // One step moves one column, because the bar's values are column indices.
    h->setPageStep(1);
    h->setSingleStep(1);
    h->setValue(leftCol_);
    syncing_ = false;
}

// QAbstractScrollArea calls this when a bar's value changes; the values are row and column
// indices, not pixels.
void GridView::scrollContentsBy(int dx, int dy)
{
    if (syncing_ || !model_)
        return;
    if (dy != 0)
        model_->setTopRow(verticalScrollBar()->value());
    if (dx != 0)
        leftCol_ = horizontalScrollBar()->value();
    viewport()->update();
}

void GridView::ensureRowVisible(int r)
{
    if (!model_ || r < model_->fixedRows() || r >= model_->rows())
        return;
    const int top = model_->topRow();
    const int page = pageRows();
    // Scrolls as little as possible: with top 10 and 9 rows to a page, row 20 makes 12 the new
    // top.
    if (r < top)
        model_->setTopRow(r);
    else if (r >= top + page)
        model_->setTopRow(r - page + 1);
}

// Viewport coordinates. The rect is empty for cells outside the model, scrolled above or left of
// view, or lying beyond the viewport.
QRect GridView::cellRect(int r, int c) const
{
    if (!model_ || r < 0 || c < 0 || r >= model_->rows() || c >= model_->cols())
        return QRect();
    const int rh = rowHeightPx();
    const int fr = model_->fixedRows();
    const int fc = model_->fixedCols();
    int y = 0;
    if (r < fr) {
        y = r * rh;
    } else {
        if (r < model_->topRow())
            return QRect();
        y = fixedRowsHeight() + (r - model_->topRow()) * rh;
    }
    int x = 0;
    if (c < fc) {
        for (int i = 0; i < c; ++i)
            x += colWidthPx(i);
    } else {
        if (c < leftCol_)
            return QRect();
        x = fixedColsWidth();
        // The sum stops once it passes the viewport width, and the resulting rect is then rejected
        // as outside.
        for (int i = leftCol_; i < c && x < viewport()->width(); ++i)
            x += colWidthPx(i);
    }
    const QRect rect(x, y, colWidthPx(c), rh);
    if (rect.isEmpty() || !rect.intersects(viewport()->rect()))
        return QRect();
    return rect;
}

bool GridView::cellAt(const QPoint &pos, int *r, int *c) const
{
    if (!model_ || !viewport()->rect().contains(pos))
        return false;
    const int rh = rowHeightPx();
    const int fixedH = fixedRowsHeight();
    // With 20 px rows, one fixed row and top row 10, y = 65 gives 10 + 45 / 20 = 12.
    const int row = pos.y() < fixedH ? pos.y() / rh : model_->topRow() + (pos.y() - fixedH) / rh;
    if (row >= model_->rows())
        return false;

    int x = 0;
    int col = -1;
    for (int i = 0; i < model_->fixedCols() && col < 0; ++i) {
        x += colWidthPx(i);
        if (pos.x() < x)
            col = i;
    }
    // The scrolled columns are searched only after the fixed columns have missed, starting at
    // leftCol_.
    for (int i = leftCol_; i < model_->cols() && col < 0 && x <= pos.x(); ++i) {
        x += colWidthPx(i);
        if (pos.x() < x)
            col = i;
    }
    if (col < 0)
        return false;
    *r = row;
    *c = col;
    return true;
}

void GridView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    // Paints the area past the last column and row in the beyond colour; cells then paint over
    // their part.
    p.fillRect(area, bgrColor(colours_.beyond));
    if (!model_)
        return;
    const GridModel &m = *model_;

    // Visible columns with their offsets and widths, and visible rows with
    // their offsets; only what fits is visited.
    struct Col {
        int c, x, w;
    };
    std::vector<Col> cols;
    int x = 0;
    auto addCol = [&](int c) {
        const int w = colWidthPx(c);
        cols.push_back({c, x, w});
        x += w;
    };
    for (int c = 0; c < m.fixedCols() && x < area.width(); ++c)
        addCol(c);
    for (int c = leftCol_; c < m.cols() && x < area.width(); ++c)
        addCol(c);
    std::vector<std::pair<int, int>> rows;
    const int rh = rowHeightPx();
    int y = 0;
    for (int r = 0; r < m.fixedRows() && y < area.height(); ++r, y += rh)
        rows.emplace_back(r, y);
    for (int r = m.topRow(); r < m.rows() && y < area.height(); ++r, y += rh)
        rows.emplace_back(r, y);

    const bool focused = hasFocus();
    const CellBlock sel = selectedBlock(m);
    const QPalette &pal = palette();
    auto colour = [](std::int32_t bgr, const QColor &system) { return bgr >= 0 ? bgrColor(bgr) : system; };
    // A cell's own colour: a BGR value, a system colour from the palette,
    // or, by default, the grid's.
    auto cellColour = [&pal](std::int32_t value, const QColor &grid) {
        if (value >= 0)
            return bgrColor(value);
        if (value == windowTextColour)
            return pal.color(QPalette::Active, QPalette::WindowText);
        if (value == highlightTextColour)
            return pal.color(QPalette::Active, QPalette::HighlightedText);
        return grid;
    };
    const QColor fixedBack = bgrColor(fixedBack_);
    const QColor highlight = colour(colours_.selection, pal.color(QPalette::Active, QPalette::Highlight));
    const QColor highlightText = colour(colours_.selectionText, pal.color(QPalette::Active, QPalette::HighlightedText));
    const QColor cellBack = colour(colours_.cells, pal.color(QPalette::Active, QPalette::Base));
    const QColor cellFore = colour(colours_.text, pal.color(QPalette::Active, QPalette::Text));
    const QColor fixedFore = colour(colours_.fixedText, pal.color(QPalette::Active, QPalette::ButtonText));
    const QFont baseFont = font();
    float fontSize = 0;
    bool bold = false;
    p.setFont(baseFont);
    QRect focusRect;
    QColor focusColour;

    for (const auto &[r, cy] : rows) {
        for (const auto &[c, cx, w] : cols) {
            if (w <= 0)
                continue;
            const QRect cell(cx, cy, w, rh);
            const CellFormat f = m.format(r, c);
            const bool fixed = r < m.fixedRows() || c < m.fixedCols();
            const bool current = r == m.row() && c == m.col();
            // The highlight shows only while the view has focus, and never on fixed cells or on
            // the cursor cell.
            const bool selected = focused && !fixed && !current && sel.contains(r, c);

            QColor back = cellColour(f.back, fixed ? fixedBack : cellBack);
            QColor fore = cellColour(f.fore, fixed ? fixedFore : cellFore);
            if (selected) {
                back = highlight;
                fore = highlightText;
            }
            p.fillRect(cell, back);
            p.setPen(bgrColor(fixed ? fixedGridLine : gridLine));
            // Each cell draws only its right and bottom edges; its left and top lines come from
            // its neighbours.
            p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());

            const QString &text = m.textRef(r, c);
            if (!text.isEmpty()) {
                // The font changes only when the format differs from the previous text's, which
                // saves a font switch per cell.
                if (f.fontSize != fontSize || f.bold != bold) {
                    fontSize = f.fontSize;
                    bold = f.bold;
                    p.setFont(cellFont(baseFont, fontSize, bold));
                }
                p.setPen(fore);
                p.drawText(cell.adjusted(2, 0, -3, -1),
                           int(alignmentOf(f.align) | Qt::AlignVCenter | Qt::TextSingleLine), text);
            }
            if (focused && current && !fixed) {
                focusRect = cell.adjusted(1, 1, -2, -2);
                focusColour = fore;
            }
        }
    }
    // Drawn after all the cells, so no neighbour's fill can cover the dotted frame.
    if (!focusRect.isNull()) {
        p.setPen(QPen(focusColour, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(focusRect);
    }
}

void GridView::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A resize changes the page rows and the last left column, so both are redone at once, without
    // waiting for the timer.
    fitShownNumbers();
    syncScrollBars();
}

void GridView::mousePressEvent(QMouseEvent *e)
{
    // Cleared first, so a release from any press that selects nothing emits no click.
    pressRow_ = pressCol_ = -1;
    if (e->button() != Qt::LeftButton || !model_) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    int r = 0, c = 0;
    // A click on a fixed row or outside every cell takes focus and nothing more.
    if (!cellAt(e->position().toPoint(), &r, &c) || r < model_->fixedRows()) {
        e->accept();
        return;
    }
    if (c < model_->fixedCols()) {
        // A click on a row's fixed cells selects the whole row, as the
        // classic grid's big selection does.
        model_->setRow(r);
        // Selects from the first data column to the last: with 1 fixed column and 5 columns, the
        // cursor goes to column 1 and the anchor to column 4.
        model_->setCol(std::min(model_->fixedCols(), model_->cols() - 1));
        model_->setRowSel(r);
        model_->setColSel(model_->cols() - 1);
    } else {
        model_->setRow(r);
        model_->setCol(c);
    }
    ensureRowVisible(r);
    pressRow_ = r;
    pressCol_ = c;
    flush();
    e->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || pressRow_ < 0) {
        QAbstractScrollArea::mouseReleaseEvent(e);
        return;
    }
    // The click reports the pressed cell, wherever the mouse is released.
    const int r = pressRow_, c = pressCol_;
    pressRow_ = pressCol_ = -1;
    e->accept();
    emit cellClicked(r, c);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *e)
{
    int r = 0, c = 0;
    if (e->button() != Qt::LeftButton || !model_ || !cellAt(e->position().toPoint(), &r, &c)) {
        QAbstractScrollArea::mouseDoubleClickEvent(e);
        return;
    }
    e->accept();
    emit cellDoubleClicked(r, c);
}

void GridView::keyPressEvent(QKeyEvent *e)
{
    // A grid with no data rows passes every key on.
    if (!model_ || model_->fixedRows() >= model_->rows()) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    int target = model_->row();
    switch (e->key()) {
    case Qt::Key_Up: --target; break;
    case Qt::Key_Down: ++target; break;
    case Qt::Key_PageUp: target -= pageRows(); break;
    case Qt::Key_PageDown: target += pageRows(); break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // Moves only the cursor row, kept within the data rows; the selection anchor is left as it
    // was.
    target = std::clamp(target, model_->fixedRows(), model_->rows() - 1);
    if (target != model_->row())
        model_->setRow(target);
    ensureRowVisible(target);
    flush();
    e->accept();
}

void GridView::wheelEvent(QWheelEvent *e)
{
    // Ignored, so the wheel goes to the parent, and the grid never scrolls by wheel on its own.
    e->ignore();
}

bool GridView::eventFilter(QObject *watched, QEvent *e)
{
    // A wheel over a scroll bar is swallowed here; the wheel hook, which
    // filters the grid's scroll bars after this one, sees it first.
    if (e->type() == QEvent::Wheel && (watched == verticalScrollBar() || watched == horizontalScrollBar()))
        return true;
    return QAbstractScrollArea::eventFilter(watched, e);
}

void GridView::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    // Forgetting the last reported cell makes the flush below send a focus event again.
    a11yRow_ = a11yCol_ = -1;
    flush();
}

void GridView::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    // The highlight and focus frame are drawn only with focus, so a repaint removes them.
    viewport()->update();
}

void GridView::notifyAccessibility()
{
    if (!model_)
        return;
    // Layout changes are tracked by revision, so a changed layout is acted on once however many
    // flushes follow.
    if (model_->layoutRevision() != a11yLayout_) {
        a11yLayout_ = model_->layoutRevision();
        // Cell objects handed out before no longer name the same cells; they
        // go whether or not assistive technology listens now.
        dropAccessibleCells(this);
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent ev(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&ev);
        }
    }
    if (!QAccessible::isActive())
        return;
    if (hasFocus() && (model_->row() != a11yRow_ || model_->col() != a11yCol_)) {
        a11yRow_ = model_->row();
        a11yCol_ = model_->col();
        QAccessibleEvent ev(this, QAccessible::Focus);
        // The child index is row-major over all model cells, the same numbering as the table's
        // children.
        ev.setChild(accessibleCellIndex(*model_, a11yRow_, a11yCol_));
        QAccessible::updateAccessibility(&ev);
    }
}

} // namespace zq
