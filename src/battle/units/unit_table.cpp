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
    table.param.push_back({row.integer("ID"), row.text("Name"), row.integer("Gra"), row.real("AddTime"),
                           row.number("Hp"), row.number("Atk"), row.real("Speed"), row.number("CoinP1"),
                           row.number("CoinP2")});
  }
  return table;
}

dataMyPrame::dataMyPrame(int id, const DataMy::Param* param) : id(id) {
  if (param) solName = L::g_my(param->Name);
}

}  // namespace quarvel
