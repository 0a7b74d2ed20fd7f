/*
 * Builds the price, name and description of each shop offer from the player's current state;
 * nothing is bought or charged here. getData picks the builder by type, and whatever its switch
 * doesn't name is looked up in the table of sword packs. Since amounts, discounts and remaining
 * uses are worked out on each call, an offer describes the moment at which it was asked for.
 */
#include "economy/shop.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "engine/log.h"
#include "engine/text/number_format.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "skills/player_skills.h"

namespace quarvel {

namespace {

using enum ShopParame::ShopParaType;

// In crystals.
constexpr int kCoinPackPrice = 10;
constexpr int kFairyLV1Price = 8;
constexpr int kFairyLV2Price = 25;
constexpr int kPricePerRecoveredSkill = 4;

struct SwordPack {
  ShopParame::ShopParaType type;
  int price;
  int swords;
};

constexpr SwordPack kSwordPacks[] = {
    {ファイアソード0120, 10, 1},
    {ファイアソード0600, 50, 5},
    {ファイアソード1200, 110, 12},
    {ファイアソード3200, 300, 35},
};

SwordPack swordPack(ShopParame::ShopParaType type) {
  const auto* pack = std::ranges::find(kSwordPacks, type, &SwordPack::type);
  if (pack != std::end(kSwordPacks)) return *pack;
  // An unknown type is logged and gets a pack of 0 swords, which getData turns into an empty
  // offer. GetCostCrystalTimes would return 999 for it.
  logError("E");
  return {type, 999, 0};
}

std::string filled(std::string_view key, std::string_view value) { return QORStr::Rep(L::g(key), "[0]", value); }

ShopParame fireSwords(const SwordPack& pack) {
  constexpr int kSword = ItemID::i46ファイアーソード;
  const int level = ItemFuncExtends::GetItemLV(kSword);
  // Added as doubles, so a very high level can't overflow an int before counterToInt converts the
  // sum.
  const int raised = counterToInt(static_cast<double>(level) + pack.swords);
  // Takes the function that gives the sword's value at a level and shows it now and after the
  // purchase: for level 3 and a pack of 12, the values at 3 and 15. The level itself isn't
  // changed.
  const auto gain = [&](auto valueAt, bool percent) {
    const auto shown = [&](int at) {
      const std::string value = L::Tani(valueAt(kSword, at));
      return percent ? L::percent(value) : value;
    };
    return fmt::format("   +{} → <color=#66DDFF>+{}</color>", shown(level), shown(raised));
  };
  const std::string text =
      fmt::format("{}\n{}\n<size=85%>{}\n{}</size>", L::g("ファイアソードを[0]個購"), L::g("勇者と兵士の攻n"),
                  gain(KakeraParameMane::GetPara2_LV, true), gain(KakeraParameMane::GetPara1_LV, false));
  // The number of swords replaces "[0]" last, in the finished text.
  return {.daiyaCost = pack.price,
          .name = fmt::format("{} x{}", L::g("ファイアソード"), pack.swords),
          .setumei = QORStr::Rep(text, "[0]", std::to_string(pack.swords))};
}

}  // namespace

int ShopParameMane::GetCostCrystalTimes(ShopParaType shopType) { return swordPack(shopType).price; }
int ShopParameMane::GetFireSordTime(ShopParaType shopType) { return swordPack(shopType).swords; }

int ShopParameMane::greatFairyPrice() {
  const int discount = counterToInt(KakeraParameMane::GetPara1(ItemID::i68小さな羽根));
  // The limits keep the price between 0 and 25: a discount of 4 gives 21, and one of 30 gives 0
  // rather than a negative price.
  return kFairyLV2Price - std::clamp(discount, 0, kFairyLV2Price);
}

ShopParame ShopParameMane::getData(ShopParaType shopType) const {
  switch (shopType) {
    case 究極コイン:
      return coinPack();
    case 妖精LV1召喚:
    case 妖精LV2召喚:
      return fairies(shopType);
    case スキル回復:
      // The price follows the number of recoveries possible right now: three cost 12 crystals, and
      // none cost 0.
      return {.daiyaCost = kPricePerRecoveredSkill * mainC->_PlayerSkillMana->GetPossibleRecoveryTimes(),
              .name = L::g("スキル回復"),
              .setumei = L::g("全スキルを回復する。")};
    case 応援:
      return {.name = L::g("応援"), .setumei = L::g("面白ければぜ")};
    default:
      // Each type without a case of its own lands here, so a new kind of offer needs a case or a
      // row in kSwordPacks.
      const SwordPack pack = swordPack(shopType);
      return pack.swords > 0 ? fireSwords(pack) : ShopParame{};
  }
}

// Worth some hundreds of the best floor's enemies, and more with the philosopher's stone.
ShopParame ShopParameMane::coinPack() const {
  constexpr double kEnemies = 280;
  constexpr double kLeastCoins = 100'000;
  // A value of 1000 gives a factor of 1.5 and so the coins of 420 enemies. The factor reaches its
  // limit of 3, or 840 enemies, at 4000.
  const double factor = std::clamp(1 + 0.0005f * KakeraParameMane::GetPara1(ItemID::i19賢者の石＿), 1.0, 3.0);
  BigDoubleQOR coins = mainC->enemyFloorMana->GetEnemyCoin(DataVIro81Wrapper::bestFloor_bfo0());
  // The fixed amount is added after the multiplication, so the factor doesn't raise it, and it
  // keeps the pack worthwhile where enemies drop little.
  coins.kakeru(factor * kEnemies).plu(kLeastCoins);
  return {coins, kCoinPackPrice, L::g("究極コイン"), filled("[0]のコインを獲得する", L::Tani(coins))};
}

ShopParame ShopParameMane::fairies(ShopParaType shopType) const {
  // Both levels of fairy show the same strength: a hero's attack of 500 gives 500 * 6 + 1000 =
  // 4000. The HP of 1 is fixed text.
  const BigDoubleQOR attack = mainC->parameMane->GetHeroLVStat().atk.getKakeru(6).plu(1000);
  const std::string strength =
      "\n" + L::labelled("HP", "1") + L::g("並びの区切り") + L::labelled(L::g("攻撃力"), L::Tani(attack));

  if (shopType == 妖精LV1召喚) {
    const std::string seconds = formatNumber(MyManager::playerSkill_新妖精LV1_TimeMax);
    return {.daiyaCost = kFairyLV1Price,
            .name = L::g("妖精召喚") + "LV1",
            .setumei = filled("100秒間、妖精を最上階で大量に召喚する", seconds) + strength};
  }

  const std::string seconds = formatNumber(MyManager::playerSkill_新妖精LV2_TimeMax);
  // Unlike the first level, this one has a limited number of uses, and the description tells how
  // many remain.
  const int usesLeft = MyManager::最大妖精Lv2Count() - SaveDatMediator::Get妖精Lv2Count();
  // The discount applies to this level alone; the first costs a fixed 8 crystals.
  return {.daiyaCost = greatFairyPrice(),
          .name = L::g("妖精召喚") + "LV2",
          .setumei = fmt::format("{}{}<size=25%>\n\n</size><size=80%>{}\n{}",
                                 filled("100秒間、妖精を最上階でさらに大量に召喚する", seconds), strength,
                                 filled("残り使用回数[0]", std::to_string(usesLeft)),
                                 L::g("新ダンジョンでリセットしますアイテムで増"))};
}

}  // namespace quarvel
