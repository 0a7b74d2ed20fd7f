#include "battle/units/unit_table.h"

#include <fmt/format.h>

#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"

namespace quarvel {

DataMy DataMy::load() {
  const TableFile file = TableFile::asset("tables/soldiers.tsv");
  if (std::ssize(file) != kSoldierKinds) file.refuse(fmt::format("there must be {} soldier kinds", kSoldierKinds));
  DataMy table;
  for (const auto& row : file) {
    if (row.integer("ID") != std::ssize(table.param)) row.refuse("the kinds must be in the order of their ids");
    const float addTime = row.real("AddTime");
    if (!(addTime > 0)) row.refuse(fmt::format("AddTime is {}, but a time between two soldiers is above 0", addTime));
    // The base stats and both terms of the level price are amounts: a negative one would turn a stat or a price over.
    table.param.push_back({row.integer("ID"), row.text("Name"), row.integer("Gra"), addTime, row.number("Hp", 0),
                           row.number("Atk", 0), row.real("Speed", 0), row.number("CoinP1", 0),
                           row.number("CoinP2", 0)});
  }
  return table;
}

dataMyPrame::dataMyPrame(int id, const DataMy::Param* param) : id(id) {
  if (param) solName = L::g_my(param->Name);
}

}  // namespace quarvel
