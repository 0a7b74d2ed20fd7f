// What the layout of Japanese text costs: every Japanese cell of the text tables, laid out as a window's paragraph,
// with its phrases found afresh, with them remembered from the pass before, and without a phrase model.

#include <fmt/format.h>

#include "bench/harness.h"
#include "drive/driver.h"
#include "engine/text/layout.h"
#include "foundation/text/phrase_table.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

constexpr int kPasses = 21;
constexpr Vec2 kParagraph{460, 2000};  // Canvas units: the text of a pop-up.
constexpr float kFontSize = 26;

std::vector<std::string> japaneseTexts() {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(platform::assetsFolder() / "text")) {
    for (const auto& row : TableFile::load(entry.path())) texts.push_back(row.text("ja"));
  }
  return texts;
}

// Microseconds a text, the median of the passes. `beforeEach` runs ahead of every pass, outside the timing.
template <class Prepare>
double microsecondsPerText(const std::vector<std::string>& texts, Prepare beforeEach) {
  const TextStyle style{.fontSize = kFontSize, .balance = true};
  TextLayout layout;
  std::vector<double> passes;
  for (int pass = 0; pass < kPasses; ++pass) {
    beforeEach();
    passes.push_back(millisecondsOf([&] {
      for (const std::string& text : texts) layOutText(text, style, kParagraph, layout);
    }));
  }
  return quantile(passes, 0.5) * 1000 / static_cast<double>(texts.size());
}

Figures layOutJapanese(Driver& driver) {
  driver.run("device language ja");
  driver.scene();
  const std::vector<std::string> texts = japaneseTexts();
  const PhraseModel& model = japanesePhrases();
  Figures figures;
  figures["texts"] = static_cast<double>(texts.size());
  // Setting the model again makes the typesetter forget the phrases it found.
  figures["first_us"] = microsecondsPerText(texts, [&] { setPhraseModel(&model); });
  figures["remembered_us"] = microsecondsPerText(texts, [] {});
  figures["no_model_us"] = microsecondsPerText(texts, [] { setPhraseModel(nullptr); });
  setPhraseModel(&model);
  return figures;
}

}  // namespace

void addTextBenchmarks() { addGameBenchmark("text/japanese", layOutJapanese); }

}  // namespace quarvel
