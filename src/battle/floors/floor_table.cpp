#include "battle/floors/floor_table.h"

#include "battle/floors/floor_info.h"
#include "foundation/text/table_file.h"

namespace quarvel {

DataFloor DataFloor::load() {
  const TableFile file = TableFile::asset("tables/floors.tsv");
  if (std::ssize(file) < FloorInfo::floorMaxTimes_dataFloorCount) file.refuse("there must be 1300 floors");
  DataFloor table;
  for (const auto& row : file) {
    const int enemies = row.integer("EnemyTimes");
    if (enemies < 1 || enemies > FloorInfo::kMaxEnemies) row.refuse("a floor has 1 to 5 enemies");
    table.param.push_back({row.integer("ID"), row.number("BaseHP"), row.number("BaseATK"), row.number("BaseCoin"),
                           enemies, row.number("BaseHpSc"), row.number("BaseAtkSc")});
  }
  return table;
}

}  // namespace quarvel
