// The tab-separated tables the content is written in (content/*.tsv, content/assets/*.tsv): a
// header line of column names, then one row per line. The content generators read them, and so
// does the game, for the asset manifest of its installation (asset_manifest.h).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kav::content {

// A table error names the file, the line and what is wrong with it.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One tab-separated table: a header line of column names, then one row per line. Lines that
// begin with '#' and empty lines are comments.
class Table {
public:
    static Table Read(const std::string& path);

    struct Header {
        std::string path;
        std::map<std::string, size_t> columns;
    };

    struct Row {
        std::shared_ptr<const Header> header;
        int line;
        std::vector<std::string> cells;
        const std::string& Text(const std::string& column) const;
        long Number(const std::string& column, long lo, long hi) const;
        double Real(const std::string& column, double lo, double hi) const;
        [[noreturn]] void Fail(const std::string& what) const;
    };

    const std::vector<Row>& Rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

// `s` without the blanks and carriage returns around it, as a cell is read.
std::string Trimmed(const std::string& s);

}  // namespace kav::content
