/*
 * Decides where phrases start by adding up the weights of the character groups around each gap
 * between two characters. The weights come in through add, which also keeps the total that
 * phraseStarts compares against.
 */
#include "engine/text/phrases.h"

#include <algorithm>

namespace quarvel {

std::optional<size_t> PhraseModel::featureNamed(std::string_view name) {
  const auto* found = std::ranges::find(kFeatures, name, &Feature::name);
  if (found == kFeatures.end()) return std::nullopt;
  return static_cast<size_t>(found - kFeatures.begin());
}

uint64_t PhraseModel::packed(std::u32string_view characters) {
  constexpr int kBits = 21;  // Enough for every code point.
  uint64_t key = 0;
  // Three characters fill 63 of the 64 bits, so a longer group would not fit.
  for (const char32_t c : characters) key = (key << kBits) | c;
  return key;
}

bool PhraseModel::add(size_t feature, std::u32string_view characters, int32_t weight) {
  if (feature >= kFeatures.size() || std::ssize(characters) != kFeatures[feature].length) return false;
  // A repeated group keeps its first weight and leaves the total unchanged.
  if (!weights_[feature].try_emplace(packed(characters), weight).second) return false;
  total_ += weight;
  return true;
}

void PhraseModel::phraseStarts(std::u32string_view text, std::vector<bool>& starts) const {
  const auto size = std::ssize(text);
  starts.assign(text.size(), false);
  for (ptrdiff_t gap = 1; gap < size; ++gap) {
    int64_t sum = 0;
    for (size_t f = 0; f < kFeatures.size(); ++f) {
      const ptrdiff_t first = gap + kFeatures[f].offset;
      const ptrdiff_t length = kFeatures[f].length;
      // Groups that would reach past either end of the text add nothing.
      if (first < 0 || first + length > size) continue;
      const auto& weights = weights_[f];
      if (const auto found = weights.find(packed(text.substr(first, length))); found != weights.end()) {
        sum += found->second;
      }
    }
    // Doubling the sum avoids halving an odd total: with 5, a sum of 3 passes and 2 does not.
    starts[gap] = 2 * sum > total_;
  }
}

}  // namespace quarvel
