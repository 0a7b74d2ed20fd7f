#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// A table that cannot be used. The message reads "FILE:LINE: reason".
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A tab-separated UTF-8 table whose first row names the columns. Empty lines and lines that start with '#' are skipped;
// in a cell, \n, \t and \\ stand for a line break, a tab and a backslash. Whatever is wrong throws a TableError, a
// file that is not text among them.
//
//   for (const auto& row : TableFile::asset("tables/items.tsv")) add(row.integer("id"), row.text("name"));
class TableFile {
  struct Header;

 public:
  // One line of the table. It may outlive its table.
  class Row {
   public:
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    double number(std::string_view column) const;
    float real(std::string_view column) const;
    // The same, refused unless the value lies from `least` to `most`: the loaders' bounds on a count, a price, a time
    // or a share.
    int integer(std::string_view column, int least, int most = std::numeric_limits<int>::max()) const;
    double number(std::string_view column, double least, double most = std::numeric_limits<double>::infinity()) const;
    float real(std::string_view column, float least, float most = std::numeric_limits<float>::infinity()) const;
    // 0, 1, false or true.
    bool flag(std::string_view column) const;
    // Comma-separated values; an empty cell is an empty list.
    std::vector<int> integers(std::string_view column) const;
    std::vector<double> numbers(std::string_view column) const;
    std::vector<float> reals(std::string_view column) const;
    bool isEmpty(std::string_view column) const { return text(column).empty(); }

    // For a loader's own checks: throws a TableError that points at this row.
    [[noreturn]] void refuse(std::string_view reason) const;

   private:
    friend class TableFile;
    template <class T>
    T parse(std::string_view column, std::string_view cell) const;
    template <class T>
    std::vector<T> parseList(std::string_view column) const;
    template <class T>
    T bounded(std::string_view column, T least, T most) const;

    std::shared_ptr<const Header> header_;
    std::vector<std::string> cells_;
    int line_ = 0;
  };

  // `path` is relative to the asset folder.
  static TableFile asset(const std::filesystem::path& path);
  // A file with a header and no rows is refused too.
  static TableFile load(const std::filesystem::path& path);
  // `name` stands for the file in error messages.
  static TableFile parse(std::string_view content, std::string name);

  const std::vector<std::string>& columns() const;
  std::size_t size() const { return rows_.size(); }
  const Row& operator[](std::size_t index) const { return rows_.at(index); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  // Throws a TableError about the table as a whole, such as a wrong number of rows.
  [[noreturn]] void refuse(std::string_view reason) const;

 private:
  std::shared_ptr<const Header> header_;
  std::vector<Row> rows_;
};

}  // namespace quarvel
