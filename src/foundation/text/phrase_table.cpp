/*
 * Builds a PhraseModel from the rows of a table and refuses the first row that does not fit, so a
 * model is returned only when every row was accepted.
 */
#include "foundation/text/phrase_table.h"

#include <fmt/format.h>

#include "engine/text/utf8.h"

namespace quarvel {

PhraseModel phraseModelOf(const TableFile& table) {
  // Indexed by a feature's length, so a feature of more than three characters needs a further
  // entry.
  constexpr std::string_view kCounts[] = {"no characters", "one character", "two characters", "three characters"};
  PhraseModel model;
  for (const auto& row : table) {
    const std::string& name = row.text("feature");
    const auto feature = PhraseModel::featureNamed(name);
    if (!feature) row.refuse(fmt::format("there is no feature {}", name));
    const std::string& cell = row.text("characters");
    std::u32string characters;
    // Counts characters, not bytes: one kana takes three bytes in UTF-8. Each call takes one
    // character off the front of `rest`.
    for (std::string_view rest = cell; !rest.empty();) characters.push_back(takeCharacter(rest));
    const int length = PhraseModel::kFeatures[*feature].length;
    if (std::ssize(characters) != length) {
      row.refuse(fmt::format("{} reads {}, not \"{}\"", name, kCounts[length], cell));
    }
    if (!model.add(*feature, characters, row.integer("weight"))) {
      row.refuse(fmt::format("{} of \"{}\" has a row already", name, cell));
    }
  }
  return model;
}

const PhraseModel& japanesePhrases() {
  static const PhraseModel model = phraseModelOf(TableFile::asset("phrases/ja.tsv"));
  return model;
}

}  // namespace quarvel
