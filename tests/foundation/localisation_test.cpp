#include "foundation/localisation.h"

#include <gmock/gmock.h>

#include "engine/text/fonts.h"
#include "platform/device.h"
#include "save/save_data.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using enum platform::SystemLanguage;
using Localisation = SaveTest;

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
    L::gcountryNum = -1;
    L::Init(stored);
    EXPECT_EQ(L::gcountryNum, expected);
  }
}

TEST_F(Localisation, LookupsFollowTheLanguage) {
  platform::device().language = Japanese;
  L::chengLang(kKorean);
  EXPECT_EQ(L::g("閉じる"), "닫기");
  EXPECT_EQ(L::gTMP_FirstRunApp("閉じる"), "閉じる");
  EXPECT_EQ(Fonts::script(), Script::Korean);

  L::chengLang(kSpanish);
  EXPECT_EQ(L::GetContryStr(), "sp");
  EXPECT_EQ(L::LZ(1, 2, 0, 0, 0, 30, -30, 0), 33);

  EXPECT_EQ(L::g("no such key"), "no such key");
  EXPECT_THAT(L::missingKeys(), testing::ElementsAre("no such key"));
}

}  // namespace
}  // namespace quarvel
