/*
 * Turns battle events into pooled numbers, coins and chests on one layer, and into a few fixed
 * flashes that are moved and restarted. firstInit2 has to run before a number, coin or chest is
 * shown, because it makes that layer and the two fonts. A coin reward takes two paths: flying
 * coins, then a number over the enemy. Where two flashes serve one event, a little stored state
 * picks between them, so a second event need not cut the first short.
 */
#include "battle/effects/effects.h"

#include "battle/camera/game_camera.h"
#include "battle/effects/flip_book.h"
#include "battle/effects/flying_rewards.h"
#include "battle/floors/geometry.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/numbers/big_number.h"
#include "foundation/numbers/maths.h"
#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

// Beyond the first few numbers on screen, only coins and damage away from the crowd are shown.
constexpr int kFewNumbers = 5;
constexpr int kMostNumbers = 10;
constexpr float kCrowdRadius = 62;
constexpr int kTwoLetterUnitDigits = 90;
constexpr Color damageTextColorSyu0{1, 0.3f, 0.35f, 1};

constexpr int kManyCoins = 15;
constexpr int kMostCoins = 25;
constexpr int kMostShowerCoins = 35;
constexpr int kShowerCoins = 20;
constexpr int kChestMonsterCoins = 6;

Vec2 raised(Vec2 point, float dy) { return {point.x, point.y + dy}; }

}  // namespace

void Effect::firstInit2() {
  effectObjLayer = &object().addChild("EffectObjs");
  num1 = NumberFont::damage(damageFont);
  num2 = NumberFont::coins(coinFont);
}

void Effect::OnDamegeText(const BigDoubleQOR& damege, Vec2 at, TextKind syu) {
  int most = kMostNumbers;
  if (syu != TextKind::Coins) {
    Vec2& crowd = textVtS[static_cast<int>(syu)];
    // The average moves halfway to the new point before the distance is measured, so the test
    // really covers twice the radius. With the crowd at x 0 and a hit at 100, the average becomes
    // 50, and 50 < 62 applies the lower limit. Coins have no slot in textVtS and must skip this.
    crowd = (crowd + at) * 0.5f;
    if (QORMath::getLen2(crowd, at) < kCrowdRadius * kCrowdRadius) most = kFewNumbers;
  }
  DamegeText* text = DamegeText::GetObj(Num1P, *effectObjLayer, most);
  if (!text) return;

  NumberCodes codes = L::TaniA(damege);
  if (damege.sumKETA >= kTwoLetterUnitDigits) codes = L::TaniASprit(codes);
  if (syu == TextKind::Coins) {
    text->SetCount(codes, num2, Color::white(), at, 0.9f, 0.55f);
  } else {
    text->SetCount(codes, num1, syu == TextKind::ToUnit ? damageTextColorSyu0 : Color::white(), at, 1, 1);
  }
}

void Effect::OnGetCoin(Vec2 at, float enemyHeight, const BigDoubleQOR& coin, bool takarabako) {
  int count = coin >= 10 ? Random::range(2, 4) : coin >= 3 ? 2 : 1;
  if (takarabako) count += kChestMonsterCoins;
  // Comes after the chest bonus so that it cuts that too: 2 + 6 coins become 3 on a busy screen.
  // The number below still shows the full amount.
  if (GetCoin::GetPoolCount() >= kManyCoins) count = std::min(count, 3);
  for (int i = 0; i < count; ++i) {
    if (GetCoin* flying = GetCoin::GetObj(GetCoinP, *effectObjLayer, kMostCoins)) flying->onFunc(at);
  }
  OnDamegeText(coin, raised(at, 0.25f * enemyHeight + 15), TextKind::Coins);
}

void Effect::OnKyuukyokuGetCoin() {
  const Vec2 corner = gameCamera->lt;
  for (int i = 0; i < kShowerCoins; ++i) {
    // The corner's x is negative in a centred view: at -200 the coins start between -200 and 500,
    // reaching past the right edge.
    const float x = Random::range(corner.x, -2.5f * corner.x);
    const float y = gameCamera->object().position().y - 0.35f * corner.y + static_cast<float>(Random::range(-100, 0));
    if (GetCoin* flying = GetCoin::GetObj(GetCoinP, *effectObjLayer, kMostShowerCoins))
      flying->onFuncTimeTobasi({x, y});
  }
}

void Effect::OnGetItem(Vec2 at, int getItemTimes) {
  for (int i = 0; i < getItemTimes; ++i) throwChest(at, i, chestSprite);
}

void Effect::OnGetGoldItem(Vec2 at, int deleyTimes) { throwChest(at, deleyTimes, goldChestSprite); }

void Effect::throwChest(Vec2 at, int index, const Sprite* sprite) {
  GetItem* chest = GetItem::GetObj(GetItemP, *effectObjLayer);
  chest->onFuncItem(at, index);
  // Red and gold chests share one pool, so a reused chest may still carry the other sprite.
  chest->sr->setSprite(sprite);
}

// A new floor replaces `second`; seen again, it is copied to `first`, and from then on it gets
// true. From {0, 0}, floor 3 gives false, false, true. Rounding down, not towards zero, keeps a y
// just below 0 out of floor 0.
bool Effect::FloorPair::takesFirst(float y) {
  const auto floor = static_cast<int>(std::floor(y / kFloorHeight));
  if (floor == first) return true;
  (floor == second ? first : second) = floor;
  return false;
}

void Effect::OnSyoukan(Vec2 at) { (summonFloors_.takesFirst(at.y) ? syoukanC : syoukan2C)->set(raised(at, 16)); }

void Effect::OnSyoukan_YusyanoTe(Vec2 at) { syoukanYusyanoTeC->set(raised(at, 16)); }

void Effect::OnMiniSyoukan(Vec2 at) { syoukanMiniC->set(raised(at, 16)); }

void Effect::OnWapu(Vec2 at) { (warpFloors_.takesFirst(at.y) ? wapuC : wapu2C)->set(raised(at, -4)); }

void Effect::OnEneWapu(Vec2 from, Vec2 to) {
  eneWapusyoukanMiniC->set(raised(from, 24));
  (eneWapuChange ? eneWapuC : eneWapu2C)->set(raised(to, -35));
  // Alternating lets two arrivals in quick succession play side by side, since set() would restart
  // a flash still running.
  eneWapuChange = !eneWapuChange;
}

void Effect::OnAllAttack(Vec2 at, int muki, int eneTimes) {
  // The sweep grows with the enemies hit but levels off at 3.8. For three enemies and muki -1, the
  // scale is -1.5, which mirrors the sprite, and the centre lies 17.5 to the left.
  const float reach = eneTimes > 4 ? 3.8f : eneTimes == 4 ? 3.5f : static_cast<float>(eneTimes);
  const auto direction = static_cast<float>(muki);
  allAttackC->object().setScaleX(0.5f * reach * direction);
  allAttackC->set(at + Vec2((1.5f * reach + 13) * direction, 38));
}

}  // namespace quarvel
