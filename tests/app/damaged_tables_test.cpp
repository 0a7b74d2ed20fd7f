// Every table that the game reads stops the start when it is missing, empty, short, not text, has a bad cell, a key
// twice or a value that makes no sense, and the refusal names the table and the reason, as it does for any other. An
// empty text is no bad cell.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/storage/folders.h"
#include "support/temporary_folder.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

std::string shipped(const fs::path& table) {
  std::stringstream content;
  // Copying the stream buffer keeps tabs, blank lines and line ends as they are, which the damaged
  // copies and the expected row numbers depend on.
  content << std::ifstream(platform::assetsFolder() / table).rdbuf();
  return content.str();
}

// The shipped table up to its last row, which a cut that fell on a line's end would have lost.
std::string withoutLastRow(const fs::path& table) {
  std::string content = shipped(table);
  while (content.ends_with('\n')) content.pop_back();
  // The line ends at the close of the file must be gone by now, or rfind would stop at the last of
  // them and no row would be lost. For example, "h\na\nb\n" is first cut to "h\na\nb" and then to
  // "h\na\n".
  return content.substr(0, content.rfind('\n') + 1);
}

std::string headerOf(const fs::path& table) {
  const std::string content = shipped(table);
  std::size_t start = 0;
  while (content[start] == '#') start = content.find('\n', start) + 1;
  // The result keeps the leading # lines as well as the header, so the header stays on its shipped
  // line. For "#c\nid\tx\n1\t2\n", start moves to 3, the next line end is at 7 and the first 8
  // characters are returned.
  return content.substr(0, content.find('\n', start) + 1);
}

// The shipped table with the line that starts with `start` written twice.
std::string withLineTwice(const fs::path& table, const std::string& start) {
  std::string content = shipped(table);
  // Searching with the line end in front ties the match to the beginning of a line, so "5\t" does
  // not match inside "15\t". The added 1 steps over that line end. The wanted row must exist and
  // must not be the first line of the file.
  const std::size_t begin = content.find('\n' + start) + 1;
  const std::size_t end = content.find('\n', begin) + 1;
  return content.insert(end, content.substr(begin, end - begin));
}

// The shipped table with the first `from` of each change made `to`.
std::string replaced(const fs::path& table, std::initializer_list<std::pair<std::string, std::string>> changes) {
  std::string content = shipped(table);
  // The changes are made in order, each on the result of the one before. A text that is not found
  // makes replace throw std::out_of_range, so a case that no longer fits the shipped table fails
  // instead of passing an undamaged copy on. A leading line end in from ties the change to the
  // start of a row, as where the same place is moved in leagues 0, 1 and 2.
  for (const auto& [from, to] : changes) content.replace(content.find(from), from.size(), to);
  return content;
}

std::string replaced(const fs::path& table, const std::string& from, const std::string& to) {
  return replaced(table, {{from, to}});
}

// A copy of the driver whose assets are the real ones but for one table, which holds `content` or is missing.
void installWithTable(const fs::path& folder, const fs::path& table, const std::optional<std::string>& content) {
  // The link names the running test program, so the driver must have been built into the same
  // folder.
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  std::error_code notHere;
  // The driver needs a file of its own here, because /proc/self/exe would follow a symbolic link
  // back to the folder of the original. A hard link costs no copying but cannot cross file
  // systems, and then the file is copied.
  fs::create_hard_link(drive, folder / "quarvel-drive", notHere);
  if (notHere) fs::copy_file(drive, folder / "quarvel-drive");
  const fs::path& assets = platform::assetsFolder();
  const fs::path tables = table.parent_path();
  for (const auto& entry : fs::directory_iterator(assets)) {
    // The table's path must be one folder and a file name, since its whole parent path is compared
    // with the name of a single entry. The caller must have created the assets folder before these
    // links are made.
    if (entry.path().filename() != tables)
      fs::create_symlink(entry.path(), folder / "assets" / entry.path().filename());
  }
  // The folder that holds the damaged table is a real one, with its other files linked one by one.
  // If the folder itself were a link, the write below would land in the shipped assets.
  fs::create_directories(folder / "assets" / tables);
  for (const auto& entry : fs::directory_iterator(assets / tables)) {
    if (entry.path().filename() != table.filename())
      fs::create_symlink(entry.path(), folder / "assets" / tables / entry.path().filename());
  }
  // No content leaves the table missing, while an empty text would create an empty file. Binary
  // mode writes the bytes unchanged.
  if (content) std::ofstream(folder / "assets" / table, std::ios::binary) << *content;
}

TEST(DamagedTables, StopTheStartAndNameTheTableAndTheReason) {
  constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\xd0";
  // The reason is searched for as a part of the output, so a case may give just the beginning of a
  // message or the name of the table. Rows are counted from 1 and include the header and any #
  // lines above it.
  const struct {
    fs::path table;
    std::optional<std::string> content;
    std::string reason;
  } cases[] = {
      {"tables/soldiers.tsv", std::nullopt, "soldiers.tsv: cannot be read"},
      {"tables/soldiers.tsv",
       "ID\tName\tGra\tAddTime\tHp\tAtk\tSpeed\tCoinP1\tCoinP2\n0\t剣士\t0\t5\t4\t2\t100\t1\t4\n",
       "soldiers.tsv: there must be 32 soldier kinds"},
      {"tables/video_rewards.tsv", "level\tcrystals2\tcrystals3\tcrystals4\tchests0\tchests1\tchests2\n",
       "video_rewards.tsv: no rows below the header"},
      {"tables/ranking_rewards.tsv",
       "league\tplace\tcrystal\tredBox\tgoldBoxLV2\tgoldBoxLV3\tskill1\tskill2\n0\t1\t1\t4\t-1\t-1\t10\t10\n",
       "ranking_rewards.tsv"},
      {"tables/bursts.tsv", std::nullopt, "bursts.tsv: cannot be read"},
      {"tables/bursts.tsv", withoutLastRow("tables/bursts.tsv"), "bursts.tsv: there is no burst flash_burst"},
      {"tables/bursts.tsv", replaced("tables/bursts.tsv", "0.25", "a quarter"),
       "bursts.tsv:3: damageShare is \"a quarter\", not a number"},
      {"tables/item_gates.tsv", headerOf("tables/item_gates.tsv"), "item_gates.tsv: no rows below the header"},
      {"tables/item_gates.tsv", withoutLastRow("tables/item_gates.tsv"),
       "item_gates.tsv: there must be 19 plain gates"},
      {"tables/item_gates.tsv", std::string(kPicture, sizeof kPicture - 1), "item_gates.tsv:1: it is not UTF-8 text"},
      {"tables/item_gates.tsv", replaced("tables/item_gates.tsv", "\tany\t", "\tsome\t"),
       "item_gates.tsv:3: chests must be any, 50 or 100"},
      {"tables/enemies.tsv", withoutLastRow("tables/enemies.tsv"),
       "enemies.tsv: no monster takes the floors up to 100"},
      {"tables/floors.tsv", withoutLastRow("tables/floors.tsv"), "floors.tsv: there must be 1300 floors"},
      {"tables/items.tsv", withoutLastRow("tables/items.tsv"), "items.tsv: item 69 has no row"},
      {"tables/item_power_ups.tsv", std::string(kPicture, sizeof kPicture - 1), "item_power_ups.tsv:1: it is not"},
      {"text/hud.tsv", std::nullopt, "hud.tsv: cannot be read"},
      {"text/storage.tsv", headerOf("text/storage.tsv"), "storage.tsv: no rows below the header"},
      {"text/shell.tsv", std::string(kPicture, sizeof kPicture - 1), "shell.tsv:1: it is not UTF-8 text"},
      {"text/soldiers.tsv", replaced("text/soldiers.tsv", "\t", "\t\t"),
       "text/soldiers.tsv:3: 9 cells, but the header has 10"},
      {"text/storage.tsv", "key\tja\ten\tzh-Hans\tzh-Hant\tko\tes\tid\nはい\tはい\tYes\t是\t是\t예\tSí\tYa\n",
       "storage.tsv:2: no column \"fr\""},
      // A key twice, or a value that makes no sense.
      {"tables/floors.tsv", withLineTwice("tables/floors.tsv", "5\t"), "floors.tsv:8: floor 5 has a row already"},
      {"tables/floors.tsv", replaced("tables/floors.tsv", "\n5\t", "\n6\t"), "floors.tsv:7: floor 5 has no row"},
      {"tables/floors.tsv", replaced("tables/floors.tsv", "\t1.46288\t1.25332\t", "\t1.46288\t-1e6\t"),
       "floors.tsv:5: BaseCoin is -1e6, but it must be at least 0"},
      {"tables/soldiers.tsv", replaced("tables/soldiers.tsv", "\t100\t1\t4\n", "\t100\t-1\t4\n"),
       "soldiers.tsv:2: CoinP1 is -1, but it must be at least 0"},
      {"tables/soldiers.tsv", replaced("tables/soldiers.tsv", "\t6.6\t", "\t0\t"),
       "soldiers.tsv:3: AddTime is 0, but a time between two soldiers is above 0"},
      {"tables/video_rewards.tsv", replaced("tables/video_rewards.tsv", "\n1\t0.70\t", "\n1\t50\t"),
       "video_rewards.tsv:3: crystals2 is 50, but it must be from 0 to 1"},
      {"tables/video_rewards.tsv", replaced("tables/video_rewards.tsv", "\t0.10\t0.01\n", "\t0.10\t0.10\n"),
       "video_rewards.tsv:3: chests0, chests1 and chests2 must add up to 1"},
      {"tables/video_rewards.tsv", withLineTwice("tables/video_rewards.tsv", "2\t"),
       "video_rewards.tsv:5: the level has a row already"},
      {"tables/enemies.tsv", replaced("tables/enemies.tsv", "monsters/dragon\t3", "monsters/dragon\t4"),
       "enemies.tsv:21: there is no picture monsters/dragon/3"},
      {"tables/enemies.tsv", replaced("tables/enemies.tsv", "monsters/bat", "monsters/bats"),
       "enemies.tsv:4: there is no picture monsters/bats/0"},
      {"tables/enemies.tsv", replaced("tables/enemies.tsv", "\n2\t", "\n1\t"),
       "enemies.tsv:3: monster 1 has a row already"},
      {"tables/enemies.tsv", replaced("tables/enemies.tsv", "\t5\t-1\t", "\t5\t-2\t"),
       "enemies.tsv:2: Every2 is -2, but it must be at least -1"},
      {"tables/ranking_rewards.tsv",
       replaced("tables/ranking_rewards.tsv",
                {{"\n0\t100\t", "\n0\t150\t"}, {"\n1\t100\t", "\n1\t150\t"}, {"\n2\t100\t", "\n2\t150\t"}}),
       "ranking_rewards.tsv:9: place is 150, but it must be from 0 to 100"},
      {"tables/ranking_rewards.tsv",
       replaced("tables/ranking_rewards.tsv",
                {{"\n0\t3\t", "\n0\t1\t"}, {"\n1\t3\t", "\n1\t1\t"}, {"\n2\t3\t", "\n2\t1\t"}}),
       "ranking_rewards.tsv:4: the places must rise"},
      {"tables/ranking_rewards.tsv", replaced("tables/ranking_rewards.tsv", "\n0\t75\t-1\t", "\n0\t75\t-2\t"),
       "ranking_rewards.tsv:8: crystal is -2, but it must be at least -1"},
      {"tables/items.tsv", replaced("tables/items.tsv", "\n5\t1\t1\t20\t", "\n5\t1\t1\t-20\t"),
       "items.tsv:7: plusPara is -20, but it must be at least 0"},
      {"tables/gold_chests.tsv", replaced("tables/gold_chests.tsv", "\n0\t1\t0\t", "\n0\t1\t-1\t"),
       "gold_chests.tsv:2: BoxGold1_GetLV is -1, but it must be at least 0"},
      {"tables/bursts.tsv", replaced("tables/bursts.tsv", "\t2\t0.8\n", "\t2\t-0.8\n"),
       "bursts.tsv:3: fadeFactor is -0.8, but it must be from 0 to 1"},
      {"text/storage.tsv", withLineTwice("text/storage.tsv", "ストレージが読み取り専用\t"),
       "storage.tsv:4: the key \"ストレージが読み取り専用\" has a row already"},
  };
  // Some reasons follow from the edit in a less direct way. Doubling the first tab of
  // text/soldiers.tsv widens the header to 10 cells, so the untouched row below it, with 9, is the
  // one reported. Raising chests2 from 0.01 to 0.10 brings the sum of the three shares from 1 to
  // 1.09.
  for (const auto& [table, content, reason] : cases) {
    SCOPED_TRACE(table.string() + ": " + reason);
    // Each case gets a new folder and home, so no table or saved game is carried over from the
    // case before.
    const TemporaryFolder folder;
    fs::create_directories(folder / "assets");
    fs::create_directories(folder / "home");
    installWithTable(folder.path(), table, content);
    // The single command start is piped in as the script. The shell returns the status of the last
    // program in a pipeline, which is the driver, so a refusal reaches std::system. Standard
    // output is dropped, and the errors go to a file for the check below.
    const std::string command = "echo start | " + (folder / "quarvel-drive").string() + " --home " +
                                (folder / "home").string() + " - >/dev/null 2>" + (folder / "errors").string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::stringstream errors;
    errors << std::ifstream(folder / "errors").rdbuf();
    EXPECT_THAT(errors.str(), testing::AllOf(testing::HasSubstr("start"), testing::HasSubstr(reason)));
  }
}

// An empty cell is an empty text, not a damaged table: the title's prompt, emptied in French, is not shown at all.
TEST(DamagedTables, AnEmptyTextCellStartsTheGameAndShowsNothing) {
  const TemporaryFolder folder;
  fs::create_directories(folder / "assets");
  fs::create_directories(folder / "home");
  // The tab before the French text stays, so the row keeps its number of cells and just the last
  // one becomes empty.
  installWithTable(folder.path(), "text/shell.tsv", replaced("text/shell.tsv", "\tTOUCHEZ POUR JOUER\n", "\t\n"));
  // The doubled backslashes leave \n for the shell's printf, which turns it into the line ends
  // between the commands.
  const std::string command = "printf 'wait 4\\nexpect-no-text START\\nstart\\nexpect errors == 0\\n' | " +
                              (folder / "quarvel-drive").string() + " --language fr --home " +
                              (folder / "home").string() + " - >/dev/null 2>" + (folder / "errors").string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::stringstream errors;
  errors << std::ifstream(folder / "errors").rdbuf();
  // Nothing at all may be written to the error output, so a mere warning about the empty cell
  // would fail here too.
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace quarvel
