/*
 * Keeps the range of open floors and applies floor-wide changes to the enemies in it. UPD drives
 * the running game: it pays delayed coins, starts the sweep and grows the next floor until the
 * shown count catches up with the open count. Game start and reset both set these counts from the
 * saved best floor. Seals raise the lower end of the range and remove the enemies below it, while
 * items and the gold rain set factors kept here.
 */
#include "battle/enemies/enemy_manager.h"

#include "app/audio/sound_effects.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "engine/frame_time.h"
#include "foundation/ids.h"
#include "foundation/scene/frame_callbacks.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/hud/hud.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr float kCoinTickSeconds = 0.1f;
constexpr float kSweepSeconds = 0.2f;
constexpr int kFloorsBuiltAtStart = 20;
constexpr int kUnsealableFloors = 5;
constexpr float kGrowthSpeed = 9.25f;

// The end floor is excluded and empty slots are skipped. Each slot is looked up only when its turn
// comes, so a visitor may discard the enemy it is given.
template <class Visit>
void forEachEnemy(int firstFloor, int endFloor, Visit visit) {
  for (int i = firstFloor; i < endFloor; ++i) {
    FloorInfo& floor = FloorMana::FloorInfos[i];
    for (int slot = 0; slot < floor.enemyTimes; ++slot) {
      if (Enemy* enemy = floor.occupant(slot)) visit(*enemy, floor);
    }
  }
}

template <class Visit>
void forEachActiveEnemy(Visit visit) {
  forEachEnemy(EnemyFloorManager::ActiveFloorNumMin.GetValue(), EnemyFloorManager::ActiveFloorNumMax.GetValue(), visit);
}

// Counts the chests on floors up to and including the best floor looted: with 1 on floor 99, 2 on
// 199 and 1 on 299, a best of 199 gives 3.
int chestsTakenInThisRun() {
  int chests = 0;
  for (const auto& [floor, count] : *SaveDataOnCloud::GetInst_ValChangeOF().EnemyDropItem) {
    if (floor <= Counters::getItemBestFloor_bfo1()) chests += count;
  }
  return chests;
}

// The total must be written before the run is cleared, or the run's count would be lost.
void addRunToTotal(Counters::Gei<double> run, Counters::Gei<double> total) {
  total(total() + run());
  run(0);
}

}  // namespace

Task<> EnemyFloorManager::firstInit() { return FloorMana::firstInit(dataFloor); }

void EnemyFloorManager::firstInit2() {
  enemyObjLayer = &object().addChild("EnemyUnitObjs");
  floorMana->FirstInit2FromEneFloorMana();
}

void EnemyFloorManager::start() {
  if (SaveDataOnCloud::GetInst_ValChangeOF().EnemyDropItem->size() <= 1) ReInitEnemyDropItemInfo(true);
  mainC->pouse = false;
}

// Shown and open counts start equal, and the sound marker matches them, so floors reached earlier
// neither grow in again nor play the opening sound.
void EnemyFloorManager::openFloorsUpToBest() {
  // The count comes from a save, and indexes the floor records.
  const int best = std::clamp(Counters::bestFloor_bfo0(), 1, ZissouFloorIndex + 2);
  ActiveFloorNum_階生成音ならした階 = best;
  ActiveFloorNum_完全に表示された階.SetValue(best);
  ActiveFloorNumMax.SetValue(best);
  Unit到達FloorNum.SetValue(best);
}

// The floors must be opened before the seal, which may be counted down from the open maximum. The
// walls can be removed only after SetFloorFast, since floorA is null until a floor is built.
void EnemyFloorManager::gameStart() {
  openFloorsUpToBest();
  reapplySeal();
  floorMana->SetFloorFast(kFloorsBuiltAtStart);
  // The ground floor stands on the earth, and soldiers walk in from the right.
  for (const char* part : {"rightKabe", "bottomKabe"}) floorA[0]->find(part)->destroy();
  for (int i = 0; i < ActiveFloorNumMax.GetValue() - 1; ++i) FloorMana::FloorInfos[i].既に到達済み();
}

void EnemyFloorManager::gameReset() {
  // Each letter marks a step reached, so a reset that stops midway leaves its last position at the
  // end of the string.
  std::string& trace = MainParameMana::errorCheckStr214;
  trace += "a";
  // This comes before openFloorsUpToBest, which may lower the maximum and so hide enemies on
  // higher floors from the loop.
  forEachEnemy(0, ActiveFloorNumMax.GetValue(), [](Enemy& enemy, FloorInfo&) { enemy.discard(); });
  trace += "b";
  delayCoin.fill({});

  trace += "c";
  openFloorsUpToBest();
  ActiveFloorNumMin.SetValue(0);
  mainC->mainGameUIC->setHuinTimes(0);
  for (GameObject* floor : std::span(floorA).subspan(1)) {
    if (floor) floor->setScaleY(0);
  }
  for (FloorInfo& floor : FloorMana::FloorInfos) floor.GameReset();

  trace += "d";
  // Must be read before the looted floor is set to 0 and the drop table is rolled anew, as both
  // feed the sum. With 40 counted before and 3 taken now, the new total is 43.
  const int chestsTaken = chestsTakenInThisRun();
  trace += "e";
  Counters::getItemBestFloor_bfo1(0);
  addRunToTotal(Counters::敵死亡_gei16, Counters::累計敵死亡_gei17);
  addRunToTotal(Counters::敵作成_gei18, Counters::累計敵作成_gei19);
  ReInitEnemyDropItemInfo(false);

  trace += "f";
  SaveDatMediator::GameReset_ReInitEnemyDropOtherItem();
  SaveDatMediator::GameReset_妖精Lv2Count();
  startTime = 0;
  trace += "g";
  // A save that never kept this count starts it from what the player owns.
  const int before = Counters::敵から獲得したアイテムの合計数_gei14();
  const int total = before == -1 ? KakeraParameMane::getItemLv_nkoriItemSum_Hyouziyou() : before + chestsTaken;
  trace += "h";
  Counters::敵から獲得したアイテムの合計数_gei14(total);
  trace += "i";
}

void EnemyFloorManager::UPD() {
  if (LifeApp::isQuit || !mainC->gameStartOn || mainC->pouse) return;
  const float dt = Time::deltaTime();
  startTime += dt;
  delayCoinUpdateTime += dt;
  if (delayCoinUpdateTime > kCoinTickSeconds) payDelayedCoins(std::exchange(delayCoinUpdateTime, 0));
  seisanTime += dt;
  if (seisanTime > kSweepSeconds) sweep();
  growNextFloor(dt);
}

void EnemyFloorManager::growNextFloor(float dt) {
  // A count of shown floors is also the index of the floor now growing, so floors grow one at a
  // time, from the bottom up.
  const int shown = ActiveFloorNum_完全に表示された階.GetValue();
  const int open = ActiveFloorNumMax.GetValue();
  if (shown == open) return;
  if (std::exchange(ActiveFloorNum_階生成音ならした階, open) != open) AudioSound::Sound_Game_TouZouka();

  // The tower hurries when the units get ahead of it.
  float step = dt * kGrowthSpeed;
  const auto hurry = [&](float factor, int firstStage) {
    step *= factor;
    growth_.skipTo(firstStage);
  };
  // Only the first matching case applies. With 5 floors shown and 12 open the gap is 7, so the
  // step grows by 1.3 and the growth skips to stage 3.
  if (ActiveFloorNum_高速表示生成 >= shown) {
    hurry(1.55f, 5);
  } else if (open - shown >= 6) {
    hurry(1.3f, 3);
  } else if (open - shown >= 3) {
    hurry(1.25f, 2);
  }

  if (!floorA[shown]) return;
  const FloorGrowth::Pose pose = growth_.advance(step);
  floorA[shown]->setScaleY(pose.scale);
  if (pose.finished) ActiveFloorNum_完全に表示された階.SetValue(shown + 1);
}

// Letting an enemy rest is only a request: one that is growing in, bouncing or dying stays awake.
void EnemyFloorManager::ManaCollider3() {
  forEachActiveEnemy([](Enemy& enemy, const FloorInfo& floor) {
    if (floor.myTiems != 0) {
      enemy.setEnebleTrue();
    } else {
      enemy.setEnebleFlase();
    }
  });
}

float EnemyFloorManager::GetFloorY_EnemyOrMySetFloor(int floorIndex) {
  floorMana->SetFloor(floorIndex);
  return GetFloorY(floorIndex);
}

int EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層() {
  return std::min(Counters::bestFloor_bfo0(), ActiveFloorNum_完全に表示された階.GetValue());
}

void EnemyFloorManager::Unitが階層踏んだ時に実行(int floorIndex) {
  if (Unit到達FloorNum.GetValue() <= floorIndex) Unit到達FloorNum.SetValue(floorIndex + 1);
}

// With a best floor of 40 the limit is 35. If 10 floors are sealed and 50 are asked for, the seal
// moves to 35 and floors 10 to 34 are emptied. The unclamped request is remembered, so reapplySeal
// can ask again once the limit has risen.
void EnemyFloorManager::activeFloorMinOn(int min) {
  setactiveFloorMin = min;
  const int highest = std::clamp(Counters::bestFloor_bfo0() - kUnsealableFloors, 0, ZissouFloorIndex);
  const int sealed = std::min(ActiveFloorNumMin.GetValue(), highest);
  const int wanted = std::min(min, highest);
  ActiveFloorNumMin.SetValue(std::max(sealed, wanted));
  if (wanted < sealed) return;

  mainC->mainGameUIC->setHuinTimes(wanted);
  forEachEnemy(sealed, wanted, [](Enemy& enemy, FloorInfo& floor) {
    if (enemy.IsSpriteRendererEnabled()) {
      enemy.封印のため削除アニメーション開始();
    } else {
      enemy.discard();
    }
    // Done here for both cases, because DeleteUnit reports only killed enemies. The index can
    // still be read after discard, which keeps the object for reuse.
    floor.ActDeleteEnemy(enemy.enemyOrderIndex);
  });
}

// The automatic seal takes precedence: with 30 floors open and 12 to keep, it asks for 18. A
// negative result seals nothing.
void EnemyFloorManager::reapplySeal() {
  if (setAutoActiveFloorMin > 0) {
    activeFloorMinOn(ActiveFloorNumMax.GetValue() - setAutoActiveFloorMin);
  } else if (ActiveFloorNumMin.GetValue() != setactiveFloorMin) {
    activeFloorMinOn(setactiveFloorMin);
  }
}

void EnemyFloorManager::Set勇者スキル自動モンスター封印(int sa) {
  setAutoActiveFloorMin = sa;
  reapplySeal();
}

// Tints only the enemies present now; beginLife clears the tint of those that come later.
void EnemyFloorManager::skillOugonkaOnFunc(double factor) {
  skillOugonkaBairitu = factor;
  skillOugonka = true;
  forEachActiveEnemy([](Enemy& enemy, FloorInfo&) { enemy.skillOugonkaOn(); });
}

void EnemyFloorManager::skillOugonkaOffFunc() {
  skillOugonka = false;
  forEachActiveEnemy([](Enemy& enemy, FloorInfo&) { enemy.skillOugonkaOff(); });
}

// Item values are percentages: 25 becomes a factor of 1.25 for a bonus and 0.75 for a reduction.
void EnemyFloorManager::updateItem() {
  const auto share = [](int item) { return 0.01 * KakeraParameMane::GetPara1(item); };
  item5Coin = 1 + share(ItemID::i05ゴールデングローブ);
  item18TakarabakoMonsterRitu = 1 + share(ItemID::i18カドゥケウス);
  item19TakarabakoMonsterCoin = 1 + share(ItemID::i19賢者の石＿);
  item20KaihukuDeley = static_cast<float>(1 - share(ItemID::i20ヒュドラの毒矢));
  item27EnemyHpDown = 1 - share(ItemID::i27ミスリルソード);
  item28EnemyATKDown = 1 - share(ItemID::i28ミスリルアーマー);
  item62_GetBoxRedExtraCoin = 1 + share(ItemID::i62神秘の金の鍵);
  item65_先人の書 = 1 - share(ItemID::i65先人の書＿);
  updateItem50_whenCrystalCh();
  rankingBunusCoin = GetRankingBonusCoin();
}

void EnemyFloorManager::updateItem50_whenCrystalCh() {
  item50TuboCoin = 1 + 0.01 * KakeraParameMane::getPara48_49_50_tubo(ItemID::i50黄金の壺);
}

double EnemyFloorManager::GetRankingBonusCoin() {
  double percent = 0;
  // A negative standing counts as 0 and takes nothing from the others: 250 and -100 give 2.5
  // percent, a factor of 1.025.
  for (const int slot : Counters::Sin::RankingVal) percent += std::max(0.0, Counters::GetSin50(slot) / 100);
  return 1 + 0.01 * percent;
}

}  // namespace quarvel
