/*
 * Shows each GridView to assistive technology as a table. A factory, installed once, makes a
 * GridAccessible for every GridView, and the table records itself in a static view-to-table map so
 * that dropAccessibleCells can find it later. The table creates cell objects only when asked and
 * caches their registered ids by model row and column. It deletes them all when the model's layout
 * changes or when the table itself goes. A cell keeps only its coordinates and a guarded view
 * pointer, and reads text, role, selection and focus from the model on every call. Table rows and
 * columns count only the non-fixed cells, while child indices run over every model cell, row by
 * row.
 */
#include "ui/GridAccessibility.h"

#include "store/GridModel.h"
#include "ui/GridView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWindow>

#include <algorithm>

namespace zq {

namespace {

class GridAccessible;

// One cell of the grid for assistive technology. It holds only its model
// coordinates; text and state are read from the model when asked.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(GridView *view, int r, int c) : view_(view), r_(r), c_(c) {}

    // Cells are made only by GridAccessible::cell, which rejects negative coordinates, so only the
    // upper bounds are checked here; a model that has shrunk since then makes the cell invalid.
    bool isValid() const override
    {
        const GridModel *m = model();
        return m && r_ < m->rows() && c_ < m->cols();
    }
    // A cell has no QObject of its own; its window, parent and geometry all come from the view.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return view_ ? view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Through the installed factory this is the view's GridAccessible, which table() and the
        // header-cell lookups depend on.
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // Name and Value both give the model's text, so a reader gets the contents whichever one
        // it asks for.
        if (t != QAccessible::Name && t != QAccessible::Value)
            return QString();
        const GridModel *m = model();
        return m ? m->text(r_, c_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    // Screen coordinates; a cell scrolled out of view gets an empty rect, because cellRect returns
    // one for it.
    QRect rect() const override
    {
        if (!view_)
            return QRect();
        const QRect r = view_->cellRect(r_, c_);
        if (r.isEmpty())
            return QRect();
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    // Fixed rows are tested first, so a corner cell in both a fixed row and a fixed column is a
    // ColumnHeader. With one fixed row and one fixed column: (0,0) is ColumnHeader, (3,0) is
    // RowHeader and (3,2) is Cell.
    QAccessible::Role role() const override
    {
        const GridModel *m = model();
        if (!m)
            return QAccessible::Cell;
        if (r_ < m->fixedRows())
            return QAccessible::ColumnHeader;
        if (c_ < m->fixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const GridModel *m = model();
        if (!m)
            return s;
        // model() is non-null only while view_ lives, so view_ is safe to dereference past the
        // check above.
        if (!view_->isVisible() || view_->cellRect(r_, c_).isEmpty())
            s.invisible = true;
        if (!view_->isEnabled())
            s.disabled = true;
        // Only data cells can be selected or focused; the focused cell is the model's cursor, and
        // only while the view has keyboard focus.
        if (isData()) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            s.focused = view_->hasFocus() && m->row() == r_ && m->col() == c_;
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // Unlike the painted highlight, this ignores focus and includes the cursor cell, since
    // selectedBlock spans both the cursor and the anchor.
    bool isSelected() const override
    {
        const GridModel *m = model();
        return m && isData() && selectedBlock(*m).contains(r_, c_);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    // Data cells are numbered from 0 after the fixed rows, while header cells keep their model
    // row. With one fixed row, model row 4 gives 3 and model row 0 gives 0.
    int rowIndex() const override
    {
        const GridModel *m = model();
        return m && r_ >= m->fixedRows() ? r_ - m->fixedRows() : r_;
    }
    int columnIndex() const override
    {
        const GridModel *m = model();
        return m && c_ >= m->fixedCols() ? c_ - m->fixedCols() : c_;
    }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Raw model coordinates, which indexOfChild needs to rebuild the child index.
    int modelRow() const { return r_; }
    int modelCol() const { return c_; }

private:
    const GridModel *model() const { return view_ ? view_->model() : nullptr; }
    bool isData() const
    {
        const GridModel *m = model();
        return m && r_ >= m->fixedRows() && c_ >= m->fixedCols();
    }

    // Becomes null when the view is destroyed, and every method then falls back to an empty
    // answer.
    QPointer<GridView> view_;
    int r_;
    int c_;
};

// The grid as a table: rows and columns are the non-fixed ones, the fixed
// row and column give the headers.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridView *view) : QAccessibleWidget(view, QAccessible::Table)
    {
        // Registered so that dropAccessibleCells can reach this table through of().
        liveTables().insert(view, this);
    }
    ~GridAccessible() override
    {
        dropCells();
        // The map is searched by value rather than by key, so the entry goes even if the view is
        // already being torn down.
        for (auto it = liveTables().begin(); it != liveTables().end();) {
            if (it.value() == this)
                it = liveTables().erase(it);
            else
                ++it;
        }
    }

    // The table of a view, if assistive technology has asked for one.
    static GridAccessible *of(const GridView *view) { return liveTables().value(view); }

    GridView *view() const { return static_cast<GridView *>(widget()); }
    GridModel *gridModel() const { return view() ? view()->model() : nullptr; }

    // Cached cell interface of a model cell, or nullptr outside the grid.
    QAccessibleInterface *cell(int r, int c) const
    {
        const GridModel *m = gridModel();
        if (!m || r < 0 || c < 0 || r >= m->rows() || c >= m->cols())
            return nullptr;
        // The row goes in the high 32 bits and the column in the low 32: (2,5) gives
        // 0x0000000200000005.
        const quint64 key = (quint64(quint32(r)) << 32) | quint32(c);
        if (const auto it = cells_.constFind(key); it != cells_.constEnd()) {
            // An id whose interface has already been deleted elsewhere yields null, and a new cell
            // object replaces it.
            if (QAccessibleInterface *iface = QAccessible::accessibleInterface(*it))
                return iface;
        }
        auto *iface = new GridCellAccessible(view(), r, c);
        // From here on, QAccessible's registry owns the object; dropCells releases it by id.
        cells_.insert(key, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Every model cell, fixed ones included: 3 rows by 4 columns give 12 children.
    int childCount() const override
    {
        const GridModel *m = gridModel();
        return m ? m->rows() * m->cols() : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        const GridModel *m = gridModel();
        // When the model has no columns, childCount is 0, so the division below is never reached.
        if (!m || index < 0 || index >= childCount())
            return nullptr;
        // Row-major, the inverse of accessibleCellIndex: with 4 columns, index 9 gives cell (2,1).
        return cell(index / m->cols(), index % m->cols());
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        const auto *c = dynamic_cast<const GridCellAccessible *>(iface);
        const GridModel *m = gridModel();
        // Only cells of this table that still lie inside the model have an index.
        if (!c || !m || c->table() != this || !c->isValid())
            return -1;
        return accessibleCellIndex(*m, c->modelRow(), c->modelCol());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        GridView *v = view();
        int r = 0, c = 0;
        // Assistive technology passes screen coordinates, and cellAt expects viewport coordinates.
        if (!v || !v->cellAt(v->viewport()->mapFromGlobal(QPoint(x, y)), &r, &c))
            return nullptr;
        return cell(r, c);
    }
    QAccessibleInterface *focusChild() const override
    {
        const GridModel *m = gridModel();
        if (!m || !view()->hasFocus())
            return nullptr;
        return cell(m->row(), m->col());
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    int rowCount() const override
    {
        const GridModel *m = gridModel();
        // Clamped at 0 for a model with no data rows.
        return m ? std::max(0, m->rows() - m->fixedRows()) : 0;
    }
    int columnCount() const override
    {
        const GridModel *m = gridModel();
        return m ? std::max(0, m->cols() - m->fixedCols()) : 0;
    }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const GridModel *m = gridModel();
        if (!m || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Table coordinates are shifted past the fixed rows and columns: with one of each, table
        // cell (0,0) is model cell (1,1).
        return cell(row + m->fixedRows(), column + m->fixedCols());
    }
    QString columnDescription(int column) const override
    {
        const GridModel *m = gridModel();
        // Only the first fixed row is read, even when there are several.
        return m && m->fixedRows() > 0 ? m->text(0, column + m->fixedCols()) : QString();
    }
    QString rowDescription(int row) const override
    {
        const GridModel *m = gridModel();
        return m && m->fixedCols() > 0 ? m->text(row + m->fixedRows(), 0) : QString();
    }

    int selectedCellCount() const override
    {
        const CellBlock b = dataSelection();
        // The block is inclusive: rows 2..4 by column 1 give 3 cells. r1 < r0 means nothing is
        // selected.
        return b.r1 < b.r0 || b.c1 < b.c0 ? 0 : (b.r1 - b.r0 + 1) * (b.c1 - b.c0 + 1);
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> out;
        const CellBlock b = dataSelection();
        for (int r = b.r0; r <= b.r1; ++r)
            for (int c = b.c0; c <= b.c1; ++c)
                out.append(cell(r, c));
        return out;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> out;
        const GridModel *m = gridModel();
        const CellBlock b = dataSelection();
        // A column counts as selected only when the block runs from the first data row to the last
        // one. With 1 fixed row and 10 rows, that means rows 1..9.
        if (m && b.r0 == m->fixedRows() && b.r1 == m->rows() - 1)
            for (int c = b.c0; c <= b.c1; ++c)
                out.append(c - m->fixedCols());
        return out;
    }
    QList<int> selectedRows() const override
    {
        QList<int> out;
        const GridModel *m = gridModel();
        const CellBlock b = dataSelection();
        // This is the shape mousePressEvent makes when the user clicks a row's fixed cells, so
        // such a click reports a whole selected row.
        if (m && b.c0 == m->fixedCols() && b.c1 == m->cols() - 1)
            for (int r = b.r0; r <= b.r1; ++r)
                out.append(r - m->fixedRows());
        return out;
    }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The selection follows the program's own cursor; assistive technology
    // only reads it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Any table-model change makes the cached cells stale.
    void modelChange(QAccessibleTableModelChangeEvent *) override { dropCells(); }

    // Forgets every cell object handed out; the model's cells are no longer
    // what they were.
    void dropCells() const
    {
        // The ids are copied out and the cache is cleared before deletion, so a later cell() call
        // builds new objects rather than finding deleted ones.
        const auto ids = cells_.values();
        cells_.clear();
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

private:
    // The selected block clipped to the non-fixed cells (empty: r1 < r0).
    CellBlock dataSelection() const
    {
        const GridModel *m = gridModel();
        if (!m)
            return {0, -1, 0, -1};
        CellBlock b = selectedBlock(*m);
        b.r0 = std::max(b.r0, m->fixedRows());
        b.c0 = std::max(b.c0, m->fixedCols());
        return b;
    }

    static QHash<const GridView *, GridAccessible *> &liveTables()
    {
        // Function-local, so the map exists before the first table registers itself.
        static QHash<const GridView *, GridAccessible *> tables;
        return tables;
    }

    // mutable because cell() fills the cache from const lookups.
    mutable QHash<quint64, QAccessible::Id> cells_;
};

QList<QAccessibleInterface *> GridCellAccessible::columnHeaderCells() const
{
    const GridModel *m = model();
    QList<QAccessibleInterface *> out;
    // A header cell is given only for data cells, and only when a fixed row exists to supply it.
    if (m && isData() && m->fixedRows() > 0)
        if (auto *t = dynamic_cast<GridAccessible *>(parent()))
            out.append(t->cell(0, c_));
    return out;
}

QList<QAccessibleInterface *> GridCellAccessible::rowHeaderCells() const
{
    const GridModel *m = model();
    QList<QAccessibleInterface *> out;
    if (m && isData() && m->fixedCols() > 0)
        if (auto *t = dynamic_cast<GridAccessible *>(parent()))
            out.append(t->cell(r_, 0));
    return out;
}

QAccessibleInterface *gridAccessibleFactory(const QString &key, QObject *object)
{
    // Qt looks up factories by class name; returning nullptr leaves other widgets to other
    // factories.
    if (key == QLatin1String(GridView::staticMetaObject.className()))
        if (auto *view = qobject_cast<GridView *>(object))
            return new GridAccessible(view);
    return nullptr;
}

} // namespace

// Row-major over all model cells, matching GridAccessible::child: with 4 columns, (2,1) gives 9.
int accessibleCellIndex(const GridModel &m, int r, int c) { return r * m.cols() + c; }

void installGridAccessibility()
{
    // The static initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void dropAccessibleCells(const GridView *view)
{
    // A view that was never queried has no table, and the call does nothing.
    if (GridAccessible *table = GridAccessible::of(view))
        table->dropCells();
}

} // namespace zq
