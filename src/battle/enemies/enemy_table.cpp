#include "battle/enemies/enemy_table.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "battle/sprites/enemy_sprites.h"
#include "engine/render/sprite.h"
#include "foundation/text/table_file.h"

namespace quarvel {
namespace {

constexpr int kNone = -1;

// A picture that is first asked for in the play would stop the game there, and name the picture but not the row.
void requirePictures(const TableFile::Row& row, const DataEnemy::Param& monster) {
  const auto require = [&row](const std::string& name) {
    if (!Sprite::find(name)) row.refuse(fmt::format("there is no picture {}", name));
  };
  for (int i = 0; i < monster.a; ++i) require(monster.ordinaryPicture(i));
  for (int i = 0; i < monster.b; ++i) require(monster.bossPicture(i));
}

}  // namespace

std::string DataEnemy::Param::ordinaryPicture(int index) const { return fmt::format("{}/{}", Sprites, index); }
std::string DataEnemy::Param::bossPicture(int index) const { return fmt::format("{}/boss_{}", Sprites, index); }

DataEnemy DataEnemy::load() {
  const TableFile file = TableFile::asset("tables/enemies.tsv");
  if (std::ssize(file) <= EnemyGraMane::kDefaultRow) file.refuse("there must be at least 14 monsters");
  DataEnemy table;
  std::set<int> ids;
  for (const auto& row : file) {
    // A floor number, or -1 for none.
    const auto floorNumber = [&row](std::string_view column) { return row.integer(column, kNone); };
    const Param& monster = table.param.emplace_back(
        Param{row.integer("ID"), row.text("Sprites"), row.integer("a"), row.integer("b", 0), row.text("Mode"),
              floorNumber("Every1"), floorNumber("Every2"), row.integer("Every3"), floorNumber("Kotei1"),
              floorNumber("Kotei2"), row.integer("Kotei3")});
    if (!ids.insert(monster.ID).second) row.refuse(fmt::format("monster {} has a row already", monster.ID));
    if (monster.a < 1) row.refuse("a monster needs an ordinary picture");
    if (monster.b < 1 && monster.Mode != "big") row.refuse("this mode needs a boss picture");
    requirePictures(row, monster);
  }
  // A group that no row takes would quietly show the default monster: a row has been lost.
  std::array<bool, kGroupsPerHundred> taken{};
  for (const Param& monster : table.param) {
    for (const int last : {monster.Every1, monster.Every2}) {
      const int group = last / kGroupFloors - 1;
      if (last % kGroupFloors == 0 && group >= 0 && group < kGroupsPerHundred) taken[group] = true;
    }
  }
  if (const auto free = std::ranges::find(taken, false); free != taken.end()) {
    file.refuse(fmt::format("no monster takes the floors up to {}", (free - taken.begin() + 1) * kGroupFloors));
  }
  return table;
}

}  // namespace quarvel
