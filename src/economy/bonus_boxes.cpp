/*
 * Keeps two clocks that run in opposite directions. The blue chest's clock counts up to timeMax,
 * then releases the chest and draws the next wait, while the red chest's bonus sets a static clock
 * that runs down to zero.
 */
#include "economy/bonus_boxes.h"

#include "battle/effects/cloud_chest.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "foundation/actions.h"
#include "foundation/ids.h"
#include "save/counters.h"

namespace quarvel {

namespace {

constexpr float kMinute = 60;

// A new player is left in peace for longer.
float firstWait() {
  return (DataVIro81Wrapper::kidouTimes_pto6() < 2 ? Random::range(5.2f, 5.6f) : Random::range(2.9f, 3.3f)) * kMinute;
}

// The waits grow slowly, in waves of seven; the early ones are cut short.
float laterWait(int chests) {
  constexpr std::array kEarlyShares = {1.0f, 0.83f, 0.91f, 0.83f, 0.9f, 0.96f, 0.9f, 1.0f, 1.0f, 0.83f};
  // After seven chests the wave is back at 0 (7 % 7), but the steady growth has reached 7 * 0.05 =
  // 0.35 minutes.
  const float wait = Random::range(3.4f, 3.7f) * kMinute + static_cast<float>(chests % 7) * 0.3f * kMinute +
                     static_cast<float>(chests) * 0.05f * kMinute;
  return chests < std::ssize(kEarlyShares) ? wait * kEarlyShares[chests] : wait;
}

}  // namespace

void BlueBoxTimeMana::SetSettingTime(float power) {
  const float wait = localDougaTimes == 0 ? firstWait() : laterWait(localDougaTimes);
  timeMax = (wait + Random::range(15.0f, 30.0f)) * power;
}

void BlueBoxTimeMana::UPD(float deltaTime) {
  if (_KumoTakarabako->isOn) return;
  time += deltaTime;
  if (time <= timeMax) return;

  time = 0;
  ++localDougaTimes;
  // The count must be raised first: at 0 the draw would use firstWait again.
  SetSettingTime(1);
  _KumoTakarabako->StartBlueBox();
}

void BlueBoxTimeMana::MainGameTap(Vec2 point) {
  if (_KumoTakarabako->isOn) _KumoTakarabako->Tap(point);
}

void BoxRedExtraBonusMana::ActBoxRedGet() {
  constexpr float kStartMargin = 0.099f;
  constexpr int kItems[] = {ItemID::i62神秘の金の鍵, ItemID::i63神秘の赤の鍵, ItemID::i64神秘の保管庫};
  if (std::ranges::all_of(kItems, [](int id) { return ItemFuncExtends::GetItemLV(id) == 0; })) return;

  maxTime = static_cast<float>(KakeraParameMane::GetPara1(ItemID::i64神秘の保管庫)) + 1;
  // If maxTime is 3, time starts at 3.099, and GetLeftTime still reports 3 until the margin has
  // run out.
  time = maxTime + kStartMargin;
  NullSafe(boxRedGetAction);
}

}  // namespace quarvel
