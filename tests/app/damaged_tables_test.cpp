// Every table that the game reads stops the start when it is missing, empty, short, not text or has a bad cell, and the
// refusal names the table and the reason, as it does for any other.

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
  content << std::ifstream(platform::assetsFolder() / table).rdbuf();
  return content.str();
}

// The shipped table up to its last row, which a cut that fell on a line's end would have lost.
std::string withoutLastRow(const fs::path& table) {
  std::string content = shipped(table);
  while (content.ends_with('\n')) content.pop_back();
  return content.substr(0, content.rfind('\n') + 1);
}

std::string headerOf(const fs::path& table) {
  const std::string content = shipped(table);
  std::size_t start = 0;
  while (content[start] == '#') start = content.find('\n', start) + 1;
  return content.substr(0, content.find('\n', start) + 1);
}

std::string replaced(const fs::path& table, const std::string& from, const std::string& to) {
  std::string content = shipped(table);
  return content.replace(content.find(from), from.size(), to);
}

// A copy of the driver whose assets are the real ones but for one table, which holds `content` or is missing.
void installWithTable(const fs::path& folder, const fs::path& table, const std::optional<std::string>& content) {
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  std::error_code notHere;
  fs::create_hard_link(drive, folder / "quarvel-drive", notHere);
  if (notHere) fs::copy_file(drive, folder / "quarvel-drive");
  const fs::path& assets = platform::assetsFolder();
  const fs::path tables = table.parent_path();
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() != tables)
      fs::create_symlink(entry.path(), folder / "assets" / entry.path().filename());
  }
  fs::create_directories(folder / "assets" / tables);
  for (const auto& entry : fs::directory_iterator(assets / tables)) {
    if (entry.path().filename() != table.filename())
      fs::create_symlink(entry.path(), folder / "assets" / tables / entry.path().filename());
  }
  if (content) std::ofstream(folder / "assets" / table, std::ios::binary) << *content;
}

TEST(DamagedTables, StopTheStartAndNameTheTableAndTheReason) {
  constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\xd0";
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
      {"text/storage.tsv", replaced("text/storage.tsv", "\tAccess was denied.\t", "\t\t"),
       "storage.tsv:8: the text in en is empty"},
      {"phrases/ja.tsv", std::nullopt, "ja.tsv: cannot be read"},
      {"phrases/ja.tsv", replaced("phrases/ja.tsv", "\nUW1\t", "\nUW9\t"), "ja.tsv:3: there is no feature UW9"},
  };
  for (const auto& [table, content, reason] : cases) {
    SCOPED_TRACE(table.string() + ": " + reason);
    const TemporaryFolder folder;
    fs::create_directories(folder / "assets");
    fs::create_directories(folder / "home");
    installWithTable(folder.path(), table, content);
    const std::string command = "echo start | " + (folder / "quarvel-drive").string() + " --home " +
                                (folder / "home").string() + " - >/dev/null 2>" + (folder / "errors").string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::stringstream errors;
    errors << std::ifstream(folder / "errors").rdbuf();
    EXPECT_THAT(errors.str(), testing::AllOf(testing::HasSubstr("start"), testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace quarvel
