#include "store/GridModel.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zq {
namespace {

// Spare rows a grid keeps at most.
constexpr size_t kMaxSpareRows = 16384;

// "0".."9", then "00".."99".
constexpr std::array<char16_t, 210> kDigitTexts = [] {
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
    static const std::array<QString, 110> shared = [] {
        std::array<QString, 110> t;
        const QChar *chars = reinterpret_cast<const QChar *>(kDigitTexts.data());
        for (int i = 0; i < 10; ++i)
            t[size_t(i)] = QString::fromRawData(chars + i, 1);
        for (int i = 0; i < 100; ++i)
            t[size_t(10 + i)] = QString::fromRawData(chars + 10 + 2 * i, 2);
        return t;
    }();
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData()) + start;
    auto digit = [u](qsizetype i) { return u[i] >= u'0' && u[i] <= u'9' ? int(u[i] - u'0') : -1; };
    if (length == 1 && digit(0) >= 0)
        return shared[size_t(digit(0))];
    if (length == 2 && digit(0) >= 0 && digit(1) >= 0)
        return shared[size_t(10 + digit(0) * 10 + digit(1))];
    return text.mid(start, length);
}

} // namespace

GridModel::GridModel(int rows, int cols, QObject *parent) : QObject(parent)
{
    setCols(cols);
    setRows(rows);
}

void GridModel::touch()
{
    ++m_revision;
    emit changed();
}

void GridModel::touchCursor()
{
    ++m_revision;
    emit cursorChanged();
}

int GridModel::clampRow(int r) const { return std::clamp(r, 0, std::max(0, rows() - 1)); }
int GridModel::clampCol(int c) const { return std::clamp(c, 0, std::max(0, m_cols - 1)); }

void GridModel::setRows(int n)
{
    n = std::max(n, 1);
    if (n == rows())
        return;
    const size_t want = size_t(n);
    if (want < m_rows.size()) {
        for (size_t r = want; r < m_rows.size() && m_spareRows.size() < kMaxSpareRows; ++r) {
            Row &row = m_rows[r];
            for (QString &t : row.texts)
                t = QString();
            row.formats.clear();
            m_spareRows.push_back(std::move(row));
        }
        m_rows.erase(m_rows.begin() + n, m_rows.end());
    } else {
        m_rows.reserve(want);
        while (m_rows.size() < want)
            m_rows.push_back(takeBlankRow());
    }
    m_fixedRows = std::min(m_fixedRows, n);
    m_row = clampRow(m_row);
    m_rowSel = clampRow(m_rowSel);
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, n - 1));
    touch();
}

GridModel::Row GridModel::takeBlankRow()
{
    Row row;
    if (!m_spareRows.empty()) {
        row = std::move(m_spareRows.back());
        m_spareRows.pop_back();
    }
    // Spare rows are blank: resizing keeps them so at any width.
    row.texts.resize(size_t(m_cols));
    return row;
}

void GridModel::setCols(int n)
{
    n = std::max(n, 1);
    if (n == m_cols)
        return;
    m_cols = n;
    for (Row &row : m_rows) {
        row.texts.resize(size_t(n));
        if (!row.formats.empty())
            row.formats.resize(size_t(n));
    }
    m_colWidths.resize(size_t(n), -1);
    m_fixedCols = std::min(m_fixedCols, n);
    m_col = clampCol(m_col);
    m_colSel = clampCol(m_colSel);
    touch();
}

void GridModel::setFixedRows(int n)
{
    m_fixedRows = std::clamp(n, 0, rows());
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, rows() - 1));
    touch();
}

void GridModel::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, m_cols);
    touch();
}

QString GridModel::text(int r, int c) const
{
    return valid(r, c) ? m_rows[size_t(r)].texts[size_t(c)] : QString();
}

const QString GridModel::s_emptyText;

void GridModel::setText(int r, int c, const QString &t)
{
    if (!valid(r, c))
        return;
    QString &cell = m_rows[size_t(r)].texts[size_t(c)];
    if (cell == t)
        return;
    cell = t;
    touch();
}

CellFormat GridModel::format(int r, int c) const
{
    if (!valid(r, c))
        return CellFormat{};
    const Row &row = m_rows[size_t(r)];
    return row.formats.empty() ? CellFormat{} : row.formats[size_t(c)];
}

void GridModel::setFormat(int r, int c, const CellFormat &f)
{
    if (!valid(r, c))
        return;
    Row &row = m_rows[size_t(r)];
    if (row.formats.empty()) {
        if (f == CellFormat{})
            return;
        row.formats.resize(size_t(m_cols));
    }
    CellFormat &cell = row.formats[size_t(c)];
    if (cell == f)
        return;
    cell = f;
    touch();
}

void GridModel::setBack(int r, int c, std::int32_t bgr)
{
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
    r = clampRow(r);
    if (r == m_row && r == m_rowSel && m_colSel == m_col)
        return;
    m_row = m_rowSel = r;
    m_colSel = m_col;
    touchCursor();
}

void GridModel::setCol(int c)
{
    c = clampCol(c);
    if (c == m_col && c == m_colSel && m_rowSel == m_row)
        return;
    m_col = m_colSel = c;
    m_rowSel = m_row;
    touchCursor();
}

void GridModel::setRowSel(int r)
{
    m_rowSel = clampRow(r);
    touchCursor();
}

void GridModel::setColSel(int c)
{
    m_colSel = clampCol(c);
    touchCursor();
}

void GridModel::setTopRow(int r)
{
    // The top row is the first scrolling row; with no such row it stands
    // just past the fixed rows.
    const int top = std::clamp(r, m_fixedRows, std::max(m_fixedRows, rows() - 1));
    if (top == m_topRow)
        return;
    m_topRow = top;
    touchCursor();
}

void GridModel::scrollIntoView(int r)
{
    if (r < m_fixedRows || r >= rows())
        return;
    if (r < m_topRow)
        setTopRow(r);
    else if (r >= m_topRow + m_pageRows)
        setTopRow(r - m_pageRows + 1);
}

int GridModel::colWidth(int c) const
{
    return c >= 0 && c < m_cols ? m_colWidths[size_t(c)] : -1;
}

void GridModel::setColWidth(int c, int twips)
{
    if (c < 0 || c >= m_cols || m_colWidths[size_t(c)] == twips)
        return;
    m_colWidths[size_t(c)] = twips;
    touch();
}

void GridModel::setHeightTwips(int twips)
{
    if (m_height == twips)
        return;
    m_height = twips;
    touch();
}

void GridModel::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    touch();
}

void GridModel::setEnabled(bool e)
{
    if (m_enabled == e)
        return;
    m_enabled = e;
    touch();
}

QString GridModel::clip() const
{
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    QString out;
    for (int r = r0; r <= r1; ++r) {
        if (r > r0)
            out += QLatin1Char('\r');
        const Row &row = m_rows[size_t(r)];
        for (int c = c0; c <= c1; ++c) {
            if (c > c0)
                out += QLatin1Char('\t');
            out += row.texts[size_t(c)];
        }
    }
    return out;
}

void GridModel::setClip(const QString &text)
{
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    int r = r0, c = c0;
    qsizetype start = 0;
    while (r <= r1) {
        qsizetype i = start;
        while (i < n && u[i] != u'\t' && u[i] != u'\r')
            ++i;
        if (c <= c1)
            m_rows[size_t(r)].texts[size_t(c)] = cellText(text, start, i - start);
        if (i == n)
            break;
        if (u[i] == u'\t') {
            ++c;
        } else {
            ++r;
            c = c0;
        }
        start = i + 1;
    }
    touch();
}

void GridModel::clear()
{
    for (Row &row : m_rows) {
        for (QString &t : row.texts)
            t = QString();
        row.formats.clear();
    }
    touch();
}

void GridModel::moveRow(int from, int to)
{
    if (from < 0 || from >= rows() || to < 0 || to >= rows() || from == to)
        return;
    Row moving = std::move(m_rows[size_t(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moving));
    touch();
}

void GridModel::insertRows(int pos, int count)
{
    if (count <= 0)
        return;
    const int at = std::clamp(pos, 0, rows());
    std::vector<Row> blank;
    blank.reserve(size_t(count));
    for (int k = 0; k < count; ++k)
        blank.push_back(takeBlankRow());
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(blank.begin()), std::make_move_iterator(blank.end()));
    touch();
}

} // namespace zq
