#include "battle/floors/floor_table.h"

#include <fmt/format.h>

#include "battle/floors/floor_info.h"
#include "foundation/text/table_file.h"

namespace quarvel {

DataFloor DataFloor::load() {
  const TableFile file = TableFile::asset("tables/floors.tsv");
  if (std::ssize(file) < FloorInfo::floorMaxTimes_dataFloorCount) file.refuse("there must be 1300 floors");
  DataFloor table;
  for (const auto& row : file) {
    // Row k is floor index k: a row twice or a lost one would move every floor above it.
    const int floor = std::ssize(table.param);
    if (const int id = row.integer("ID"); id != floor) {
      const bool repeated = id >= 0 && id < floor;
      row.refuse(repeated ? fmt::format("floor {} has a row already", id) : fmt::format("floor {} has no row", floor));
    }
    const int enemies = row.integer("EnemyTimes");
    if (enemies < 1 || enemies > FloorInfo::kMaxEnemies) row.refuse("a floor has 1 to 5 enemies");
    // Hit points, attack and coins, and the factors on the first two, are amounts: none can be negative.
    table.param.push_back({floor, row.number("BaseHP", 0), row.number("BaseATK", 0), row.number("BaseCoin", 0), enemies,
                           row.number("BaseHpSc", 0), row.number("BaseAtkSc", 0)});
  }
  return table;
}

}  // namespace quarvel
