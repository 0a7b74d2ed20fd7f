/*
 * Checks the reader of tab-separated tables: parse splits a text into rows, and typed getters then
 * read a row's cells by column name. A fault at either stage throws a TableError whose message
 * gives the place and the reason.
 */
#include "foundation/text/table_file.h"

#include <gmock/gmock.h>

#include <functional>

namespace quarvel {
namespace {

TEST(TableFile, ReadsTypedCellsByColumnName) {
  // Comment and blank lines make no row, and a carriage return at the line's end is dropped.
  // Backslash sequences in a cell become a line break, a tab and a backslash.
  const auto table =
      TableFile::parse("# units\nid\tname\trates\ton\r\n\n-3\t剣士\\n\\t\\\\\t1.5,2e30\t1\n4\t\t\t0", "t");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].integer("id"), -3);
  EXPECT_EQ(table[0].text("name"), "剣士\n\t\\");
  EXPECT_THAT(table[0].numbers("rates"), testing::ElementsAre(1.5, 2e30));
  EXPECT_TRUE(table[0].flag("on"));
  EXPECT_TRUE(table[1].numbers("rates").empty());
}

TEST(TableFile, ARefusalNamesFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\tb\n# note\n1\n", "t.tsv:3: 1 cells, but the header has 2"},
      {"a\n1\n1.5\n", "t.tsv:3: a is \"1.5\", not a whole number"},
      {"a\n99999999999\n", "t.tsv:2: a is \"99999999999\", not a whole number"},
      {"b\n1\n", "t.tsv:2: no column \"a\""},
      {"a\n1\\", "t.tsv:2: a backslash must be followed by n, t or another backslash"},
      {"# nothing\n", "t.tsv: no header row"},
      {"a\n1\n\x89PNG\x01\n", "t.tsv:3: it is not UTF-8 text"},
  };
  for (const auto& [content, message] : cases) {
    // Some faults show only when a cell is asked for, such as a missing column, so the read
    // belongs in the same callable as the parse.
    const auto read = [text = content] {
      for (const auto& row : TableFile::parse(text, "t.tsv")) row.integer("a");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<TableError>(testing::StrEq(message)));
  }
}

TEST(TableFile, ABoundedCellHoldsItsBoundsAndIsRefusedOutsideThem) {
  const auto table = TableFile::parse("n\tshare\n0\t1\n-1\t1.5\n", "t.tsv");
  // Both bounds are allowed values; without an upper one the message says "at least".
  EXPECT_EQ(table[0].integer("n", 0), 0);
  EXPECT_EQ(table[0].real("share", 0, 1), 1);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { table[1].integer("n", 0); }, "t.tsv:3: n is -1, but it must be at least 0"},
      {[&] { table[0].integer("n", 1, 5); }, "t.tsv:2: n is 0, but it must be from 1 to 5"},
      {[&] { table[1].real("share", 0, 1); }, "t.tsv:3: share is 1.5, but it must be from 0 to 1"},
  };
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<TableError>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace quarvel
