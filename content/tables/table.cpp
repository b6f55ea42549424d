// Reading a tab-separated table (see table.h).
#include "content/tables/table.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace kav::content {
namespace {

// Splits at every tab and trims each cell. Two tabs in a row give an empty cell, but a tab at the
// end of the line adds no empty last cell, because getline fails once the stream is used up.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(Trimmed(cell));
    return cells;
}

// A cell's number when the whole cell is one, else no value.
template <class T>
std::optional<T> ParseWholeCell(const std::string& text)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects a cell with anything after its number: for "12x" from_chars reads 12
    // but stops at 'x', so no value is returned. A sign such as "+3" is also refused by
    // from_chars.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Trimmed(const std::string& s)
{
    // Only spaces and carriage returns are trimmed; tabs have already been split on. A cell of
    // blanks alone becomes the empty string.
    const auto first = s.find_first_not_of(" \r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \r");
    return s.substr(first, last - first + 1);
}

Table Table::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path + ": cannot be read");
    Table t;
    // Every row shares this one header, so a row can look up its columns and name its file in
    // errors without the Table.
    auto head = std::make_shared<Header>();
    head->path = path;
    std::string line;
    // Counts every physical line, comments and blanks included, so an error names the line as it
    // stands in the file.
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto cells = SplitTabs(line);
        if (header) {
            // The first non-comment line is the header. If a column name appears twice, the later
            // position wins.
            for (size_t k = 0; k < cells.size(); ++k) head->columns[cells[k]] = k;
            header = false;
            continue;
        }
        t.rows_.push_back(Row{head, number, std::move(cells)});
    }
    return t;
}

const std::string& Table::Row::Text(const std::string& column) const
{
    static const std::string empty;
    const auto it = header->columns.find(column);
    if (it == header->columns.end()) Fail("the table has no column " + column);
    // An unknown column throws, but a row shorter than the header reads its missing cells as
    // empty. The static string lets a reference be returned in that case.
    return it->second < cells.size() ? cells[it->second] : empty;
}

long Table::Row::Number(const std::string& column, long lo, long hi) const
{
    const std::string& text = Text(column);
    const std::optional<long> value = ParseWholeCell<long>(text);
    if (!value) Fail(column + " \"" + text + "\" is not a whole number");
    // Both bounds are inclusive: with lo 1 and hi 5, "7" fails as "X 7 is outside 1..5".
    if (*value < lo || *value > hi)
        Fail(column + " " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return *value;
}

double Table::Row::Real(const std::string& column, double lo, double hi) const
{
    const std::string& text = Text(column);
    const std::optional<double> value = ParseWholeCell<double>(text);
    if (!value) Fail(column + " \"" + text + "\" is not a number");
    if (*value < lo || *value > hi) Fail(column + " " + text + " is out of range");
    return *value;
}

void Table::Row::Fail(const std::string& what) const
{
    // Messages take the form "path:line: what", with the row's own line number.
    throw TableError(header->path + ":" + std::to_string(line) + ": " + what);
}

}  // namespace kav::content
