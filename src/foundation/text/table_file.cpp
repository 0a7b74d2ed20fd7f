/*
 * Reads tab-separated tables and converts their cells on request. `parse` takes the first line
 * that is neither empty nor a comment as the header, and each later one as a row of the same
 * width. Cells stay text until an accessor names a column; one that does not convert makes the row
 * refuse, which throws a TableError with file and line. Table and rows share one Header, through
 * which a row finds its columns and the file's name.
 */
#include "foundation/text/table_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/utf8.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

// Gives one piece more than there are separators: "a,,b" yields three, and an empty text one empty
// piece. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

// A character's place in `kWritten` is the place of its meaning in `kMeant`. Each round drops the
// backslash together with the character after it, so an escaped backslash followed by n stays a
// backslash and an n, not a line break.
std::string unescape(std::string_view cell, const TableFile::Row& row) {
  constexpr std::string_view kWritten = "nt\\";
  constexpr std::string_view kMeant = "\n\t\\";
  std::string text;
  for (std::size_t slash; (slash = cell.find('\\')) != cell.npos; cell.remove_prefix(slash + 2)) {
    // A backslash at the very end of a cell has nothing to escape and is refused too.
    const std::size_t escape = slash + 1 < cell.size() ? kWritten.find(cell[slash + 1]) : cell.npos;
    if (escape == cell.npos) row.refuse("a backslash must be followed by n, t or another backslash");
    text.append(cell.substr(0, slash)).push_back(kMeant[escape]);
  }
  return text.append(cell);
}

// Printable UTF-8 and tabs. A binary file, or one in another encoding, fails on its first such line.
bool isText(std::string_view line) {
  // A line with this character is refused even where the file holds it in valid encoding.
  constexpr char32_t kBroken = U'\uFFFD';
  while (!line.empty()) {
    const char32_t character = takeCharacter(line);
    if (character == kBroken || (character < U' ' && character != U'\t') || character == U'\x7F') return false;
  }
  return true;
}

}  // namespace

struct TableFile::Header {
  std::string fileName;
  std::vector<std::string> columns;
};

TableFile TableFile::asset(const std::filesystem::path& path) { return load(platform::assetsFolder() / path); }

// Unlike `parse`, this does not accept a table that has only a header.
TableFile TableFile::load(const std::filesystem::path& path) {
  const auto content = platform::readTextFile(path);
  if (!content) throw TableError(path.string() + ": cannot be read");
  TableFile table = parse(*content, path.string());
  if (table.rows_.empty()) table.refuse("no rows below the header");  // Every file of the game's has some.
  return table;
}

TableFile TableFile::parse(std::string_view content, std::string name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());

  // The table and each row point to this one object. Its columns are filled in later, but a row
  // can already name the file when it refuses.
  const auto header = std::make_shared<Header>(Header{std::move(name), {}});
  TableFile table;
  table.header_ = header;
  int lineNumber = 0;
  for (std::string_view line : split(content, '\n')) {
    // Counts skipped lines too, so that a message gives the line's number in the file.
    ++lineNumber;
    // Must come before the test for an empty line, or a blank line with a Windows ending would
    // count as a row.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Hence a row cannot begin with #, and a table with a single column cannot hold an empty cell.
    if (line.empty() || line.starts_with('#')) continue;

    Row row;
    row.header_ = header;
    row.line_ = lineNumber;
    if (!isText(line)) row.refuse("it is not UTF-8 text");
    // Splitting comes before unescaping, so an escaped tab ends up inside its cell and does not
    // part two.
    for (const std::string_view cell : split(line, '\t')) row.cells_.push_back(unescape(cell, row));
    // `split` yields at least one cell, so empty columns mean that the header is still to come.
    if (header->columns.empty()) {
      header->columns = std::move(row.cells_);
    } else if (row.cells_.size() == header->columns.size()) {
      table.rows_.push_back(std::move(row));
    } else {
      row.refuse(fmt::format("{} cells, but the header has {}", row.cells_.size(), header->columns.size()));
    }
  }
  if (header->columns.empty()) table.refuse("no header row");
  return table;
}

const std::vector<std::string>& TableFile::columns() const { return header_->columns; }

void TableFile::refuse(std::string_view reason) const {
  throw TableError(fmt::format("{}: {}", header_->fileName, reason));
}

// Callers rely on this never returning: `bounded` and `flag` end with it in place of a return
// value.
void TableFile::Row::refuse(std::string_view reason) const {
  throw TableError(fmt::format("{}:{}: {}", header_->fileName, line_, reason));
}

// The position found in the header is valid in `cells_` because `parse` accepts only rows of the
// header's width. Of two columns with the same name, the first is read.
const std::string& TableFile::Row::text(std::string_view column) const {
  const auto found = std::ranges::find(header_->columns, column);
  if (found == header_->columns.end()) refuse(fmt::format("no column \"{}\"", column));
  return cells_[found - header_->columns.begin()];
}

template <class T>
T TableFile::Row::parse(std::string_view column, std::string_view cell) const {
  T value{};
  const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // `from_chars` stops at the first character that does not fit, so "12x" is caught by the end
  // pointer. "inf" and "nan" do convert to a floating-point type, and `isfinite` turns them away.
  if (result.ec != std::errc{} || result.ptr != cell.data() + cell.size() || !std::isfinite(value)) {
    refuse(fmt::format("{} is \"{}\", not a {}", column, cell, std::is_integral_v<T> ? "whole number" : "number"));
  }
  return value;
}

template <class T>
std::vector<T> TableFile::Row::parseList(std::string_view column) const {
  std::vector<T> values;
  // Without this an empty cell would be split into one empty piece, which `parse` refuses. A gap
  // as in "1,,2" is refused in that way, and so is the space in "1, 2".
  if (isEmpty(column)) return values;
  for (const std::string_view piece : split(text(column), ',')) values.push_back(parse<T>(column, piece));
  return values;
}

// Both bounds are allowed values.
template <class T>
T TableFile::Row::bounded(std::string_view column, T least, T most) const {
  const T value = parse<T>(column, text(column));
  if (value >= least && value <= most) return value;
  using Limits = std::numeric_limits<T>;
  // A caller that passes the type's greatest value, or infinity, sets no upper bound. The message
  // then reads "at least 1" rather than "from 1 to 2147483647".
  const bool open = most == (Limits::has_infinity ? Limits::infinity() : Limits::max());
  refuse(fmt::format("{} is {}, but it must be {}", column, text(column),
                     open ? fmt::format("at least {}", least) : fmt::format("from {} to {}", least, most)));
}

int TableFile::Row::integer(std::string_view column) const { return parse<int>(column, text(column)); }
double TableFile::Row::number(std::string_view column) const { return parse<double>(column, text(column)); }
float TableFile::Row::real(std::string_view column) const { return parse<float>(column, text(column)); }
int TableFile::Row::integer(std::string_view column, int least, int most) const { return bounded(column, least, most); }
double TableFile::Row::number(std::string_view column, double least, double most) const {
  return bounded(column, least, most);
}
float TableFile::Row::real(std::string_view column, float least, float most) const {
  return bounded(column, least, most);
}
std::vector<int> TableFile::Row::integers(std::string_view column) const { return parseList<int>(column); }
std::vector<double> TableFile::Row::numbers(std::string_view column) const { return parseList<double>(column); }
std::vector<float> TableFile::Row::reals(std::string_view column) const { return parseList<float>(column); }

// The match is exact, so "TRUE", "yes" and an empty cell are refused.
bool TableFile::Row::flag(std::string_view column) const {
  const std::string& cell = text(column);
  if (cell == "1" || cell == "true") return true;
  if (cell == "0" || cell == "false") return false;
  refuse(fmt::format("{} is \"{}\", not 0 or 1", column, cell));
}

}  // namespace quarvel
