#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// Finds where the phrases of a Japanese text begin, so that its lines end between them and never inside a word. It is a
// model of weighted features: each gap between two characters is judged by the characters around it, one, two or three
// at a time, and each sequence the model knows adds its weight. A gap whose sum is more than half of all the model's
// weights begins a phrase.
class PhraseModel {
 public:
  // Which characters a feature reads: `length` of them, the first `offset` away from the character after the gap.
  struct Feature {
    std::string_view name;
    int offset;
    int length;
  };
  // Single characters from three before the gap to three after it, pairs that end before, span or begin at it, and
  // threes likewise.
  static constexpr std::array<Feature, 13> kFeatures{{{"UW1", -3, 1},
                                                      {"UW2", -2, 1},
                                                      {"UW3", -1, 1},
                                                      {"UW4", 0, 1},
                                                      {"UW5", 1, 1},
                                                      {"UW6", 2, 1},
                                                      {"BW1", -2, 2},
                                                      {"BW2", -1, 2},
                                                      {"BW3", 0, 2},
                                                      {"TW1", -3, 3},
                                                      {"TW2", -2, 3},
                                                      {"TW3", -1, 3},
                                                      {"TW4", 0, 3}}};

  // The index in kFeatures of the feature with that name.
  static std::optional<size_t> featureNamed(std::string_view name);

  // False when `characters` is not as long as the feature reads or the feature has it already.
  bool add(size_t feature, std::u32string_view characters, int32_t weight);

  // One flag for each character of `text`: whether a phrase begins there. The first character's is false.
  void phraseStarts(std::u32string_view text, std::vector<bool>& starts) const;

 private:
  // Up to three characters of 21 bits each.
  static uint64_t packed(std::u32string_view characters);

  std::array<std::unordered_map<uint64_t, int32_t>, kFeatures.size()> weights_;
  int64_t total_ = 0;  // Of all weights.
};

}  // namespace quarvel
