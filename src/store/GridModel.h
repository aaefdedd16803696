#pragma once
// A grid with the semantics of the classic flex grid control: fixed rows and
// columns, a current cell with a selection corner, cell texts and formats,
// a top row, whole-row moves and the clip text of the selection.
// Colours are 24-bit blue-green-red values; -1 means "the grid's default".

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace zq {

// A block of cell texts, row after row.
struct TextBlock {
    int rows = 0;
    int cols = 0;
    std::vector<QString> cells;
    const QString &at(int r, int c) const { return cells[size_t(r) * size_t(cols) + size_t(c)]; }
};

// The cells of a clip text (TAB between cells, CR between rows) in a block of
// rows x cols: cells the text does not reach are empty, what lies beyond the
// block is dropped. Cells of one or two digits share constant texts.
TextBlock splitClipText(const QString &text, int rows, int cols);

enum class CellAlign : std::int8_t { Default, Left, Centre, Right };

struct CellFormat {
    std::int32_t back = -1;   // BGR, -1: default
    std::int32_t fore = -1;   // BGR, -1: default
    CellAlign align = CellAlign::Default;
    float fontSize = 0;       // points, 0: default
    bool bold = false;
    bool operator==(const CellFormat &) const = default;
};

// A fixed text and format a cell can show by number (GridModel::setPreset).
struct CellPreset {
    QString text;
    CellFormat format;
};
using CellPresets = std::vector<CellPreset>;

class GridModel : public QObject {
    Q_OBJECT
public:
    explicit GridModel(int rows = 2, int cols = 2, QObject *parent = nullptr);
    ~GridModel() override;

    int rows() const { return rowCount_; }
    int cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);

    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    QString text(int r, int c) const;
    // The cell's text without a copy; an empty text outside the grid. Valid
    // until the grid next changes.
    const QString &textRef(int r, int c) const
    {
        if (!valid(r, c))
            return emptyText_;
        const Slot &s = rows_[size_t(r)];
        return s.preset() && c == presetCol_ ? (*presets_)[s.preset() - 1u].text : s.row().texts[size_t(c)];
    }
    void setText(int r, int c, const QString &t);
    CellFormat format(int r, int c) const;
    void setFormat(int r, int c, const CellFormat &f);
    void setBack(int r, int c, std::int32_t bgr);
    void setFore(int r, int c, std::int32_t bgr);
    void setAlign(int r, int c, CellAlign a);
    void setFontSize(int r, int c, float pt);
    void setBold(int r, int c, bool b);

    // Lets the cells of column c show a text and format from presets by
    // number, without a copy in each cell: for a column of results written
    // into every row. Cells that show presets of another list or column take
    // their texts and formats first.
    void usePresets(int c, std::shared_ptr<const CellPresets> presets);
    // Row r's cell in the preset column shows presets[index] (at most 254);
    // a text or format written into it later takes its place.
    void setPreset(int r, int index);
    // The same for rows first, first + 1, ... with indexes[0], [1], ...
    void setPresets(int first, std::span<const int> indexes);

    // Current cell. Setting it collapses the selection onto it.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRowSel(int r);
    void setColSel(int c);

    int topRow() const { return topRow_; }
    void setTopRow(int r);
    // Rows a view shows below the fixed rows; the view keeps it current.
    int pageRows() const { return pageRows_; }
    void setPageRows(int n) { pageRows_ = n > 0 ? n : 1; }
    // Moves the top row the least so that row r is in view.
    void scrollIntoView(int r);

    // Column widths in twips, -1 for the default width.
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    // Grid height in twips as the window lays it out (0: as designed).
    int heightTwips() const { return height_; }
    void setHeightTwips(int twips);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    // Text of the selected block: TAB between cells, CR between rows.
    QString clip() const;
    // Fills the selected block from text; what lies beyond the block is dropped.
    void setClip(const QString &text);

    // Empties every cell's text and format; counts stay.
    void clear();
    // As clear(), then as many rows and columns added as the block needs,
    // and the block written at the top left.
    void resetTo(const TextBlock &block);
    // The same for cells kept to be put into grids again and again: the
    // grid remembers which rows still hold them, and a later reset to the
    // same cells writes only the rows changed since.
    void resetTo(const std::shared_ptr<const TextBlock> &block);
    // The cells of the last shared reset, and the row of them that row r
    // shows unchanged since (its texts as that reset wrote them, default
    // formats, no preset); -1 when it changed or came from elsewhere.
    const std::shared_ptr<const TextBlock> &sharedCells() const { return shared_; }
    int sharedRow(int r) const
    {
        return r >= 0 && r < rowCount_ && !rows_[size_t(r)].preset() ? rows_[size_t(r)].source() : -1;
    }
    // Moves a whole row (texts, formats, preset) to another position.
    void moveRow(int from, int to);
    // Takes row r out; the rows below it move up one.
    void removeRow(int r);
    // Inserts count empty rows at pos; callers use (1, 1) below the header.
    void insertRows(int pos, int count);

    // Bumped on every change; views repaint when it moved.
    quint64 revision() const { return revision_; }
    // Bumped when rows or columns come, go or move, or every cell is emptied:
    // what a view knew of the cells no longer holds.
    quint64 layoutRevision() const { return layoutRevision_; }

    // While a batch is open the grid tells nobody of its changes; when the
    // last one closes, it signals once what changed. For a run that writes
    // thousands of cells between two repaints.
    class Batch {
    public:
        explicit Batch(GridModel &g) : g_(g) { ++g_.batch_; }
        ~Batch() { g_.endBatch(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    private:
        GridModel &g_;
    };

signals:
    // Emitted after a change; a view coalesces them into one repaint.
    void changed();
    // The current cell or top row moved.
    void cursorChanged();

private:
    struct Row {
        std::vector<QString> texts;
        // Empty while every cell of the row has the default format.
        std::vector<CellFormat> formats;
    };
    // A row in the grid's order; plain data (trivial, standard layout), so
    // that moving rows moves only these, as bytes. Its texts and formats are
    // written only through write(), which drops the row of shared_ they held.
    class Slot {
    public:
        // A slot for a new blank row.
        static Slot holding(Row *row)
        {
            Slot s;
            s.row_ = row;
            s.source_ = -1;
            s.preset_ = 0;
            return s;
        }
        const Row &row() const { return *row_; }
        // The row for writing: from now on it holds no row of shared_.
        Row &write()
        {
            source_ = -1;
            return *row_;
        }
        // The row of shared_ the texts hold unchanged, formats default; -1: none.
        std::int32_t source() const { return source_; }
        // Set by a reset that wrote row r of shared_ into it, or forgets it (-1).
        void setSource(std::int32_t r) { source_ = r; }
        // 1 + the preset the cell of the preset column shows; 0: its own.
        std::uint8_t preset() const { return preset_; }
        void setPreset(std::uint8_t p) { preset_ = p; }
        // Frees the row's storage; the slot is not used again.
        void freeRow() { delete row_; }

    private:
        Row *row_;
        std::int32_t source_;
        std::uint8_t preset_;
    };
    // The standard library rotates such slots by one with a single memmove
    // (moveRow, insertRows), other types element by element.
    static_assert(std::is_trivial_v<Slot> && std::is_standard_layout_v<Slot>);
    bool valid(int r, int c) const { return r >= 0 && r < rowCount_ && c >= 0 && c < cols_; }
    static const QString emptyText_;
    // Storage for at least n rows; new rows come blank.
    void reserveRows(int n);
    // A spare row taken back at the current width without formats; its
    // texts are those it had when it was cut off.
    void takeSpare(Slot &s);
    // The same, blank.
    void takeBlank(Slot &s);
    // The preset cell's text and format into the cell itself.
    void dropPreset(Slot &s);
    // Writes row r's texts from block, every other cell emptied, no formats.
    void fillRow(Row &row, const TextBlock &block, int r);
    // resetTo; shared: block is shared_, and rows holding it are kept.
    void refill(const TextBlock &block, bool shared);
    // No row, spare ones included, holds a row of shared_ any longer.
    void forgetSources();
    void touch();
    void touchLayout();
    void touchCursor();
    void endBatch();
    int clampRow(int r) const;
    int clampCol(int c) const;

    // The rows, then the rows cut off, kept for the next growth in the order
    // they come back: a grid cut to its header and read in again allocates
    // no row storage, and writes only the cells that differ.
    std::vector<Slot> rows_;
    int rowCount_ = 0;
    // The cells of the last shared reset.
    std::shared_ptr<const TextBlock> shared_;
    // The column whose cells can show presets (-1: none), and the presets.
    int presetCol_ = -1;
    std::shared_ptr<const CellPresets> presets_;
    std::vector<int> colWidths_;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int height_ = 0;
    int pageRows_ = 20;
    bool visible_ = true;
    bool enabled_ = true;
    quint64 revision_ = 0;
    quint64 layoutRevision_ = 0;
    int batch_ = 0;
    bool changedPending_ = false;
    bool cursorPending_ = false;
};

} // namespace zq
