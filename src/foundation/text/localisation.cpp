/*
 * Answers text lookups in the current language and builds short phrases from them. `Init` loads
 * all tables and picks the language; from then on `g` finds the row by key and the column by
 * `gcountryNum`. In this code that index changes only through `setLanguage`, which keeps the font
 * script in step with it. The phrase helpers fetch their patterns through `g` as well, so
 * separators, signs and the order of parts come from the tables.
 */
#include "foundation/text/localisation.h"

#include <fmt/format.h>

#include <numeric>
#include <unordered_map>

#include "engine/log.h"
#include "engine/text/fonts.h"
#include "foundation/system/clock.h"
#include "foundation/text/table_file.h"
#include "platform/device/device.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

// `column` heads the language's column in the text tables. `serverCode` can differ from it:
// Spanish is "es" there, but "sp" for the servers.
struct Language {
  std::string_view column;
  std::string_view serverCode;
  Script script = Script::Japanese;
};
// Indexed by LanguageIndex, so the entries must keep its order. An entry without a script takes
// the default one.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"ja", "ja"},
    {"en", "en"},
    {"zh-Hans", "zh-CN", Script::SimplifiedChinese},
    {"zh-Hant", "zh-TW", Script::TraditionalChinese},
    {"ko", "ko", Script::Korean},
    {"es", "sp"},
    {"id", "id"},
    {"fr", "fr"},
}};

bool isLanguage(int index) { return index >= 0 && index < kLanguageCount; }
// Before `Init` the index is -1, which ends up as English here.
int orEnglish(int index) { return isLanguage(index) ? index : kEnglish; }

// An index out of range is stored as it is, while the script falls back to that of English.
void setLanguage(int index) {
  L::gcountryNum = index;
  Fonts::setScript(kLanguages[orEnglish(index)].script);
}

// Lets a lookup by string_view go without a copy of the key.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using Texts = std::unordered_map<std::string, std::array<std::string, kLanguageCount>, KeyHash, std::equal_to<>>;

// The files that text/ must hold, so that a missing one stops the start as a damaged one does. Any other .tsv there is
// read as well.
constexpr std::string_view kTextFiles[] = {
    "hero_skills", "hud",   "items", "lists",          "local_ads",       "online",   "options", "rankings",
    "rewards",     "shell", "shop",  "soldier_skills", "soldier_windows", "soldiers", "storage",
};

// Files are read in order of name. A key has one row in all of them: of two, one would never be shown.
Texts loadTexts() {
  const std::filesystem::path folder = platform::assetsFolder() / "text";
  // Both loops build their paths from `folder`, so a named file that the folder listing finds
  // again stays a single entry.
  std::set<std::filesystem::path> files;
  for (const std::string_view file : kTextFiles) files.insert(folder / fmt::format("{}.tsv", file));
  std::error_code noFolder;  // The named files then say that they are missing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == ".tsv") files.insert(entry.path());
  }
  Texts texts;
  for (const auto& file : files) {
    for (const auto& row : TableFile::load(file)) {
      Texts::mapped_type translations;
      // An empty cell is an empty text.
      for (int i = 0; i < kLanguageCount; ++i) translations[i] = row.text(kLanguages[i].column);
      // `try_emplace` keeps the first row and reports false for a second one with the same key.
      if (!texts.try_emplace(row.text("key"), std::move(translations)).second) {
        row.refuse(fmt::format("the key \"{}\" has a row already", row.text("key")));
      }
    }
  }
  return texts;
}

// Loaded on the first call and unchanged afterwards, which keeps references into it valid. If
// loading throws, the next call tries again.
const Texts& texts() {
  static const Texts loaded = loadTexts();
  return loaded;
}

// Nodes of a set do not move and no key is removed, so `lookUp` can hand out references to the
// stored keys.
std::set<std::string, std::less<>>& missing() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

const std::string& lookUp(std::string_view key, int language) {
  if (const auto row = texts().find(key); row != texts().end()) return row->second[orEnglish(language)];
  // The caller's view may not live long, so the reference returned is to the stored copy. A
  // repeated miss finds that copy and logs nothing.
  const auto [stored, isNew] = missing().emplace(key);
  if (isNew) logWarning(fmt::format("no text for the key \"{}\"", key));
  return *stored;
}

}  // namespace

void L::Init(std::optional<int> storedLanguage) {
  if (gcountryNum != -1) return;
  texts();  // A faulty table shall stop the start-up, not some later screen.
  const int device = GetCountryNum();
  const int stored = storedLanguage.value_or(-1);
  // With 4 stored, an English device gets Korean and a Japanese one still Japanese. A missing or
  // invalid choice gives the device's language.
  setLanguage(isLanguage(stored) && device != kJapanese ? stored : device);
}

int L::GetCountryNum() {
  using enum platform::SystemLanguage;
  switch (platform::device().language) {
    case Japanese:
      return kJapanese;
    case ChineseSimplified:
      return kSimplifiedChinese;
    case ChineseTraditional:
    // Chinese without a stated script counts as Traditional.
    case Chinese:
      return kTraditionalChinese;
    case Korean:
      return kKorean;
    case Spanish:
      return kSpanish;
    case Indonesian:
      return kIndonesian;
    case French:
      return kFrench;
    default:
      return kEnglish;
  }
}

// The index changes first, so that texts fetched from the drop onwards are in the new language.
void L::chengLang(int n) {
  setLanguage(n);
  dropItemTextsOfLanguage();
}

std::string L::GetContryStr() { return std::string(kLanguages[orEnglish(gcountryNum)].serverCode); }

const std::string& L::g(std::string_view key) { return lookUp(key, gcountryNum); }
// Before `Init` no script has been set for the language, so this sets the one that the text needs.
// Later it leaves the script alone, though the text still follows the device.
const std::string& L::gTMP_FirstRunApp(std::string_view key) {
  if (gcountryNum == -1) Fonts::setScript(kLanguages[GetCountryNum()].script);
  return lookUp(key, GetCountryNum());
}
const std::set<std::string, std::less<>>& L::missingKeys() { return missing(); }

std::string L::labelled(std::string_view label, std::string_view value) {
  return fmt::format("{}{}{}", label, g("見出しの区切り"), value);
}

std::string L::decimal(std::string number) {
  const std::string& sign = g("小数点");
  // Only the first point is replaced; a number without one, such as "12", comes back unchanged.
  if (const auto point = number.find('.'); point != number.npos && sign != ".") number.replace(point, 1, sign);
  return number;
}

std::string L::percent(std::string_view number) {
  // A copy, since `g` returns the shared table text. The same holds for the patterns below.
  std::string text = g("[0]%");
  const auto slot = text.find("[0]");
  return slot == text.npos ? text : text.replace(slot, 3, number);
}

std::string L::levelled(std::string_view name, std::string_view level) {
  std::string text = g("[0] [1]LV");
  // Slots are found by their mark, not their position, so a language may put the level before the
  // name.
  for (const auto& [slot, value] : {std::pair{"[0]", name}, {"[1]", level}}) {
    if (const auto at = text.find(slot); at != text.npos) text.replace(at, 3, value);
  }
  return text;
}

std::string L::dateTime(int year, int month, int day, int hour, int minute, int second) {
  std::string text = g("日時の書式");
  // "05" or "5": whether the language writes a leading zero.
  const bool padded = g("日時の一桁").starts_with('0');
  const auto part = [padded](int number) { return padded ? fmt::format("{:02}", number) : std::to_string(number); };
  const std::array<std::string, 6> parts{std::to_string(year), part(month),  part(day),
                                         part(hour),           part(minute), part(second)};
  for (int i = 0; i < 6; ++i) {
    const std::string slot = fmt::format("[{}]", i);
    // The slots may stand in any order, and a part whose slot the pattern lacks is left out. The
    // inserted numbers hold no brackets, so they cannot be taken for a later slot.
    if (const auto at = text.find(slot); at != text.npos) text.replace(at, slot.size(), parts[i]);
  }
  return text;
}

// Follows the same table text as `dateTime`. Padded, 3725 seconds give "1:02:05"; the hours do not
// wrap at a day, so 90000 give "25:00:00".
std::string L::duration(int seconds) {
  if (!g("日時の一桁").starts_with('0')) return QORTime::timeStringFromSec(seconds);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

float L::LZ(float ja, float en, float cs, float ctw, float ko, float Sp, float In, float Fr) {
  const std::array steps{ja, en, cs, ctw, ko, Sp, In, Fr};
  // With the steps 10, 2 and -1 first, Simplified Chinese (index 2) gets 10 + 2 - 1 = 11. The end
  // is exclusive, hence the + 1. An index out of range, as before `Init`, sums all eight steps.
  return std::accumulate(steps.begin(), isLanguage(gcountryNum) ? steps.begin() + gcountryNum + 1 : steps.end(), 0.0f);
}

}  // namespace quarvel
