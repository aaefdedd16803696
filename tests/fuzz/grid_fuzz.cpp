// Randomized test of the grid file reader: arbitrary byte strings go through a
// file into FlexGrid_Read, and the grid must come out as a small model of the
// format says, or untouched. A grid that was read must survive a write and a
// second read. The same bytes, and history files with faults, go to the
// download installer as a downloaded history file: it must write exactly what
// a small model of its checks says, or leave the old file as it was.
//
//   grid_fuzz [seconds = 3] [seed]
//
// Exits non-zero at the first broken invariant, after printing the input.

#include "maintenance/core/online/HistoryInstall.h"
#include "store/Cp1252.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace zq;

namespace {

// Seed used when the command line gives none; the seed is printed at start and on failure, so a
// failing run can be replayed with the same input sequence.
constexpr std::uint64_t defaultSeed = 0x5A51'2024'0601ULL;

// Wraps a 64-bit Mersenne Twister that makes the random choices of a run: inputs, grid shapes,
// edits and install targets all draw from the one instance in main.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : gen_(seed) {}
    // Uniform in [0, n).
    std::size_t below(std::size_t n) { return n ? std::size_t(gen_() % n) : 0; }
    // True for percent cases out of 100: chance(30) holds when below(100) gives 0..29, chance(0)
    // never holds and chance(100) always does.
    bool chance(int percent) { return int(below(100)) < percent; }
    // Any of the 256 byte values, stored in a char that may be negative.
    char byte() { return char(below(256)); }
    // v must not be empty: below(0) gives 0, and v[0] would then be out of range.
    template <typename T> const T &pick(const std::vector<T> &v) { return v[below(v.size())]; }

private:
    std::mt19937_64 gen_;
};

// --- inputs -------------------------------------------------------------------

const std::string alphabet = std::string("0123456789,; -+.xZ\t\r\n\x80\xFC\xFF", 24) + std::string(1, '\0');

// Builds one cell of 0 to 7 characters, 80% from the alphabet and otherwise any byte; tab and
// carriage return become 'x' so a cell never splits into extra cells or rows, while line feed and
// NUL may stay.
std::string cellText(Rng &rng)
{
    std::string s;
    const std::size_t n = rng.below(8);
    for (std::size_t i = 0; i < n; ++i) {
        char ch = rng.chance(80) ? alphabet[rng.below(alphabet.size())] : rng.byte();
        if (ch == '\t' || ch == '\r')
            ch = 'x';
        s += ch;
    }
    return s;
}

// Lays out rows by cols cells, with tabs between cells and a lone carriage return between rows and
// none before the first or after the last: 2 by 2 gives "a\tb\rc\td".
std::string body(Rng &rng, std::size_t rows, std::size_t cols)
{
    std::string s;
    for (std::size_t r = 0; r < rows; ++r) {
        if (r)
            s += '\r';
        for (std::size_t c = 0; c < cols; ++c) {
            if (c)
                s += '\t';
            s += cellText(rng);
        }
    }
    return s;
}

// Draws 0 to 4095 bytes. In half the cases they come from the alphabet, so digits and separators
// are dense; in the rest they are uniform bytes.
std::string randomBytes(Rng &rng)
{
    std::string s(rng.below(4096), '\0');
    const bool biased = rng.chance(50);
    for (char &ch : s)
        ch = biased ? alphabet[rng.below(alphabet.size())] : rng.byte();
    return s;
}

// One count of a head. In 70% of cases it is a small number, 1..40 nine times in ten and otherwise
// up to 300. In the rest it is one of a fixed list: zero, signs, decimals, blanks, letters, and
// values past 32 and 64 bits. In 15% of cases up to two blanks are added on each side.
std::string countText(Rng &rng)
{
    static const std::vector<std::string> interesting = {
        "0", "1", "2", "3", "7", "8", "26", "56", "1000", "1414", "1415", "2000", "35714", "35715",
        "1999999", "2000000", "2000001", "65535", "65536", "2147483647", "2147483648", "4294967297",
        "9223372036854775807", "9223372036854775808", "18446744073709551617", "999999999",
        "00000000000000000000003", "-1", "+3", "3.0", "", " ", "x", "3x", "1 2", "\t3"};
    std::string n;
    if (rng.chance(70))
        n = std::to_string(1 + rng.below(rng.chance(90) ? 40 : 300));
    else
        n = rng.pick(interesting);
    if (rng.chance(15))
        n = std::string(rng.below(3), ' ') + n + std::string(rng.below(3), ' ');
    return n;
}

// A head followed by a body. In 30% of cases the head is one from a fixed list of odd heads.
// Otherwise it is two counts, where each of the comma and the semicolon goes missing 5% of the
// time. The body is a tab-and-CR block of up to 12 by 10 cells in 70% of cases, otherwise random
// bytes; it need not match the head's counts.
std::string headed(Rng &rng)
{
    static const std::vector<std::string> heads = {
        "999999999,999999999;", "3,0;", "0,3;", " 2 , 3 ;", "-1,5;", "2,3", "0,0;", "1,1;", ";",
        ",;", "3,;", ",3;", "3;2,", "3,2,1;", "2;3", "  ;", "1,,1;", "1;;", "2,3;;"};
    std::string head;
    if (rng.chance(30)) {
        head = rng.pick(heads);
    } else {
        head = countText(rng) + (rng.chance(95) ? "," : "") + countText(rng) + (rng.chance(95) ? ";" : "");
    }
    return head + (rng.chance(70) ? body(rng, 1 + rng.below(12), 1 + rng.below(10)) : randomBytes(rng));
}

// Starts from a well-formed file whose head matches its body, then applies 0 to 4 random edits, so
// inputs land close to valid ones.
std::string mutated(Rng &rng)
{
    const std::size_t rows = 1 + rng.below(30), cols = 1 + rng.below(12);
    std::string s = std::to_string(rows) + ',' + std::to_string(cols) + ';' + body(rng, rows, cols);
    const std::size_t edits = rng.below(5);
    // The empty check matters because below(0) gives 0, and s[0] on an empty string would be out
    // of range; once a resize(0) empties s, the remaining edits are skipped.
    for (std::size_t e = 0; e < edits && !s.empty(); ++e) {
        const std::size_t at = rng.below(s.size());
        switch (rng.below(7)) {
        case 0: s[at] = rng.byte(); break;
        case 1: s.insert(s.begin() + std::ptrdiff_t(at), alphabet[rng.below(alphabet.size())]); break;
        case 2: s.erase(at, 1 + rng.below(16)); break;
        // Cuts the file at a random point, which may fall inside the head.
        case 3: s.resize(at); break;
        case 4: s += "\r\n"; break;
        // Doubles up to 63 bytes in place; substr stops at the end. This can repeat separators, so
        // rows or cells may exceed the head.
        case 5: s.insert(at, s.substr(at, rng.below(64))); break;
        case 6: // a new head over the old one
            // When no ';' remains, find gives npos and min takes the whole string as the head to
            // replace, so the result has a comma but no semicolon.
            s.replace(0, std::min(s.find(';'), s.size()), countText(rng) + ',' + countText(rng));
            break;
        }
    }
    return s;
}

// A history file as the server would send it, now and then with a fault: a
// head that does not fit, a cut, a cell blank or of control bytes, extra
// line ends.
// A date written dd.mm.yyyy, often not a real one.
std::string randomDate(Rng &rng)
{
    // Pads to two digits: 7 gives "07", 12 stays "12".
    auto two = [](std::size_t n) {
        std::string t = std::to_string(n);
        if (t.size() < 2)
            t.insert(t.begin(), '0');
        return t;
    };
    // Day 0..32 and month 0..13 go one step past both ends of the valid ranges; the year falls in
    // 1900..2099.
    std::string date = two(rng.below(33));
    date += '.';
    date += two(rng.below(14));
    date += '.';
    date += std::to_string(1900 + rng.below(200));
    return date;
}

// Builds a file shaped like a history: a header row with a title and six numbered columns, then 0
// to 5 draw rows, each a date and six numbers. Columns number 8 most of the time, sometimes 7 and
// rarely 6 or 9; any column after the sixth number stays empty.
std::string historyLike(Rng &rng)
{
    const std::size_t draws = rng.below(6);
    std::size_t cols = rng.chance(85) ? 8 : 7;
    if (rng.chance(5))
        cols = rng.chance(50) ? 6 : 9;
    // Half the files have no faulty cell.
    const int faults = rng.chance(50) ? 0 : 4;
    // Tries three faults in turn, each with a chance of faults percent: a blank or no-break-space
    // cell; control bytes in front of the text or a NUL in its place; or one control byte
    // inserted. With faults at 0 none of them fires.
    auto cell = [&](std::string text) {
        if (rng.chance(faults))
            return std::string(rng.chance(50) ? "" : " \xA0");
        if (rng.chance(faults))
            return std::string("\x01\x1b", 2) + (rng.chance(50) ? std::string(1, '\0') : text);
        if (rng.chance(faults)) {
            // Any control byte but the two separators.
            char control = char(rng.below(0x20));
            // Tab or carriage return would split the cell, so they become a line feed, which stays
            // inside it.
            if (control == '\t' || control == '\r')
                control = '\n';
            // Positions run 0..size, so the byte may also land at the end.
            text.insert(rng.below(text.size() + 1), 1, control);
        }
        return text;
    };
    std::string body;
    for (std::size_t c = 0; c < cols; ++c) {
        if (c)
            body += '\t';
        // Column 0 holds the title and columns 1..6 hold "Z-1".."Z-6"; any further column is left
        // empty.
        body += c == 0 ? cell("  Ziehung") : c <= 6 ? cell("Z-" + std::to_string(c)) : std::string();
    }
    for (std::size_t d = 0; d < draws; ++d) {
        // Six different numbers, now and then with one repeated or out of range.
        std::vector<int> numbers;
        while (numbers.size() < 6) {
            // Numbers are 1..49. A repeat is kept only 2% of the time, so most rows hold six
            // different numbers.
            const int n = 1 + int(rng.below(49));
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end() || rng.chance(2))
                numbers.push_back(n);
        }
        // In 3% of rows, one number is pushed out of range to 0 or 50.
        if (rng.chance(3))
            numbers[rng.below(6)] = rng.chance(50) ? 0 : 50;
        // Each draw row starts with a carriage return, so nothing follows the last row.
        body += '\r';
        for (std::size_t c = 0; c < cols; ++c) {
            if (c)
                body += '\t';
            // In 90% of cases the date is a fixed well-formed one whose day is 10 plus the draw
            // index; otherwise it is a random date, often an impossible one.
            if (c == 0)
                body += cell(rng.chance(90) ? std::to_string(10 + d) + ".07.2026" : randomDate(rng));
            else if (c <= 6)
                body += cell(std::to_string(numbers[c - 1]));
        }
    }
    // The head counts the header row plus the draws. In 10% of cases it is off by one row, and in
    // 3% it claims 5000 rows, which gives cut files and counts that do not match.
    std::int64_t rows = std::int64_t(draws) + 1;
    if (rng.chance(10))
        rows += rng.chance(50) ? 1 : -1;
    if (rng.chance(3))
        rows = 5000;
    std::string file = std::to_string(rows) + ',' + std::to_string(cols) + ';' + body;
    // Each of these endings comes 1 time in 8: CRLF, a lone CR, two CRLFs, or a cut at a random
    // length that may fall inside the head. Otherwise the file is left as it is.
    switch (rng.below(8)) {
    case 0: file += "\r\n"; break;
    case 1: file += '\r'; break;
    case 2: file += "\r\n\r\n"; break;
    case 3: file.resize(rng.below(file.size() + 1)); break;
    default: break;
    }
    return file;
}

// --- the model ----------------------------------------------------------------

// A count of the head: blanks skipped, then the leading decimal digits;
// what follows them is ignored, no digits read 0.
std::int64_t modelCount(const std::string &part)
{
    // An all-blank or empty part gives npos, the loop does not run and the count is 0; "-1" and
    // "+3" also read 0, since a sign is no digit.
    std::size_t i = part.find_first_not_of(' ');
    std::int64_t v = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        v = std::min<std::int64_t>(v * 10 + (part[i] - '0'), maxFileCells + 1);
    return v;
}

// Splits at every separator and keeps empty parts: "a\t\tb" gives three parts, and an empty text
// gives one empty part.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The rows of the text after a head of fr rows: one line end after the
// last of them is none.
std::vector<std::string> fileLines(const std::string &text, std::int64_t fr)
{
    std::vector<std::string> lines = split(text, '\r');
    // The last piece is dropped only when there is exactly one line too many and that line is
    // empty or a lone line feed. For example, with 2 rows, "a\rb\r\n" keeps a and b, while
    // "a\rb\r\r" keeps three lines, which is too many.
    if (std::int64_t(lines.size()) == fr + 1 && (lines.back().empty() || lines.back() == "\n"))
        lines.pop_back();
    return lines;
}

// The model's verdict on one input read into a grid of a given size.
struct Expect {
    // The reader should accept the file and fill the grid from it.
    bool read = false;
    bool headFound = false; // a head of "rows,cols;" stands in the file
    // rows and cols are the grid's size after the read, the larger of the old and file counts;
    // fileRows and fileCols are the head's own counts.
    std::int64_t rows = 0, cols = 0, fileRows = 0, fileCols = 0;
    std::vector<std::vector<std::string>> cells; // the file's block only
};

// Replays the reader's rules: a head before the first ';' that holds a ',', counts within the
// limits, growth within the cell limit, and no row or cell past the head. If these all pass, it
// cuts the text into at most fr rows of at most fc cells each.
Expect model(const std::string &bytes, std::int64_t oldRows, std::int64_t oldCols)
{
    Expect x;
    const std::size_t semi = bytes.find(';');
    if (semi == std::string::npos)
        return x;
    const std::string head = bytes.substr(0, semi);
    const std::size_t comma = head.find(',');
    // The comma must come before the first ';'; a comma that only appears after it does not count.
    if (comma == std::string::npos)
        return x;
    x.headFound = true;
    const std::int64_t fr = modelCount(head.substr(0, comma));
    const std::int64_t fc = modelCount(head.substr(comma + 1));
    // Rows and columns must be at least 1, columns at most maxFileColumns, and their product at
    // most maxFileCells.
    if (fr < 1 || fc < 1 || fc > maxFileColumns || fr * fc > maxFileCells)
        return x;
    // The grid only grows: a 10 by 8 grid read with a head of 3,56 becomes 10 by 56.
    x.rows = std::max(oldRows, fr);
    x.cols = std::max(oldCols, fc);
    // Growth past maxFileCells is refused. A grid that is already larger may stay that size,
    // because the limit applies only when the new size exceeds the old one.
    if (x.rows * x.cols > oldRows * oldCols && x.rows * x.cols > maxFileCells)
        return x;
    const std::string text = bytes.substr(semi + 1);
    // Rows or cells past the head's counts: refused.
    const std::vector<std::string> lines = fileLines(text, fr);
    // More lines than the head's rows, after the one allowed trailing line end has been dropped.
    if (std::int64_t(lines.size()) > fr)
        return x;
    for (const std::string &line : lines)
        if (std::count(line.begin(), line.end(), '\t') >= fc)
            return x;
    x.read = true;
    x.fileRows = fr;
    x.fileCols = fc;
    std::size_t start = 0;
    // start <= size lets a text ending in '\r' yield a last empty row. When the text runs out,
    // fewer than fr rows are stored, and the missing ones read as empty.
    for (std::int64_t r = 0; r < fr && start <= text.size(); ++r) {
        std::size_t end = text.find('\r', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> row;
        std::size_t cs = 0;
        // The same bound for cells: a line ending in a tab yields an empty last cell.
        for (std::int64_t c = 0; c < fc && cs <= line.size(); ++c) {
            std::size_t ce = line.find('\t', cs);
            if (ce == std::string::npos)
                ce = line.size();
            row.push_back(line.substr(cs, ce - cs));
            cs = ce + 1;
        }
        x.cells.push_back(row);
        start = end + 1;
    }
    return x;
}

// Any cell outside the stored block is expected empty: rows past the text, cells past a short row,
// and the grid's own extra rows and columns. So the check demands that old text there be cleared.
std::string expectedCell(const Expect &x, std::int64_t r, std::int64_t c)
{
    if (r < std::int64_t(x.cells.size()) && c < std::int64_t(x.cells[size_t(r)].size()))
        return x.cells[size_t(r)][size_t(c)];
    return {};
}

// --- checks -------------------------------------------------------------------

struct State {
    // Counts, cursor and selection of the grid.
    int rows, cols, row, col, rowSel, colSel;
    // One entry per cell in row-major order, so grids of different sizes never compare equal.
    std::vector<QString> texts;
    std::vector<CellFormat> formats;
    // The defaulted comparison checks every field, including each cell's text and format.
    bool operator==(const State &) const = default;
};

// Takes a snapshot of a grid, so a refused read can be shown to leave it exactly as it was.
State state(const GridModel &g)
{
    State s{g.rows(), g.cols(), g.row(), g.col(), g.rowSel(), g.colSel(), {}, {}};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            s.texts.push_back(g.text(r, c));
            s.formats.push_back(g.format(r, c));
        }
    return s;
}

// Gives the grid a random shape from a fixed list and marks up to four cells with text and a
// background; a cell may be picked twice. It then moves the cursor and selection, so that a read
// which keeps or resets them shows up in the checks.
void prepare(GridModel &g, Rng &rng)
{
    static const std::vector<std::pair<int, int>> shapes = {{1, 1}, {1, 8}, {2, 2}, {5, 3},
                                                             {10, 8}, {3, 56}, {60, 27}};
    const auto [rows, cols] = rng.pick(shapes);
    g.setRows(rows);
    g.setCols(cols);
    for (int k = 0; k < 4; ++k) {
        const int r = int(rng.below(size_t(rows))), c = int(rng.below(size_t(cols)));
        g.setText(r, c, QStringLiteral("old"));
        g.setBack(r, c, 0x00FFFF);
    }
    g.setRow(int(rng.below(size_t(rows))));
    g.setCol(int(rng.below(size_t(cols))));
    g.setRowSel(int(rng.below(size_t(rows))));
    g.setColSel(int(rng.below(size_t(cols))));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // A new file each time: truncating one in place makes some file systems
    // flush it, which costs a millisecond per input.
    QFile::remove(path);
    QFile f(path);
    // Truncate still empties an old file if the remove above failed; the write succeeds only if
    // every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Reason for the first failed check, set by fail and printed by main.
std::string fault;

// Returns false, so a check can end with return fail(...).
bool fail(const std::string &what)
{
    fault = what;
    return false;
}

// Reads the input into g, which the caller has prepared, and checks it
// against x, the model's reading of the input into that grid.
bool checkOne(const std::string &input, const Expect &x, GridModel &g, const QString &file,
              const QString &copy)
{
    const QByteArray bytes(input.data(), qsizetype(input.size()));
    if (!writeFile(file, bytes))
        return fail("cannot write the input file");
    const State before = state(g);
    // The reader may grow the grid by at most maxFileCells beyond its old size.
    const std::int64_t oldCells = std::int64_t(before.rows) * before.cols;

    const ReadResult res = FlexGrid_Read(file, g);

    if (g.rows() < 1 || g.cols() < 1)
        return fail("grid count below 1");
    if (std::int64_t(g.rows()) * g.cols() > maxFileCells + oldCells)
        return fail("grid grew past the cell limit");
    // The file was just written, so Missing would mean the reader lost it.
    if (res == ReadStatus::Missing)
        return fail("an existing small file was not found");
    // NoGrid must be given for an empty file and only for one.
    if ((res == ReadStatus::NoGrid) != input.empty())
        return fail(input.empty() ? "an empty file was not told as one" : "a file with bytes was told as empty");
    if (!x.headFound && res == ReadStatus::Read)
        return fail("read a file without a head");
    if ((res == ReadStatus::Read) != x.read)
        return fail(x.read ? "refused a head the model trusts" : "read a head the model refuses");
    // Any refusal must leave size, cursor, selection, texts and formats untouched.
    if (res != ReadStatus::Read) {
        if (!(state(g) == before))
            return fail("a refused file changed the grid");
        return true;
    }

    if (g.rows() != x.rows || g.cols() != x.cols)
        return fail("counts differ from the model");
    // After a read, the cursor and the selection go to the top left cell.
    if (g.row() != 0 || g.col() != 0 || g.rowSel() != 0 || g.colSel() != 0)
        return fail("cursor not collapsed on (0, 0)");
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            // Cells are compared as cp1252 bytes, since the model works on the raw file bytes.
            if (encodeCp1252(g.text(r, c)).toStdString() != expectedCell(x, r, c))
                return fail("cell " + std::to_string(r) + "," + std::to_string(c) + " differs from the model");
            // Every cell, the old marked ones included, must come back with the default format.
            if (!(g.format(r, c) == CellFormat{}))
                return fail("a cell kept its format");
        }

    // Round trip: what was read, written and read again, is the same grid.
    const QByteArray written = gridFileBytes(g);
    // The written head carries the grid's own counts, which may exceed the file's head when the
    // old grid was larger.
    const QByteArray head = QByteArray::number(g.rows()) + ',' + QByteArray::number(g.cols()) + ';';
    if (!written.startsWith(head))
        return fail("written head is not the grid's counts");
    if (!writeFile(copy, written))
        return fail("cannot write the copy");
    // A fresh 1 by 1 grid, so the size after the second read comes only from the written head.
    GridModel back(1, 1);
    if (FlexGrid_Read(copy, back) != ReadStatus::Read)
        return fail("a written grid does not read back");
    if (back.rows() != g.rows() || back.cols() != g.cols())
        return fail("round trip changed the counts");
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            QString want = g.text(r, c);
            want.replace(QLatin1Char('\n'), QLatin1Char(' ')); // the writer blanks line feeds
            if (back.text(r, c) != want)
                return fail("round trip changed cell " + std::to_string(r) + "," + std::to_string(c));
        }
    return true;
}

// --- the installer -------------------------------------------------------------

// More than blanks: no control byte, no blank, no no-break space.
bool holdsText(const std::string &cell)
{
    return std::any_of(cell.begin(), cell.end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        // The cast makes bytes of 0x80 and above count as text, except 0xA0.
        return b > 0x20 && b != 0xA0;
    });
}

// Drops every byte below 0x20, NUL and line feed included; blanks and bytes above 0x7F stay.
std::string withoutControls(std::string cell)
{
    cell.erase(std::remove_if(cell.begin(), cell.end(),
                              [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }),
               cell.end());
    return cell;
}

// The installer's expected answer and, only for Installed, the exact bytes of the target
// afterwards.
struct InstallExpect {
    // The answer for anything the model does not read as a history file.
    InstallResult result = InstallResult::NotHistory;
    std::string written;
};

// Checks n digits starting at position from; the caller makes sure the string is long enough.
bool digits(const std::string &s, std::size_t from, std::size_t n)
{
    for (std::size_t i = from; i < from + n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// "dd.mm.yyyy", a day that month and year have.
bool realDate(const std::string &t)
{
    // The shape is checked first, so stoi below only ever sees digits.
    if (t.size() != 10 || t[2] != '.' || t[5] != '.' || !digits(t, 0, 2) || !digits(t, 3, 2) || !digits(t, 6, 4))
        return false;
    const int d = std::stoi(t.substr(0, 2)), m = std::stoi(t.substr(3, 2)), y = std::stoi(t.substr(6, 4));
    // Day 00, month 00 or 13, and year 0000 are refused here.
    if (m < 1 || m > 12 || d < 1 || y < 1)
        return false;
    // Gregorian leap rule: 2000 is a leap year and 1900 is not, so day 29 of month 2 passes only
    // in leap years.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d <= days[m - 1];
}

// 1..49 without a leading zero; 0 otherwise.
int plainNumber(const std::string &t)
{
    // Refuses empty text, more than two characters, a leading zero and any non-digit: "7" gives 7,
    // while "07", "0" and "50" give 0.
    if (t.empty() || t.size() > 2 || t[0] == '0' || !digits(t, 0, t.size()))
        return 0;
    const int n = std::stoi(t);
    return n <= 49 ? n : 0;
}

// A draw row has a real date in column 0 and six different plain numbers in columns 1..6; columns
// after the sixth number are not looked at, and callers pass rows of at least 7 cells.
bool realDraw(const std::vector<std::string> &row)
{
    if (!realDate(row[0]))
        return false;
    std::vector<int> seen;
    for (std::size_t c = 1; c <= 6; ++c) {
        const int n = plainNumber(row[c]);
        if (n == 0 || std::find(seen.begin(), seen.end(), n) != seen.end())
            return false;
        seen.push_back(n);
    }
    return true;
}

// What the installer does with the input over a file of oldDraws draws (-1:
// a file that cannot be read), and what it writes.
InstallExpect modelInstall(const std::string &input, int oldDraws)
{
    InstallExpect e;
    // Reading over a 1 by 1 grid lets the head's counts and the limits alone decide whether the
    // file can be read at all; an unreadable file stays NotHistory.
    const Expect x = model(input, 1, 1);
    if (!x.read)
        return e;
    const std::vector<std::string> lines = fileLines(input.substr(input.find(';') + 1), x.fileRows);
    std::vector<std::vector<std::string>> rows;
    // split keeps every cell, so a row's size shows whether it is short; model has already refused
    // rows with too many tabs.
    for (const std::string &line : lines)
        rows.push_back(split(line, '\t'));
    // Cut: rows missing, or only the last row short; a short row before the
    // last is a file that is whole but no history file.
    if (std::int64_t(lines.size()) < x.fileRows) {
        e.result = InstallResult::CutShort;
        return e;
    }
    // The first row whose cell count differs from the head's is a short row. With head 3,8, rows
    // of 8, 8 and 5 cells give CutShort, while 8, 5 and 8 give NotHistory.
    const auto shortRow = std::find_if(rows.begin(), rows.end(), [&x](const std::vector<std::string> &r) {
        return std::int64_t(r.size()) != x.fileCols;
    });
    if (shortRow != rows.end()) {
        e.result = shortRow + 1 == rows.end() ? InstallResult::CutShort : InstallResult::NotHistory;
        return e;
    }
    // Control bytes go from every cell before the content checks and before the rewrite below.
    for (auto &row : rows)
        for (std::string &c : row)
            c = withoutControls(c);
    // A history has 7 or 8 columns, a header row with some text, and at least one row after it;
    // anything else is NotHistory.
    if (x.fileCols < 7 || x.fileCols > 8 || std::none_of(rows[0].begin(), rows[0].end(), holdsText)
        || x.fileRows < 2)
        return e;
    // Any row after the header that is not a real draw makes the whole file NoDraw; the header row
    // itself is never checked as a draw.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (!realDraw(rows[r])) {
            e.result = InstallResult::NoDraw;
            return e;
        }
    }
    // Only a file that passes every content check gets this far. Then an unreadable target refuses
    // it, and so does a download with fewer draws than the target holds: 2 draws over an old file
    // of 3 give Shrinks.
    if (oldDraws < 0) {
        e.result = InstallResult::TargetUnreadable;
        return e;
    }
    if (std::int64_t(rows.size()) - 1 < oldDraws) {
        e.result = InstallResult::Shrinks;
        return e;
    }
    e.result = InstallResult::Installed;
    // The written file keeps the download's head and its cells without control bytes, with rows
    // joined by CR and no trailing line end; a cell "\x01\x1b7" is written as "7".
    e.written = std::to_string(x.fileRows) + ',' + std::to_string(x.fileCols) + ';';
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r)
            e.written += '\r';
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            e.written += (c ? "\t" : "") + rows[r][c];
    }
    return e;
}

// The file a download replaces: none, empty, one that cannot be read, or a
// history of some draws, now and then with empty rows at its end.
struct Target {
    // No value means there is no file at all.
    std::optional<std::string> bytes;
    int draws = 0; // -1: cannot be read
};

// One case in six each gives no file, an empty file, or a file the model treats as unreadable.
// Otherwise it is an 8-column history of 0 to 4 draws, with two tab-only rows at the end in 30% of
// cases; draws counts only the real rows.
Target makeTarget(Rng &rng)
{
    switch (rng.below(6)) {
    case 0: return {std::nullopt, 0};
    case 1: return {std::string(), 0};
    case 2: return {std::string("old file without a head"), -1};
    default: break;
    }
    const int draws = int(rng.below(5));
    const int empty = rng.chance(30) ? 2 : 0;
    // The head counts the header, draw and blank rows. Each row ends in a tab, giving 8 cells with
    // an empty last one.
    std::string s = std::to_string(1 + draws + empty) + ",8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t";
    for (int d = 0; d < draws; ++d)
        s += "\r0" + std::to_string(1 + d) + ".01.2000\t1\t2\t3\t4\t5\t6\t";
    for (int k = 0; k < empty; ++k)
        s += "\r\t\t\t\t\t\t\t";
    return {s, draws};
}

// Names used in the failure message; "?" stands for a value not listed.
const char *resultName(InstallResult r)
{
    switch (r) {
    case InstallResult::Installed: return "Installed";
    case InstallResult::CutShort: return "CutShort";
    case InstallResult::NotHistory: return "NotHistory";
    case InstallResult::NoDraw: return "NoDraw";
    case InstallResult::Shrinks: return "Shrinks";
    case InstallResult::TargetUnreadable: return "TargetUnreadable";
    case InstallResult::SaveFailed: return "SaveFailed";
    }
    return "?";
}

// Returns an empty array when the file cannot be opened, as when it does not exist, so a missing
// target compares equal to an empty old.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The input as a downloaded history file over a target the generator picks.
bool checkInstall(const std::string &input, Rng &rng, const QString &folder, const QString &target,
                  long long &installed)
{
    const Target t = makeTarget(rng);
    const QByteArray old = t.bytes ? QByteArray(t.bytes->data(), qsizetype(t.bytes->size())) : QByteArray();
    // The old target is removed first, so a target of "no file" really has none.
    QFile::remove(target);
    if (t.bytes && !writeFile(target, old))
        return fail("cannot write the target");
    const InstallExpect want = modelInstall(input, t.draws);
    // The judge gets only the download's bytes and the target's file name. installHistoryFiles
    // writes into the folder and runs only after an Installed judgement; any other judgement is
    // passed on as the answer, with empty fields.
    const JudgedHistory judged =
        judgeHistoryBytes(QByteArray(input.data(), qsizetype(input.size())), QFileInfo(target).fileName());
    HistoryInstall got = judged.result == InstallResult::Installed ? installHistoryFiles(folder, {judged})
                                                                   : HistoryInstall{judged.result, {}, {}, {}};
    // An Installed answer must come with a file that installed() reports as written.
    if (got.result == InstallResult::Installed && !got.installed())
        return fail("a history file judged good was not written");
    if (got.result != want.result)
        return fail(std::string("installer answered ") + resultName(got.result) + ", the model " +
                    resultName(want.result) + " (old draws " + std::to_string(t.draws) + ")");
    const QByteArray after = fileBytes(target);
    if (want.result == InstallResult::Installed) {
        // The installed file must match the model's rewrite byte for byte.
        if (after.toStdString() != want.written)
            return fail("the installed file differs from the model");
        ++installed;
        return true;
    }
    // On any refusal, the target must exist exactly when it did before and keep its bytes.
    if (QFile::exists(target) != t.bytes.has_value() || after != old)
        return fail("a refused download changed the target");
    return true;
}

// Prints the input's length and up to its first 256 bytes in hex, 32 per line, followed by "..."
// when the input is longer.
void dump(const std::string &input)
{
    std::fprintf(stderr, "input (%zu bytes):", input.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(input.size(), 256); ++i)
        std::fprintf(stderr, "%s%02x", i % 32 ? " " : "\n  ", unsigned(static_cast<unsigned char>(input[i])));
    std::fprintf(stderr, "%s\n", input.size() > 256 ? "\n  ..." : "");
}

} // namespace

// Runs random cases until the time is up, and at least one even with a time of 0. The first
// failure prints the case number, seed, reason and input, then exits 1; a missing temporary folder
// exits 2.
int main(int argc, char **argv)
{
    // atof gives 0 for text that is no number, and the loop still runs one case.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    // Base 0 lets the seed be written in decimal, as hex with 0x, or in octal.
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : defaultSeed;
    std::printf("grid_fuzz: seed 0x%llx, %.1f s\n", static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    const QString file = dir.filePath(QStringLiteral("fuzz.dat"));
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    const QString target = dir.filePath(QStringLiteral("LottoMit1999.dat"));

    Rng rng(seed);
    QElapsedTimer clock;
    clock.start();
    long long cases = 0, missing = 0, giants = 0, installs = 0, installed = 0;
    // At least one huge grid per run, otherwise about one per second of run time.
    const long long maxGiants = std::max(1LL, static_cast<long long>(seconds));
    while (clock.elapsed() < qint64(seconds * 1000) || cases == 0) {
        // Now and then, no file at all.
        if (rng.chance(1)) {
            // Deleting the file makes the reader report Missing, and the prepared grid must come
            // through unchanged.
            QFile::remove(file);
            GridModel g(1, 1);
            prepare(g, rng);
            const State before = state(g);
            if (FlexGrid_Read(file, g) != ReadStatus::Missing || !(state(g) == before)) {
                std::fprintf(stderr, "case %lld: a missing file was not left alone\n", cases);
                std::printf("%lld passed, 1 failed\n", cases);
                return 1;
            }
            ++missing;
            ++cases;
            continue;
        }
        std::string input;
        // Four input kinds with equal odds; kind 3, the history-like input, always goes on to the
        // installer as well.
        const std::size_t kind = rng.below(4);
        switch (kind) {
        case 0: input = randomBytes(rng); break;
        case 1: input = mutated(rng); break;
        case 2: input = headed(rng); break;
        default: input = historyLike(rng); break;
        }
        GridModel g(1, 1);
        prepare(g, rng);
        // The model needs the prepared grid's size, because the result grows from it.
        const Expect x = model(input, g.rows(), g.cols());
        // Huge grids that are really read cost up to half a second each: about
        // one per second of run, so that the small inputs get the time.
        if (x.read && x.rows * x.cols > 20000) {
            // A huge readable input is skipped without counting once the cap is reached, and in
            // 95% of cases before that; the loop then draws a new one.
            if (giants >= maxGiants || !rng.chance(5))
                continue;
            ++giants;
        }
        // Other kinds go to the installer in 25% of cases; checkInstall draws its target from rng
        // too, so later inputs depend on this choice.
        const bool install = kind == 3 || rng.chance(25);
        // checkInstall runs only after checkOne passes, and both report through the shared fault
        // text.
        if (!checkOne(input, x, g, file, copy)
            || (install && !checkInstall(input, rng, dir.path(), target, installed))) {
            std::fprintf(stderr, "case %lld (seed 0x%llx): %s\n", cases,
                         static_cast<unsigned long long>(seed), fault.c_str());
            dump(input);
            std::printf("%lld passed, 1 failed\n", cases);
            return 1;
        }
        installs += install ? 1 : 0;
        ++cases;
    }
    std::printf("grid_fuzz: %lld inputs (%lld without a file, %lld huge; %lld downloads, %lld installed) in "
                "%.1f s\n",
                cases, missing, giants, installs, installed, clock.elapsed() / 1000.0);
    std::printf("%lld passed, 0 failed\n", cases);
    return 0;
}
