#include "foundation/text/table_file.h"

#include <gmock/gmock.h>

namespace quarvel {
namespace {

TEST(TableFile, ReadsTypedCellsByColumnName) {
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
    const auto read = [text = content] {
      for (const auto& row : TableFile::parse(text, "t.tsv")) row.integer("a");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<TableError>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace quarvel
