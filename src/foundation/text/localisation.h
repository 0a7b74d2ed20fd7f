#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "foundation/numbers/big_number.h"

namespace quarvel {

// The language index. It is stored in saves, and orders the columns of the text tables.
enum LanguageIndex : int {
  kJapanese,
  kEnglish,
  kSimplifiedChinese,
  kTraditionalChinese,
  kKorean,
  kSpanish,
  kIndonesian,
  kFrench,
  kLanguageCount
};

// A number as sprite codes, least significant first: 0 to 9 are digits, 10 to 13 the language's four big units, 14 to
// 39 the letters a to z, and 40 up the two-letter units.
class NumberCodes {
 public:
  void push(int code) { codes_.at(size_++) = code; }
  int size() const { return static_cast<int>(size_); }
  int operator[](int index) const { return codes_[index]; }
  const int* begin() const { return codes_.data(); }
  const int* end() const { return codes_.data() + size_; }

 private:
  std::array<int, 13> codes_{};
  std::size_t size_ = 0;
};

// Every shown text, looked up by key in the tables under assets/text/, and every shown big number. The tables share
// one set of keys and are read at the first lookup. A key that no table holds yields itself and is logged once.
class L {
 public:
  // The current LanguageIndex; -1 until Init, when lookups answer in English.
  static inline int gcountryNum = -1;

  // Chooses the language, once: the stored choice (the device record's), else the device's. A Japanese device always
  // gets Japanese.
  static void Init(std::optional<int> storedLanguage);
  // The index of the device's language.
  static int GetCountryNum();
  // Changes the language for later lookups, and has the items drop the texts that they keep (see below). The caller
  // stores the choice.
  static void chengLang(int n);
  static bool IsContry(int t) { return t == gcountryNum; }
  // The language's code as the servers know it.
  static std::string GetContryStr();

  // General texts, keyed by their Japanese wording. The references stay valid for the whole run.
  static const std::string& g(std::string_view key);
  static const std::string& gTMP(std::string_view key) { return g(key); }
  // Unit names, keyed by the unit table's name.
  static const std::string& g_my(std::string_view key) { return g(key); }
  // Item and skill texts, under composed keys such as "con7name".
  static const std::string& g_item(std::string_view key) { return g(key); }
  // In the device's language, for what is shown before the saves are read.
  static const std::string& gTMP_FirstRunApp(std::string_view key);
  // The keys looked up so far and not found.
  static const std::set<std::string, std::less<>>& missingKeys();

  // The typography of texts that the code puts together, from rows of the text tables.
  // "Label: value", with the language's separator (": ", " : " in Japanese and with a no-break space in French, "："
  // in Chinese).
  // Labelled values in a row are parted by the text "並びの区切り": ", ", or "，" in Chinese.
  static std::string labelled(std::string_view label, std::string_view value);
  // A number written with a decimal point, given the language's decimal sign: "1.5" is "1,5" in French.
  static std::string decimal(std::string number);
  // A number followed by the percent sign, with the language's spacing: "30 %" in French.
  static std::string percent(std::string_view number);
  // A name and a level: "Lance LV 60", "ランス 60LV".
  static std::string levelled(std::string_view name, std::string_view level);
  // A local date and time, each part but the year bare or in two digits, as the language writes them:
  // "2027/1/15 8:0:11", "15/01/2027 08:00:11".
  static std::string dateTime(int year, int month, int day, int hour, int minute, int second);
  // A duration in whole seconds as hours, minutes and seconds, the minutes and seconds bare or in two digits as the
  // language writes a time: "0:0:2" in Japanese, "0:00:02" elsewhere.
  static std::string duration(int seconds);

  // A per-language layout number. The arguments are steps: they are summed up to the current language's.
  static float LZ(float ja, float en, float cs, float ctw, float ko, float Sp, float In, float Fr);

  // Icons inside rich text: crystal, red chest, level-2 gold chest, blue and red skill crystal.
  static std::string GetIcoクリスタル() { return R"(<sprite="QOREmoji" index=4>)"; }
  static std::string GetIco赤宝箱() { return R"(<sprite="RedBox" index=0>)"; }
  static std::string GetIco金宝箱Lv2() { return R"(<sprite="QOREmoji" index=8>)"; }
  static std::string GetIcoスキル青() { return R"(<sprite="SkillUp1" index=0>)"; }
  static std::string GetIcoスキル赤() { return R"(<sprite="SkillUp2" index=0>)"; }

  // "Tani" is a unit: the two leading digit groups, each with its unit word ("1M234K", "123万4567").
  static std::string Tani(const BigDoubleQOR& bt);
  static std::string Tani(std::span<const double> bigDoubleA);
  static std::string Tani(double t);
  // The same as sprite codes, for damage numbers. Zero and less give the digit 0.
  static NumberCodes TaniA(const BigDoubleQOR& b);
  // Splits each two-letter unit into its letters, so that only the codes 0 to 39 remain.
  static NumberCodes TaniASprit(const NumberCodes& b);
};

// Drops the item texts that were kept in the old language. The foundation cannot see the items: they define it.
void dropItemTextsOfLanguage();

}  // namespace quarvel
