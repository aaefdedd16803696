/*
 * Keeps a grid's cells, formats, cursor and layout, and signals each change to listeners. Rows
 * live as slots in rows_: the first rowCount_ form the grid, and up to maxSpareRows beyond them
 * are kept as spare rows for reuse. A row may carry a preset mark for presetCol_; format() reads
 * it from presets_, and an edit first copies it into the row with dropPreset. resetTo can take a
 * shared TextBlock and mark each slot with the block row it holds, so a later refill with the same
 * block skips those rows. Every change bumps revision_ and emits changed or cursorChanged, which
 * are held back during a batch until endBatch.
 */
#include "store/GridModel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <utility>

namespace zq {
namespace {

// Spare rows a grid keeps at most.
constexpr size_t maxSpareRows = 16384;

// "0".."9", then "00".."99".
constexpr std::array<char16_t, 210> digitTexts = [] {
    // Single digits take indexes 0 to 9, and the two-digit text of i takes 10 + 2i and 11 + 2i.
    // Example: "47" lives at 104 and 105.
    std::array<char16_t, 210> t{};
    for (int i = 0; i < 10; ++i)
        t[size_t(i)] = char16_t(u'0' + i);
    for (int i = 0; i < 100; ++i) {
        t[size_t(10 + 2 * i)] = char16_t(u'0' + i / 10);
        t[size_t(11 + 2 * i)] = char16_t(u'0' + i % 10);
    }
    return t;
}();

// Cells of one or two digits are the numbers of draws and records: they
// share constant texts, which neither allocate nor count references.
QString cellText(const QString &text, qsizetype start, qsizetype length)
{
    // fromRawData points into the static digitTexts, so these texts never own or free their
    // characters.
    static const std::array<QString, 110> shared = [] {
        std::array<QString, 110> t;
        const QChar *chars = reinterpret_cast<const QChar *>(digitTexts.data());
        for (int i = 0; i < 10; ++i)
            t[size_t(i)] = QString::fromRawData(chars + i, 1);
        for (int i = 0; i < 100; ++i)
            t[size_t(10 + i)] = QString::fromRawData(chars + 10 + 2 * i, 2);
        return t;
    }();
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData()) + start;
    auto digit = [u](qsizetype i) { return u[i] >= u'0' && u[i] <= u'9' ? int(u[i] - u'0') : -1; };
    // A single digit d maps to shared[d], and two digits d0 d1 map to shared[10 + 10*d0 + d1].
    // Example: "07" gives 17, whose characters are digitTexts[24] and [25]; it stays distinct from
    // "7" at 7.
    if (length == 1 && digit(0) >= 0)
        return shared[size_t(digit(0))];
    if (length == 2 && digit(0) >= 0 && digit(1) >= 0)
        return shared[size_t(10 + digit(0) * 10 + digit(1))];
    return text.mid(start, length);
}

// Hands each cell of a clip text inside a block of rows x cols to put(r, c,
// text); cells beyond the block are skipped.
template <typename Put>
void forEachClipCell(const QString &text, int rows, int cols, Put put)
{
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    int r = 0, c = 0;
    qsizetype start = 0;
    // The loop stops once r reaches rows, so a line end after the last row is never read as a
    // cell. It also stops at the end of the text, which leaves later cells unset.
    while (r < rows) {
        qsizetype i = start;
        while (i < n && u[i] != u'\t' && u[i] != u'\r')
            ++i;
        // Cells past cols are skipped but still scanned, so the next CR still starts the next row.
        // Example: "a\tb\tc\rd" with 2 rows and 2 columns puts a, b and d and drops c.
        if (c < cols)
            put(r, c, cellText(text, start, i - start));
        if (i == n)
            break;
        if (u[i] == u'\t') {
            ++c;
        } else {
            ++r;
            c = 0;
        }
        start = i + 1;
    }
}

} // namespace

GridModel::GridModel(int rows, int cols, QObject *parent) : QObject(parent)
{
    // Columns are set first, so the rows that setRows creates through reserveRows are cols_ wide
    // from the start.
    setCols(cols);
    setRows(rows);
}

GridModel::~GridModel()
{
    for (Slot &s : rows_)
        s.freeRow();
}

void GridModel::touch()
{
    // revision_ grows on every change, inside a batch too; only the changed signal waits for
    // endBatch.
    ++revision_;
    if (batch_ > 0) {
        changedPending_ = true;
        return;
    }
    emit changed();
}

void GridModel::touchLayout()
{
    ++layoutRevision_;
    touch();
}

void GridModel::touchCursor()
{
    // Cursor moves bump the same revision_ as cell changes, but they signal cursorChanged instead
    // of changed.
    ++revision_;
    if (batch_ > 0) {
        cursorPending_ = true;
        return;
    }
    emit cursorChanged();
}

void GridModel::endBatch()
{
    // Nested batches only count down. The outermost end emits each held signal once, changed
    // before cursorChanged, however many changes were made.
    if (--batch_ > 0)
        return;
    const bool changed = std::exchange(changedPending_, false);
    const bool cursor = std::exchange(cursorPending_, false);
    if (changed)
        emit this->changed();
    if (cursor)
        emit cursorChanged();
}

// Both map into 0..count-1, or to 0 when the count is 0, so std::clamp never gets a high bound
// below its low one.
int GridModel::clampRow(int r) const { return std::clamp(r, 0, std::max(0, rows() - 1)); }
int GridModel::clampCol(int c) const { return std::clamp(c, 0, std::max(0, cols_ - 1)); }

void GridModel::setRows(int n)
{
    n = std::max(n, 1);
    if (n == rows())
        return;
    if (n < rowCount_) {
        // The rows cut off wait in order in front of those cut before.
        rowCount_ = n;
        // Example: shrinking to 10 rows keeps slots up to index 16393 and frees every slot from
        // 16394 on, so at most maxSpareRows spare slots remain.
        const size_t keep = size_t(n) + maxSpareRows;
        for (size_t r = keep; r < rows_.size(); ++r)
            rows_[r].freeRow();
        if (rows_.size() > keep)
            rows_.resize(keep);
    } else {
        // Growing reuses spare slots first, and takeBlank empties each, so nothing of a row that
        // was cut off comes back.
        reserveRows(n);
        for (int r = rowCount_; r < n; ++r)
            takeBlank(rows_[size_t(r)]);
        rowCount_ = n;
    }
    // Fixed rows, cursor, selection end and top row are all pulled into the new row range.
    fixedRows_ = std::min(fixedRows_, n);
    row_ = clampRow(row_);
    rowSel_ = clampRow(rowSel_);
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, n - 1));
    touchLayout();
}

void GridModel::reserveRows(int n)
{
    while (rows_.size() < size_t(n)) {
        auto row = std::make_unique<Row>();
        row->texts.resize(size_t(cols_));
        rows_.push_back(Slot::holding(row.get()));
        row.release();
    }
}

void GridModel::takeSpare(Slot &s)
{
    s.setPreset(0);
    const Row &row = s.row();
    // A row with no formats that is already cols_ wide is left without a call to write. Otherwise
    // its formats go and its texts are resized to cols_. This fits spare rows to the current
    // width, since setCols resizes only rows below rowCount_. The texts themselves stay for
    // takeBlank or fillRow to replace.
    if (row.formats.empty() && row.texts.size() == size_t(cols_))
        return;
    Row &changed = s.write();
    changed.formats.clear();
    changed.texts.resize(size_t(cols_));
}

void GridModel::takeBlank(Slot &s)
{
    takeSpare(s);
    for (QString &t : s.write().texts)
        t = QString();
}

void GridModel::dropPreset(Slot &s)
{
    // Presets are stored one-based, with 0 meaning none. The preset's text and format become the
    // row's own cell at presetCol_, so the cell keeps them after the mark goes; a formats vector
    // is created only for a non-default preset format.
    if (!s.preset())
        return;
    const CellPreset &p = (*presets_)[s.preset() - 1u];
    s.setPreset(0);
    Row &row = s.write();
    row.texts[size_t(presetCol_)] = p.text;
    if (row.formats.empty() && !(p.format == CellFormat{}))
        row.formats.resize(size_t(cols_));
    if (!row.formats.empty())
        row.formats[size_t(presetCol_)] = p.format;
}

void GridModel::forgetSources()
{
    // A source of -1 means the slot holds no unchanged row of shared_, so the next refill rewrites
    // it.
    for (Slot &s : rows_)
        s.setSource(-1);
}

void GridModel::fillRow(Row &row, const TextBlock &block, int r)
{
    // A row past the block's rows gets blockCols 0, so all of its cells are emptied.
    const int blockCols = r < block.rows ? std::min(block.cols, cols_) : 0;
    for (int c = 0; c < blockCols; ++c) {
        // A cell that still holds the very text is left alone.
        QString &cell = row.texts[size_t(c)];
        const QString &text = block.at(r, c);
        // Comparing the pointer and the size avoids comparing text, and skips the assignment when
        // both already share the same characters, as cellText's shared digit texts do.
        if (cell.constData() != text.constData() || cell.size() != text.size())
            cell = text;
    }
    for (int c = blockCols; c < cols_; ++c) {
        if (!row.texts[size_t(c)].isNull())
            row.texts[size_t(c)] = QString();
    }
    // The block gives texts only, so every format of the row is dropped.
    row.formats.clear();
}

void GridModel::resetTo(const TextBlock &block)
{
    // A plain block ends any sharing: the old block is released and every slot's mark is cleared,
    // so that a later shared refill cannot skip rows on stale marks.
    if (shared_) {
        shared_.reset();
        forgetSources();
    }
    refill(block, false);
}

void GridModel::resetTo(const std::shared_ptr<const TextBlock> &block)
{
    if (!block) {
        resetTo(TextBlock{});
        return;
    }
    // A different block makes every slot's source meaningless, since it indexes rows of the old
    // block. With the same block the marks are kept, so refill can skip unchanged rows.
    if (shared_ != block) {
        forgetSources();
        shared_ = block;
    }
    refill(*block, true);
}

void GridModel::refill(const TextBlock &block, bool shared)
{
    if (block.cols > cols_)
        setCols(block.cols);
    // Rows and columns never shrink here. Example: a 50-row grid given a 30-row block keeps 50
    // rows, and fillRow empties rows 30 to 49. Since setCols forgets all sources, a widened grid
    // refills every row.
    const int n = std::max(rowCount_, block.rows);
    reserveRows(n);
    for (int r = 0; r < n; ++r) {
        Slot &s = rows_[size_t(r)];
        // Every preset mark goes, even on a row that is skipped just below.
        s.setPreset(0);
        // A row that holds its row of the shared cells unchanged is left alone.
        if (shared && s.source() == r)
            continue;
        // Slots past rowCount_ are spare rows; takeSpare clears their preset and formats and fits
        // their width before fillRow.
        if (r >= rowCount_)
            takeSpare(s);
        fillRow(s.write(), block, r);
        // A slot is marked with its index only when it took that row from the shared block.
        s.setSource(shared && r < block.rows ? r : -1);
    }
    rowCount_ = n;
    touchLayout();
}

void GridModel::setCols(int n)
{
    n = std::max(n, 1);
    if (n == cols_)
        return;
    if (presetCol_ >= n) {
        // The preset cells go with their column.
        for (Slot &s : rows_)
            s.setPreset(0);
        // Example: presets in column 5 and setCols(5) drop the marks and the presets without
        // copying their texts, as column 5 is cut.
        presetCol_ = -1;
        presets_.reset();
    }
    cols_ = n;
    // Every row changes width, so no slot can still match a shared row. New column widths start at
    // -1.
    forgetSources();
    for (int r = 0; r < rowCount_; ++r) {
        Row &row = rows_[size_t(r)].write();
        row.texts.resize(size_t(n));
        if (!row.formats.empty())
            row.formats.resize(size_t(n));
    }
    colWidths_.resize(size_t(n), -1);
    fixedCols_ = std::min(fixedCols_, n);
    col_ = clampCol(col_);
    colSel_ = clampCol(colSel_);
    touchLayout();
}

void GridModel::setFixedRows(int n)
{
    fixedRows_ = std::clamp(n, 0, rows());
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows() - 1));
    touch();
}

void GridModel::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, cols_);
    touch();
}

QString GridModel::text(int r, int c) const
{
    return valid(r, c) ? textRef(r, c) : QString();
}

const QString GridModel::emptyText_;

void GridModel::setText(int r, int c, const QString &t)
{
    if (!valid(r, c))
        return;
    Slot &s = rows_[size_t(r)];
    // On a preset cell, a text equal to the preset's changes nothing. Any other text first copies
    // the preset into the row, so the cell keeps the preset's format.
    if (s.preset() && c == presetCol_) {
        if ((*presets_)[s.preset() - 1u].text == t)
            return;
        dropPreset(s);
    }
    if (s.row().texts[size_t(c)] == t)
        return;
    s.write().texts[size_t(c)] = t;
    touch();
}

CellFormat GridModel::format(int r, int c) const
{
    if (!valid(r, c))
        return CellFormat{};
    const Slot &s = rows_[size_t(r)];
    if (s.preset() && c == presetCol_)
        return (*presets_)[s.preset() - 1u].format;
    const Row &row = s.row();
    return row.formats.empty() ? CellFormat{} : row.formats[size_t(c)];
}

void GridModel::setFormat(int r, int c, const CellFormat &f)
{
    if (!valid(r, c))
        return;
    Slot &s = rows_[size_t(r)];
    if (s.preset() && c == presetCol_) {
        if ((*presets_)[s.preset() - 1u].format == f)
            return;
        dropPreset(s);
    }
    const Row &row = s.row();
    // A row without formats counts as all default, so setting the default there neither allocates
    // nor signals.
    if (row.formats.empty() ? f == CellFormat{} : row.formats[size_t(c)] == f)
        return;
    Row &changed = s.write();
    // The formats vector is made cols_ wide when first needed, and format() relies on that width
    // when it indexes it.
    if (changed.formats.empty())
        changed.formats.resize(size_t(cols_));
    changed.formats[size_t(c)] = f;
    touch();
}

void GridModel::usePresets(int c, std::shared_ptr<const CellPresets> presets)
{
    if (c < 0 || c >= cols_ || !presets)
        return;
    // Existing marks in live rows are first turned into real cells, and spare slots just lose
    // theirs, before the new column and table are taken; this method emits no signal.
    if (c == presetCol_ && presets == presets_)
        return;
    for (int r = 0; r < rowCount_; ++r)
        dropPreset(rows_[size_t(r)]);
    for (Slot &s : rows_)
        s.setPreset(0);
    presetCol_ = c;
    presets_ = std::move(presets);
}

void GridModel::setPreset(int r, int index) { setPresets(r, std::span<const int>(&index, 1)); }

void GridModel::setPresets(int first, std::span<const int> indexes)
{
    if (presetCol_ < 0)
        return;
    // Presets are stored as index + 1 in a byte, so only the first 255 can be used. Example: index
    // 254 is stored as 255, while index 255 is skipped. Rows outside the grid and negative indexes
    // are skipped too, and a signal goes out only when some mark changed.
    const int count = int(std::min(presets_->size(), size_t(255)));
    bool changed = false;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const int r = first + int(i);
        const int index = indexes[i];
        if (r < 0 || r >= rowCount_ || index < 0 || index >= count)
            continue;
        Slot &s = rows_[size_t(r)];
        const auto preset = std::uint8_t(index + 1);
        changed |= s.preset() != preset;
        s.setPreset(preset);
    }
    if (changed)
        touch();
}

void GridModel::setBack(int r, int c, std::int32_t bgr)
{
    // Each of these setters reads the whole format, changes one field and writes it back through
    // setFormat, which handles preset cells and the no-change case.
    CellFormat f = format(r, c);
    f.back = bgr;
    setFormat(r, c, f);
}

void GridModel::setFore(int r, int c, std::int32_t bgr)
{
    CellFormat f = format(r, c);
    f.fore = bgr;
    setFormat(r, c, f);
}

void GridModel::setAlign(int r, int c, CellAlign a)
{
    CellFormat f = format(r, c);
    f.align = a;
    setFormat(r, c, f);
}

void GridModel::setFontSize(int r, int c, float pt)
{
    CellFormat f = format(r, c);
    f.fontSize = pt;
    setFormat(r, c, f);
}

void GridModel::setBold(int r, int c, bool b)
{
    CellFormat f = format(r, c);
    f.bold = b;
    setFormat(r, c, f);
}

void GridModel::setRow(int r)
{
    // Moving the row also collapses the selection onto the cursor. Example: with col 3 and colSel
    // 6, setRow(2) leaves row and rowSel at 2 and col and colSel at 3.
    r = clampRow(r);
    if (r == row_ && r == rowSel_ && colSel_ == col_)
        return;
    row_ = rowSel_ = r;
    colSel_ = col_;
    touchCursor();
}

void GridModel::setCol(int c)
{
    c = clampCol(c);
    if (c == col_ && c == colSel_ && rowSel_ == row_)
        return;
    col_ = colSel_ = c;
    rowSel_ = row_;
    touchCursor();
}

void GridModel::setRowSel(int r)
{
    // There is no no-change check here, so cursorChanged goes out even when the selection end
    // stands still.
    rowSel_ = clampRow(r);
    touchCursor();
}

void GridModel::setColSel(int c)
{
    colSel_ = clampCol(c);
    touchCursor();
}

void GridModel::setTopRow(int r)
{
    // The top row is the first scrolling row; with no such row it stands
    // just past the fixed rows.
    const int top = std::clamp(r, fixedRows_, std::max(fixedRows_, rows() - 1));
    if (top == topRow_)
        return;
    topRow_ = top;
    touchCursor();
}

void GridModel::scrollIntoView(int r)
{
    // Fixed rows always show, and rows outside the grid are ignored. Example: topRow 5 and
    // pageRows 10 show rows 5 to 14; r 20 sets topRow to 11, so row 20 becomes the last row shown.
    if (r < fixedRows_ || r >= rows())
        return;
    if (r < topRow_)
        setTopRow(r);
    else if (r >= topRow_ + pageRows_)
        setTopRow(r - pageRows_ + 1);
}

int GridModel::colWidth(int c) const
{
    // -1 answers for a column outside the grid and is also the width setCols gives new columns.
    return c >= 0 && c < cols_ ? colWidths_[size_t(c)] : -1;
}

void GridModel::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols_ || colWidths_[size_t(c)] == twips)
        return;
    colWidths_[size_t(c)] = twips;
    touch();
}

void GridModel::setHeightTwips(int twips)
{
    if (height_ == twips)
        return;
    height_ = twips;
    touch();
}

void GridModel::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    touch();
}

void GridModel::setEnabled(bool e)
{
    if (enabled_ == e)
        return;
    enabled_ = e;
    touch();
}

QString GridModel::clip() const
{
    // The selection may run either way from the cursor, so both ends are ordered first. Cells are
    // joined by TAB and rows by CR, without blanking separators found inside cells.
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    QString out;
    for (int r = r0; r <= r1; ++r) {
        if (r > r0)
            out += QLatin1Char('\r');
        for (int c = c0; c <= c1; ++c) {
            if (c > c0)
                out += QLatin1Char('\t');
            out += textRef(r, c);
        }
    }
    return out;
}

void GridModel::setClip(const QString &text)
{
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    // Text cells outside the selection are skipped, and where the text ends early the remaining
    // cells keep their text. Example: a 2 x 2 selection with text "a" changes only its top-left
    // cell. A preset in that column is first made the row's own cell.
    forEachClipCell(text, r1 - r0 + 1, c1 - c0 + 1, [&](int r, int c, QString &&cell) {
        Slot &s = rows_[size_t(r0 + r)];
        if (c0 + c == presetCol_)
            dropPreset(s);
        s.write().texts[size_t(c0 + c)] = std::move(cell);
    });
    touch();
}

TextBlock splitClipText(const QString &text, int rows, int cols)
{
    TextBlock block;
    // Negative counts become 0 and give an empty block; cells the text does not reach stay null.
    block.rows = std::max(rows, 0);
    block.cols = std::max(cols, 0);
    block.cells.resize(size_t(block.rows) * size_t(block.cols));
    forEachClipCell(text, block.rows, block.cols, [&block](int r, int c, QString &&cell) {
        // Cells are stored row by row, with cell (r, c) at r * cols + c.
        block.cells[size_t(r) * size_t(block.cols) + size_t(c)] = std::move(cell);
    });
    return block;
}

void GridModel::clear()
{
    // Only the grid's rows are emptied; spare slots, column widths, counts and cursor stay as they
    // are.
    for (int r = 0; r < rowCount_; ++r) {
        Slot &s = rows_[size_t(r)];
        Row &row = s.write();
        for (QString &t : row.texts)
            t = QString();
        row.formats.clear();
        s.setPreset(0);
    }
    touchLayout();
}

void GridModel::moveRow(int from, int to)
{
    if (from < 0 || from >= rows() || to < 0 || to >= rows() || from == to)
        return;
    const auto at = [this](int r) { return rows_.begin() + r; };
    // Example: moving 2 to 5 shifts rows 3, 4 and 5 up to 2, 3 and 4 and puts the old row 2 at 5;
    // moving 5 to 2 shifts the rows between down instead. Whole slots move, so a row keeps its
    // texts, formats and preset mark.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
    touchLayout();
}

void GridModel::removeRow(int r)
{
    if (r < 0 || r >= rows())
        return;
    // The row moves to the end and is cut off there, which makes it the first spare slot. When
    // rows() is 1, setRows(0) keeps one row, so nothing is removed.
    moveRow(r, rows() - 1);
    setRows(rows() - 1);
}

void GridModel::insertRows(int pos, int count)
{
    if (count <= 0)
        return;
    // pos is clamped to 0..rows(), so an insert past the end appends. New rows are blanked at the
    // end from spare slots and then rotated into place. Example: 2 rows inserted at 1 into 5
    // blanks slots 5 and 6 and moves them to 1 and 2, while the old rows 1 to 4 go to 3 to 6.
    const int at = std::clamp(pos, 0, rows());
    const int end = rowCount_ + count;
    reserveRows(end);
    for (int r = rowCount_; r < end; ++r)
        takeBlank(rows_[size_t(r)]);
    std::rotate(rows_.begin() + at, rows_.begin() + rowCount_, rows_.begin() + end);
    rowCount_ = end;
    touchLayout();
}

} // namespace zq
