// A table that the game reads only deep in the play stops the start when it is missing or short, as any other does.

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

// A copy of the driver whose assets are the real ones but for one table, which holds `content` or is missing.
void installWithTable(const fs::path& folder, const std::string& table, const std::optional<std::string>& content) {
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  std::error_code notHere;
  fs::create_hard_link(drive, folder / "quarvel-drive", notHere);
  if (notHere) fs::copy_file(drive, folder / "quarvel-drive");
  const fs::path& assets = platform::assetsFolder();
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() != "tables")
      fs::create_symlink(entry.path(), folder / "assets" / entry.path().filename());
  }
  fs::create_directories(folder / "assets/tables");
  for (const auto& entry : fs::directory_iterator(assets / "tables")) {
    if (entry.path().filename() != table)
      fs::create_symlink(entry.path(), folder / "assets/tables" / entry.path().filename());
  }
  if (content) std::ofstream(folder / "assets/tables" / table) << *content;
}

TEST(DamagedTables, StopTheStartAndNameTheTable) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"soldiers.tsv", std::nullopt},
      {"soldiers.tsv", "ID\tName\tGra\tAddTime\tHp\tAtk\tSpeed\tCoinP1\tCoinP2\n0\t剣士\t0\t5\t4\t2\t100\t1\t4\n"},
      {"video_rewards.tsv", "level\tcrystals2\tcrystals3\tcrystals4\tchests0\tchests1\tchests2\n"},
      {"ranking_rewards.tsv",
       "league\tplace\tcrystal\tredBox\tgoldBoxLV2\tgoldBoxLV3\tskill1\tskill2\n0\t1\t1\t4\t-1\t-1\t10\t10\n"},
  };
  for (const auto& [table, content] : cases) {
    const TemporaryFolder folder;
    fs::create_directories(folder / "assets");
    fs::create_directories(folder / "home");
    installWithTable(folder.path(), table, content);
    const std::string command = "echo start | " + (folder / "quarvel-drive").string() + " --home " +
                                (folder / "home").string() + " - >/dev/null 2>" + (folder / "errors").string();
    EXPECT_NE(std::system(command.c_str()), 0) << table;
    std::stringstream errors;
    errors << std::ifstream(folder / "errors").rdbuf();
    EXPECT_THAT(errors.str(), testing::AllOf(testing::HasSubstr("start-up failed"), testing::HasSubstr(table)));
  }
}

}  // namespace
}  // namespace quarvel
