#pragma once

#include "engine/text/phrases.h"
#include "foundation/text/table_file.h"

namespace quarvel {

// A phrase model from a table with the columns `feature` (a name of PhraseModel::kFeatures), `characters` and
// `weight`. A row that names no feature, holds fewer or more characters than its feature reads, or repeats
// another is refused with a TableError, as a damaged table is.
PhraseModel phraseModelOf(const TableFile& table);

// The model of Japanese phrases that the game ships, in assets/phrases/ja.tsv. Read on first use.
const PhraseModel& japanesePhrases();

}  // namespace quarvel
