/*
 * Checks how the game's language is chosen, how texts are looked up in it and how joined texts are
 * punctuated. The language is global state in L, set by Init from the device and the stored choice
 * or by chengLang directly, and later calls read it from there. Each test therefore sets the
 * device or the language before it looks at any text.
 */
#include "foundation/text/localisation.h"

#include <gmock/gmock.h>

#include "engine/text/fonts.h"
#include "platform/device/device.h"
#include "save/records/save_data.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using enum platform::SystemLanguage;
using Localisation = SaveTest;

// A stored number from outside the list, 8 or -1, counts as no choice and the device decides:
// French gives 7, Chinese 3, an unknown language 1. A Japanese device gives 0 even when 5 is
// stored.
TEST_F(Localisation, TheStoredChoiceHoldsExceptOnAJapaneseDevice) {
  const struct {
    platform::SystemLanguage device;
    std::optional<int> stored;
    int expected;
  } cases[] = {
      {Japanese, 5, 0}, {French, 5, 5},   {French, {}, 7},  {French, 8, 7},
      {French, -1, 7},  {Chinese, {}, 3}, {Unknown, {}, 1},
  };
  for (const auto& [device, stored, expected] : cases) {
    platform::device().language = device;
    // The number outlives a round; without this, a round in which Init set nothing could pass on
    // the value left by the one before.
    L::gcountryNum = -1;
    L::Init(stored);
    EXPECT_EQ(L::gcountryNum, expected);
  }
}

TEST_F(Localisation, LookupsFollowTheLanguage) {
  platform::device().language = Japanese;
  L::chengLang(kKorean);
  EXPECT_EQ(L::g("閉じる"), "닫기");
  // This lookup follows the device, still Japanese, and not the Korean just chosen.
  EXPECT_EQ(L::gTMP_FirstRunApp("閉じる"), "閉じる");
  EXPECT_EQ(Fonts::script(), Script::Korean);

  L::chengLang(kSpanish);
  EXPECT_EQ(L::GetContryStr(), "sp");
  EXPECT_EQ(L::LZ(1, 2, 0, 0, 0, 30, -30, 0), 33);

  EXPECT_EQ(L::g("no such key"), "no such key");
  // An unknown key is shown as it is and remembered; the lookups above must have left no entry.
  EXPECT_THAT(L::missingKeys(), testing::ElementsAre("no such key"));
}

TEST_F(Localisation, JoinedTextsTakeEachLanguagesTypography) {
  const struct {
    int language;
    std::string_view labelled, decimal, percent, levelled, date, duration;
  } cases[] = {
      {kJapanese, "速度 : 1", "1.5", "30%", "剣 60LV", "2027/1/15 8:0:11", "26:3:9"},
      {kEnglish, "Speed: 1", "1.5", "30%", "Sword LV\u00a060", "2027-01-15 08:00:11", "26:03:09"},
      {kSimplifiedChinese, "速度：1", "1.5", "30%", "剣 LV\u00a060", "2027/01/15 08:00:11", "26:03:09"},
      {kKorean, "Speed: 1", "1.5", "30%", "Sword LV\u00a060", "2027. 01. 15. 08:00:11", "26:03:09"},
      {kSpanish, "Speed: 1", "1,5", "30\u00a0%", "Sword LV\u00a060", "15/01/2027 08:00:11", "26:03:09"},
      {kIndonesian, "Speed: 1", "1,5", "30%", "Sword LV\u00a060", "15/01/2027 08.00.11", "26:03:09"},
      {kFrench, "Speed\u00a0: 1", "1,5", "30\u00a0%", "Sword LV\u00a060", "15/01/2027 08:00:11", "26:03:09"},
  };
  for (const auto& [language, labelled, decimal, percent, levelled, date, duration] : cases) {
    L::chengLang(language);
    // The name passed in comes out unchanged, so the Korean row still reads Speed; the language
    // decides only the marks, spaces and order around it.
    const bool cjk = language == kJapanese || language == kSimplifiedChinese;
    EXPECT_EQ(L::labelled(cjk ? "速度" : "Speed", "1"), labelled) << language;
    EXPECT_EQ(L::decimal("1.5"), decimal) << language;
    EXPECT_EQ(L::decimal("15"), "15") << language;
    EXPECT_EQ(L::percent("30"), percent) << language;
    EXPECT_EQ(L::levelled(cjk ? "剣" : "Sword", "60"), levelled) << language;
    EXPECT_EQ(L::dateTime(2027, 1, 15, 8, 0, 11), date) << language;
    // Hours run on past a day: 93789 seconds are 26:03:09, with no day part.
    EXPECT_EQ(L::duration(26 * 3600 + 3 * 60 + 9), duration) << language;
  }
}

}  // namespace
}  // namespace quarvel
