#include "foundation/text/phrase_table.h"

#include <fmt/format.h>

#include "engine/text/utf8.h"

namespace quarvel {

PhraseModel phraseModelOf(const TableFile& table) {
  PhraseModel model;
  for (const auto& row : table) {
    const std::string& name = row.text("feature");
    const auto feature = PhraseModel::featureNamed(name);
    if (!feature) row.refuse(fmt::format("there is no feature {}", name));
    std::string_view cell = row.text("characters");
    std::u32string characters;
    while (!cell.empty()) characters.push_back(takeCharacter(cell));
    if (!model.add(*feature, characters, row.integer("weight"))) {
      row.refuse(
          fmt::format("{} needs {} characters, and each sequence once", name, PhraseModel::kFeatures[*feature].length));
    }
  }
  return model;
}

const PhraseModel& japanesePhrases() {
  static const PhraseModel model = phraseModelOf(TableFile::asset("phrases/ja.tsv"));
  return model;
}

}  // namespace quarvel
