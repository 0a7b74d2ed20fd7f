/*
 * Keeps the program's one glyph source and remembers the advances it reports, so each combination
 * of character, script and weight is measured once. Setting a source replaces the whole state,
 * which also drops the advances measured with the old font.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

struct FontState {
  std::unique_ptr<GlyphSource> source;
  std::unordered_map<uint32_t, float> advances;
};

}  // namespace

void Fonts::setSource(std::unique_ptr<GlyphSource> source) { lasting<FontState>() = {std::move(source), {}}; }

GlyphSource& Fonts::source() {
  if (!lasting<FontState>().source) throw FatalError("no font has been set up");
  return *lasting<FontState>().source;
}

float Fonts::advance(char32_t character, bool bold) {
  // Code points need 21 bits, so the script from bit 24 and the bold flag at bit 28 cannot collide
  // with them: a bold U+3042 in Korean gives 0x13003042.
  const uint32_t id = character | static_cast<uint32_t>(script_) << 24 | uint32_t{bold} << 28;
  const auto [entry, isNew] = lasting<FontState>().advances.try_emplace(id);
  if (isNew) {
    entry->second = source().advance({character, script_, bold});
    if (entry->second < 0) {
      // Players type and servers send what they like: this is no fault of the game.
      logInfo(fmt::format("the font has no glyph for U+{:04X}", static_cast<uint32_t>(character)));
      // The cached 1 em also keeps later calls from logging again.
      entry->second = 1;
    }
  }
  return entry->second;
}

}  // namespace quarvel
