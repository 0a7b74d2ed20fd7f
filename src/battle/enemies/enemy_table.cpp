#include "battle/enemies/enemy_table.h"

#include <fmt/format.h>

#include <array>

#include "battle/sprites/enemy_sprites.h"
#include "foundation/text/table_file.h"

namespace quarvel {

DataEnemy DataEnemy::load() {
  const TableFile file = TableFile::asset("tables/enemies.tsv");
  if (std::ssize(file) <= EnemyGraMane::kDefaultRow) file.refuse("there must be at least 14 monsters");
  DataEnemy table;
  for (const auto& row : file) {
    const Param& monster = table.param.emplace_back(
        Param{row.integer("ID"), row.text("Sprites"), row.integer("a"), row.integer("b"), row.text("Mode"),
              row.integer("Every1"), row.integer("Every2"), row.integer("Every3"), row.integer("Kotei1"),
              row.integer("Kotei2"), row.integer("Kotei3")});
    if (monster.a < 1) row.refuse("a monster needs an ordinary picture");
    if (monster.b < 1 && monster.Mode != "big") row.refuse("this mode needs a boss picture");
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
