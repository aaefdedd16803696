/*
 * Tests GridView over a GridModel of 100 rows and 8 columns with one fixed row and one fixed
 * column. Clicks and keys are sent as synchronous events, and painting is checked by grabbing the
 * viewport and sampling pixels. The tests also cover how the scroll bar and the model's top row
 * follow each other, the visible and enabled flags, the accessible table and its cell objects,
 * columns widening for numbers, and paint coalescing. After changing the model, tests call
 * view.flush() before reading cell rects or pixels.
 */
#include "QtPrinters.h"
#include "store/GridModel.h"
#include "ui/GridView.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "UiSettle.h"

#include <vector>

using namespace zq;

namespace {

using zq::test::waitMs;
using zq::test::waitUntil;

void mouse(QWidget *target, QEvent::Type type, const QPoint &pos)
{
    // A release carries NoButton in its button state because no button stays held after it; a
    // press holds the left button.
    QMouseEvent ev(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

void click(QWidget *target, const QPoint &pos)
{
    // Press and release at one point make a single click.
    mouse(target, QEvent::MouseButtonPress, pos);
    mouse(target, QEvent::MouseButtonRelease, pos);
}

void key(QWidget *target, int k)
{
    // Key press and release are delivered synchronously, so the model can be read right after.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Counts the paints of a widget and remembers the model revision each saw.
class PaintSpy : public QObject {
public:
    // The filter goes on the widget that actually paints, which is the viewport in the tests
    // below.
    PaintSpy(QWidget *w, const GridModel *m) : model_(m) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            // The revision seen at each paint lets a test tell whether the latest model change has
            // been painted.
            lastRevision = model_->revision();
        }
        // Returning false lets the paint go on as usual.
        return false;
    }
    int paints = 0;
    quint64 lastRevision = 0;

private:
    const GridModel *model_;
};

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed row and column are set before the texts so that the header and row-number
        // cells are the fixed ones.
        model.setFixedRows(1);
        model.setFixedCols(1);
        // The header row gets "H0" to "H7", and column 0 gets the row numbers 1 to 99.
        for (int c = 0; c < model.cols(); ++c)
            model.setText(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 1; r < model.rows(); ++r)
            model.setText(r, 0, QString::number(r));
        view.resize(420, 220);
        view.show();
        // The window is made active so that setFocus takes effect and the highlight uses the
        // Active palette group.
        QApplication::setActiveWindow(&view);
        view.flush();
        // The short wait lets the first paint land before any pixel is read.
        waitMs(20);
    }

    QColor pixelIn(int r, int c)
    {
        // This uses EXPECT and not ASSERT, so a hidden cell still yields a pixel from an empty
        // rect and the test goes on to report it.
        const QRect rect = view.cellRect(r, c);
        EXPECT_FALSE(rect.isEmpty()) << "cell " << r << "," << c << " not shown";
        const QImage img = view.viewport()->grab().toImage();
        // Right part of the cell: away from the text and the grid lines.
        return img.pixelColor(rect.right() - 4, rect.center().y());
    }

    GridModel model{100, 8};
    GridView view{&model};
};

TEST_F(GridViewTest, PaintsFixedCellsAndCellBackColours)
{
    model.setBack(3, 2, 0x0000FF);                  // red in BGR
    model.setBack(0, 3, 0xFF0000);                  // a coloured header: blue
    view.flush();

    // Fixed cells without a colour of their own use the default fixed back. The header at (0,3)
    // shows its own blue over that default.
    EXPECT_EQ(pixelIn(0, 1), bgrColor(GridView::DefaultFixedBack));
    EXPECT_EQ(pixelIn(2, 0), bgrColor(GridView::DefaultFixedBack));
    EXPECT_EQ(pixelIn(0, 3), QColor(0, 0, 255));
    EXPECT_EQ(pixelIn(3, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixelIn(3, 3), QColor(Qt::white));

    // Changing the fixed back repaints the fixed cells that have no colour of their own.
    view.setFixedBack(0x00FF00);
    EXPECT_EQ(pixelIn(0, 1), QColor(0, 255, 0));
}

// A cell coloured with system colours (0x80000000 plus the index) is painted
// in the view's palette: back in the window-text colour, text in the
// highlighted-text colour.
TEST_F(GridViewTest, SystemColoursComeFromThePalette)
{
    QPalette pal = view.palette();
    const QColor windowText(20, 90, 40), highlightedText(250, 200, 10);
    pal.setColor(QPalette::WindowText, windowText);
    pal.setColor(QPalette::HighlightedText, highlightedText);
    view.setPalette(pal);
    model.setText(3, 2, QStringLiteral("88"));
    model.setAlign(3, 2, CellAlign::Left);
    model.setFontSize(3, 2, 14);
    model.setBold(3, 2, true);
    model.setBack(3, 2, std::int32_t(0x80000008u));
    model.setFore(3, 2, std::int32_t(0x8000000Eu));
    view.flush();

    EXPECT_EQ(pixelIn(3, 2), windowText);
    const QImage img = view.viewport()->grab().toImage();
    const QRect rect = view.cellRect(3, 2);
    // Only pixels exactly equal to the highlighted-text colour are counted; bold 14-point "88"
    // leaves more than ten of them.
    int lettering = 0;
    for (int y = rect.top(); y < rect.bottom(); ++y)
        for (int x = rect.left(); x < rect.right(); ++x)
            lettering += img.pixelColor(x, y) == highlightedText;
    EXPECT_GT(lettering, 10) << "the text in the highlighted-text colour";
    EXPECT_EQ(pixelIn(3, 3), QColor(Qt::white)) << "a cell without colours of its own";
}

TEST_F(GridViewTest, FixedRowsAndColumnsStayWhileTheRestScrolls)
{
    const int rh = view.rowHeightPx();
    EXPECT_EQ(rh, twipsToPx(GridView::RowHeightTwips, &view));
    EXPECT_EQ(view.colWidthPx(1), twipsToPx(GridView::DefaultColWidthTwips, &view));
    // Column 0 is 600 twips wide, so the first scrollable column shown starts at twipsToPx(600).
    // With top row 40 and left column 2, row 40 sits right under the header and column 1 gets an
    // empty rect.
    model.setColWidth(0, 600);
    model.setBack(40, 1, 0x0000FF);
    model.setTopRow(40);
    view.setLeftCol(2);
    view.flush();

    EXPECT_EQ(view.cellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_EQ(view.cellRect(40, 0).top(), rh);                   // right below the header
    EXPECT_TRUE(view.cellRect(39, 0).isEmpty());                 // scrolled away
    EXPECT_EQ(view.cellRect(40, 2).left(), twipsToPx(600, &view));   // after the fixed column
    EXPECT_TRUE(view.cellRect(40, 1).isEmpty());
    EXPECT_EQ(pixelIn(0, 0), bgrColor(GridView::DefaultFixedBack));

    // Bringing column 1 back moves the horizontal scroll bar to 1, so the bar's value is the left
    // column.
    view.setLeftCol(1);
    EXPECT_EQ(pixelIn(40, 1), QColor(255, 0, 0));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 1);
}

TEST_F(GridViewTest, SelectionIsHighlightedOnlyWithFocus)
{
    // Current cell (2,1) with row 4 and column 2 as the other corner gives rows 2 to 4 and columns
    // 1 to 2. Cells (3,2) and (4,1) are inside it; (5,2) is outside.
    model.setRow(2);
    model.setCol(1);
    model.setRowSel(4);
    model.setColSel(2);
    view.clearFocus();
    ASSERT_FALSE(view.hasFocus());
    view.flush();
    EXPECT_EQ(pixelIn(3, 2), QColor(Qt::white)) << "no highlight without focus";

    view.setFocus();
    ASSERT_TRUE(view.hasFocus());
    const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(pixelIn(3, 2), highlight);
    EXPECT_EQ(pixelIn(4, 1), highlight);
    EXPECT_EQ(pixelIn(2, 1), QColor(Qt::white)) << "the current cell keeps its colours";
    EXPECT_EQ(pixelIn(5, 2), QColor(Qt::white));
}

TEST_F(GridViewTest, ClickMovesTheCurrentCellAndAFixedCellSelectsTheRow)
{
    std::vector<std::pair<int, int>> clicked;
    QObject::connect(&view, &GridView::cellClicked,
                     [&](int r, int c) { clicked.emplace_back(r, c); });
    model.setTopRow(10);
    view.flush();

    struct Case {
        int r, c;
        int wantRow, wantCol, wantColSel;
        bool signal;
    };
    const int lastCol = model.cols() - 1;
    // After each click, rowSel equals row. A header click leaves the previous cell and sends no
    // signal, while a fixed-column click moves to column 1 and stretches colSel to the last
    // column.
    const Case cases[] = {
        {12, 3, 12, 3, 3, true},
        {11, 1, 11, 1, 1, true},
        {0, 2, 11, 1, 1, false},      // header row: nothing
        {13, 0, 13, 1, lastCol, true}, // fixed column: the whole row
    };
    for (const Case &k : cases) {
        clicked.clear();
        click(view.viewport(), view.cellRect(k.r, k.c).center());
        EXPECT_EQ(model.row(), k.wantRow) << k.r << "," << k.c;
        EXPECT_EQ(model.col(), k.wantCol) << k.r << "," << k.c;
        EXPECT_EQ(model.rowSel(), k.wantRow);
        EXPECT_EQ(model.colSel(), k.wantColSel);
        if (k.signal)
            EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{k.r, k.c}}));
        else
            EXPECT_TRUE(clicked.empty());
    }
    // Clicking the viewport gives the view the focus.
    EXPECT_TRUE(view.hasFocus());
}

TEST_F(GridViewTest, KeysMoveTheRowAndKeepItVisible)
{
    const int page = view.pageRows();
    ASSERT_GT(page, 2);
    struct Case {
        int start;
        int key;
        int want;
    };
    const Case cases[] = {
        {1, Qt::Key_Down, 2},
        {1, Qt::Key_Up, 1},                      // never into the header
        {5, Qt::Key_PageUp, 1},
        {1, Qt::Key_PageDown, 1 + page},
        {page, Qt::Key_Down, page + 1},          // one past the last shown row
        {99, Qt::Key_Down, 99},
        {99, Qt::Key_PageDown, 99},
        {60, Qt::Key_Up, 59},
    };
    for (const Case &k : cases) {
        // Row and top row are both set to the start, so the start row is shown at the top. Row 1
        // is the first data row, and row 99 the last, so Up from 1 and Down or PageDown from 99
        // stay put.
        model.setRow(k.start);
        model.setTopRow(k.start);
        view.flush();
        key(&view, k.key);
        EXPECT_EQ(model.row(), k.want) << "from " << k.start << " key " << k.key;
        const QRect rect = view.cellRect(k.want, 1);
        EXPECT_FALSE(rect.isEmpty());
        // The moved-to row must be shown whole: its bottom lies inside the viewport.
        EXPECT_LE(rect.bottom(), view.viewport()->height() - 1) << "row " << k.want << " cut off";
    }
}

TEST_F(GridViewTest, ScrollBarAndTopRowFollowEachOther)
{
    QScrollBar *bar = view.verticalScrollBar();
    // The bar runs from 1, the first row under the header, up to rows minus pageRows. Setting it
    // to 30 moves the model's top row to 30.
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), model.rows() - view.pageRows());
    bar->setValue(30);
    EXPECT_EQ(model.topRow(), 30);

    model.setTopRow(12);
    view.flush();
    EXPECT_EQ(bar->value(), 12);

    // QScrollBar clamps its value to its range, so reading 99 means the range grew to take the
    // model's top row.
    model.setTopRow(99);   // the model lets the last row go to the top
    view.flush();
    EXPECT_EQ(bar->value(), 99);
    EXPECT_EQ(view.cellRect(99, 1).top(), view.rowHeightPx());

    model.setTopRow(40);
    // A row above the top becomes the top. A row below the page becomes the last full row: with
    // pageRows 8, ensureRowVisible(70) gives top row 63.
    view.ensureRowVisible(3);
    EXPECT_EQ(model.topRow(), 3);
    view.ensureRowVisible(70);
    EXPECT_EQ(model.topRow(), 70 - view.pageRows() + 1);
    view.ensureRowVisible(65);   // already visible: no move
    EXPECT_EQ(model.topRow(), 70 - view.pageRows() + 1);
}

TEST_F(GridViewTest, WheelIsLeftToTheHook)
{
    model.setTopRow(5);
    const QPoint pos = view.cellRect(6, 1).center();
    // One notch down (-120) goes to the viewport, and the top row stays at 5 because the view does
    // not scroll on the wheel.
    QWheelEvent ev(pos, view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &ev);
    EXPECT_EQ(model.topRow(), 5);
}

TEST_F(GridViewTest, ModelFlagsSwitchTheWidget)
{
    std::vector<int> heights;
    QObject::connect(&view, &GridView::heightTwipsChanged, [&](int h) { heights.push_back(h); });
    model.setVisible(false);
    EXPECT_TRUE(view.isHidden());
    model.setVisible(true);
    EXPECT_FALSE(view.isHidden());
    model.setEnabled(false);
    EXPECT_FALSE(view.isEnabled());
    model.setEnabled(true);
    EXPECT_TRUE(view.isEnabled());
    // heightTwipsChanged fires on each change, 0 included.
    model.setHeightTwips(3000);
    model.setHeightTwips(0);
    EXPECT_EQ(heights, (std::vector<int>{3000, 0}));

    GridModel hidden;
    hidden.setVisible(false);
    // A view built over a model that is already hidden starts hidden.
    GridView other(&hidden);
    EXPECT_TRUE(other.isHidden());
}

TEST_F(GridViewTest, AccessibleTableReadsTheModel)
{
    model.setText(3, 2, QStringLiteral("17"));
    view.setAccessibleName(QStringLiteral("Ziehungen"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Ziehungen"));
    QAccessibleTableInterface *table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    // The accessible table leaves out the fixed row and column, so its indices are the model's
    // minus one. Accessible cell (2,1) is model cell (3,2) holding "17", column description 1 is
    // "H2", and row 99 is past the end.
    EXPECT_EQ(table->rowCount(), 99);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("H2"));
    EXPECT_EQ(table->cellAt(99, 0), nullptr);

    QAccessibleInterface *cell = table->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("17"));
    EXPECT_EQ(cell, table->cellAt(2, 1)) << "cells are cached";
    EXPECT_EQ(iface->child(iface->indexOfChild(cell)), cell);
    EXPECT_EQ(cell->parent(), iface);
    QAccessibleTableCellInterface *ci = cell->tableCellInterface();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->rowIndex(), 2);
    EXPECT_EQ(ci->columnIndex(), 1);
    const auto colHeaders = ci->columnHeaderCells();
    ASSERT_EQ(colHeaders.size(), 1);
    EXPECT_EQ(colHeaders[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(colHeaders[0]->text(QAccessible::Name), QStringLiteral("H2"));
    const auto rowHeaders = ci->rowHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), QStringLiteral("3"));

    // The selection the program sets is what the table reports.
    model.setRow(3);
    // Model row 3 with columns 1 to 7 selected is accessible row 2 with 7 selected cells.
    model.setCol(1);
    model.setColSel(7);
    EXPECT_TRUE(table->isRowSelected(2));
    EXPECT_FALSE(table->isRowSelected(3));
    EXPECT_EQ(table->selectedCellCount(), 7);
    EXPECT_TRUE(cell->state().selected);

    // Texts are read live, and a shrunk model invalidates the cell.
    model.setText(3, 2, QStringLiteral("18"));
    // Texts are read from the model at each call. After setRows(3), only model rows 0 to 2 remain,
    // so the cell at model row 3 is gone and the table has 2 rows.
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("18"));
    model.setRows(3);
    EXPECT_FALSE(cell->isValid());
    EXPECT_EQ(table->rowCount(), 2);
}

TEST_F(GridViewTest, CellObjectsGoWhenRowsOrColumnsChange)
{
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&view)->tableInterface();
    ASSERT_NE(table, nullptr);
    const auto idOf = [table](int row, int col) { return QAccessible::uniqueId(table->cellAt(row, col)); };
    const QAccessible::Id kept = idOf(3, 2);

    // New texts: the cell objects stay and read them.
    model.setText(4, 3, QStringLiteral("5"));
    view.flush();
    // A text change keeps the cell objects and their ids.
    EXPECT_EQ(idOf(3, 2), kept);
    EXPECT_NE(QAccessible::accessibleInterface(kept), nullptr);

    // A reload that ends with as many rows as before is a reset all the same.
    model.setRows(1);
    model.setRows(100);
    model.setText(4, 3, QStringLiteral("6"));
    view.flush();
    EXPECT_EQ(QAccessible::accessibleInterface(kept), nullptr);
    QAccessibleInterface *fresh = table->cellAt(3, 2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->text(QAccessible::Name), QStringLiteral("6"));

    // Rows inserted or moved: the same.
    const QAccessible::Id beforeInsert = QAccessible::uniqueId(fresh);
    // The "6" was at model row 4. Inserting one row at 1 moves it to model row 5, which is
    // accessible row 4.
    model.insertRows(1, 1);
    view.flush();
    EXPECT_EQ(QAccessible::accessibleInterface(beforeInsert), nullptr);
    EXPECT_EQ(table->cellAt(4, 2)->text(QAccessible::Name), QStringLiteral("6"));
}

// A number is shown whole: its column grows in the view to fit it in the
// cell's font; the model's width, which files and layouts use, stays.
TEST_F(GridViewTest, ColumnsGrowToShowEveryNumberWhole)
{
    // Columns 4 and 5 get 480 twips each. Bold 11-point "1165" needs more than that, while the
    // long non-number text in column 5 does not widen it.
    model.setColWidth(4, 480);
    model.setColWidth(5, 480);
    const int designed = view.colWidthPx(4);
    model.setText(2, 4, QStringLiteral("1165"));
    model.setFontSize(2, 4, 11);
    model.setBold(2, 4, true);
    model.setText(3, 5, QStringLiteral("sehr langer Text, keine Zahl"));
    view.flush();

    QFont big = view.font();
    big.setPointSizeF(11);
    big.setBold(true);
    const int need = QFontMetrics(big).horizontalAdvance(QStringLiteral("1165"));
    ASSERT_GT(need, designed) << "the case needs a number wider than its column";
    // The view adds at least 5 pixels beyond the text's advance; the model's width in twips is
    // left unchanged.
    EXPECT_GE(view.colWidthPx(4), need + 5);
    EXPECT_EQ(model.colWidth(4), 480);
    EXPECT_EQ(view.colWidthPx(5), designed) << "only numbers widen a column";

    // Numbers scrolled into view later widen their column as they come.
    model.setText(90, 5, QStringLiteral("123456789"));
    // Row 90 is out of view, so its number widens column 5 only once top row 85 brings it on
    // screen.
    view.flush();
    EXPECT_EQ(view.colWidthPx(5), designed);
    model.setTopRow(85);
    view.flush();
    EXPECT_GE(view.colWidthPx(5), view.fontMetrics().horizontalAdvance(QStringLiteral("123456789")) + 5);
}

TEST_F(GridViewTest, ManyChangesCoalesceIntoFewPaints)
{
    // Waiting first lets pending paints finish before the spy starts counting.
    waitMs(100);
    PaintSpy spy(view.viewport(), &model);
    QElapsedTimer clock;
    clock.start();
    // 300 changes about a millisecond apart each bump the revision.
    for (int i = 0; i < 300; ++i) {
        model.setText(1 + i % 10, 1, QString::number(i));
        model.setTopRow(1 + i % 5);
        waitMs(1);
    }
    const qint64 elapsed = clock.elapsed();
    // A refresh may still be due: its paint shows the last change.
    ASSERT_TRUE(waitUntil([&] { return spy.lastRevision == model.revision(); }))
        << "the last change was not painted";

    EXPECT_GE(spy.paints, 1);
    // Paints stay within one per refresh interval plus a margin: if RefreshMs were 50 and the loop
    // took 600 ms, at most 15 paints would pass.
    EXPECT_LE(spy.paints, elapsed / GridView::RefreshMs + 3) << "in " << elapsed << " ms";
}

} // namespace
