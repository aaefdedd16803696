#pragma once
// Shows a GridModel the way the classic flex grid control did: fixed rows and
// columns stay put while the rest scrolls, cells carry their own colours,
// alignment and font, the current cell gets a focus rectangle and the
// selected block is highlighted while the view has the focus.
//
// The view paints straight from the model and keeps no copy of the cells.
// Model changes are coalesced: at most one repaint and one accessibility
// update per RefreshMs, and the last change is always painted. When rows or
// columns came, went or moved, the cell objects handed to assistive
// technology are dropped and it is told the table was reset. The vertical
// scroll position is the model's top row; horizontal scrolling goes by whole
// columns (leftCol()).
//
// The wheel is left alone on purpose, over the cells and over the scroll
// bars alike: only the wheel hook of the active window gives it to the grid
// (see WheelHook.h), so a grid its window does not hook never scrolls by it.
//
// The model's visible and enabled flags switch the widget. The model's
// height in twips is not applied here, because the owning window places the
// grid: heightTwipsChanged() tells the owner, heightTwips() reads it.

#include "store/GridColours.h"
#include "store/GridModel.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdint>
#include <vector>

namespace zq {

// A block of cells: rows r0..r1, columns c0..c1.
struct CellBlock {
    int r0, r1, c0, c1;
    bool contains(int r, int c) const { return r >= r0 && r <= r1 && c >= c0 && c <= c1; }
};

// The block between the model's current cell and its selection end.
CellBlock selectedBlock(const GridModel &m);

class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int RowHeightTwips = 240;
    static constexpr int DefaultColWidthTwips = 960;
    static constexpr int RefreshMs = 33;
    static constexpr std::int32_t DefaultFixedBack = 0xE0E0E0;

    explicit GridView(GridModel *model = nullptr, QWidget *parent = nullptr);
    ~GridView() override;

    GridModel *model() const { return model_; }
    void setModel(GridModel *model);

    // Back colour (BGR) of fixed cells without a colour of their own.
    std::int32_t fixedBack() const { return fixedBack_; }
    void setFixedBack(std::int32_t bgr);

    const GridColours &colours() const { return colours_; }
    void setColours(const GridColours &c);

    // First non-fixed column shown.
    int leftCol() const { return leftCol_; }
    void setLeftCol(int c);

    // Sets the model's top row so that row r is fully visible.
    void ensureRowVisible(int r);

    // Geometry in viewport pixels. A column is as wide as the model says,
    // or wider where a number it has shown needs more room in its font.
    int rowHeightPx() const;
    int colWidthPx(int c) const;
    // Rectangle of a cell, or an empty one when the cell is not shown.
    QRect cellRect(int r, int c) const;
    // Cell under a viewport point; false outside every cell.
    bool cellAt(const QPoint &pos, int *r, int *c) const;
    // Non-fixed rows that fit into the viewport fully (at least 1).
    int pageRows() const;

    // The model's grid height in twips (0: as the window designed it).
    int heightTwips() const;

    // Applies pending model changes now (scroll bars, repaint request).
    void flush();

signals:
    // A mouse click on a non-fixed cell, after the model moved onto it.
    void cellClicked(int row, int col);
    // A double click on any cell, fixed cells included.
    void cellDoubleClicked(int row, int col);
    void heightTwipsChanged(int twips);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void onModelChanged();
    void scheduleRefresh();
    void applyFlags();
    void syncScrollBars();
    void notifyAccessibility();
    // Widens the columns whose shown numbers do not fit.
    void fitShownNumbers();
    int fixedRowsHeight() const;
    int fixedColsWidth() const;
    int lastLeftCol() const;

    QPointer<GridModel> model_;
    QTimer refresh_;
    std::int32_t fixedBack_ = DefaultFixedBack;
    GridColours colours_;
    // Width in pixels that the numbers shown so far need, per column.
    std::vector<int> fitPx_;
    // Texts measured already, by shape, column, font size and weight.
    QSet<QString> measured_;
    int leftCol_ = 1;
    int pressRow_ = -1;
    int pressCol_ = -1;
    bool syncing_ = false;
    bool lastVisible_ = true;
    int lastHeight_ = 0;
    quint64 a11yLayout_ = ~quint64(0);
    int a11yRow_ = -1;
    int a11yCol_ = -1;
};

} // namespace zq
