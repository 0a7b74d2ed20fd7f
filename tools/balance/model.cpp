/*
 * Plays the game in coarse steps instead of frames. Each step shops when it is due, then lets a
 * Forecast decide whether the front floor falls or a stretch of time goes by in front of it, and
 * pass() books the time and the coins. The army, the floor and the unopened chests live in the
 * model, while items, crystals and several counters go straight to the game's save. The real game
 * can therefore take over only after save() has written the rest.
 */
#include "balance/model.h"

#include "battle/effects/magic_lamp.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/chest_draw.h"
#include "economy/items/inventory.h"
#include "economy/login_bonus.h"
#include "economy/quests/quest_manager.h"
#include "economy/upgrades/upgrades.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "skills/player_skills.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr double kDay = 86'400;
constexpr double kResetSeconds = 5;
// A wall is reckoned in steps of this share of the time already spent at it.
constexpr double kStepShare = 0.1;
// Soldiers keep up with a front that takes longer than this for a floor.
constexpr double kSoldierPace = 4;
constexpr double kPaceMemory = 0.8;

SaveV2Data_OnCloud& record() { return SaveDataOnCloud::GetInst_ValChangeON(); }

// Maps a floor's index, counted from 0, to its number of chests. The roll depends on the count of
// resets, so reset() raises that count first.
std::map<int, int> rollDrops() {
  return EnemyFloorManager::GetEnemyDropItem(KakeraParameMane::GetPara1(ItemID::i23王の王冠＿),
                                             Counters::resetTimes_pto7());
}

}  // namespace

Model::Model(MainGame& game) : game_(game), almanac_(game), drops_(rollDrops()) {}

// The time is tested only between steps, so the last step may run past the limit.
bool Model::playToFloor(int floor, double limit) {
  while (floor_ < floor && strategy_.now() < limit) step();
  return floor_ >= floor;
}

bool Model::playToReset(double limit) {
  const std::size_t runs = journal().runs.size();
  while (journal().runs.size() == runs && strategy_.now() < limit) step();
  return journal().runs.size() > runs;
}

// One floor, or a while in front of one.
void Model::step() {
  if (strategy_.now() >= nextShopping_) {
    nextShopping_ = strategy_.now() + Strategy::kShoppingSeconds;
    // While the front moves fast the chests wait, which spares reading the items anew at each
    // shopping.
    if (pace_ > kSoldierPace || strategy_.wantsSkills()) openChests();
    strategy_.shop(army_, [](const Purchase&) {});
    // Ends the step, because reset() books its own time and leaves another army and floor behind.
    if (strategy_.wantsReset(army_)) return reset();
    if (strategy_.now() >= fairies_.runsUntil && strategy_.wantsFairies(army_)) summonFairies();
  }
  double goldRain = 1;
  if (isRunning(goldRain_, kEntryGoldRain)) {
    goldRain += 0.01 * almanac_.skill(kEntryGoldRain, army_.entries[kEntryGoldRain]).first * almanac_.items().goldRain;
  }
  // The pace changes only when a floor falls, so a long stall counts too: after 20 seconds, 20 / 4
  // = 5 exceeds kSoldierPace and the soldiers join.
  const Forecast forecast(almanac_, army_, floor_,
                          {.soldiers = std::max(pace_, strategy_.stalledSeconds() / 4) > kSoldierPace,
                           .ultimateSummon = isRunning(ultimateSummon_, kEntryUltimateSummon),
                           .greatFairies = strategy_.now() < fairies_.runsUntil});
  const Forecast::Outlook attack = forecast.outlook(floor_);

  // Steps grow with the wall, so long waits take few of them: 600 seconds at a floor allow a step
  // of 60.
  double seconds = std::max(Strategy::kShoppingSeconds, kStepShare * strategy_.stalledSeconds());
  for (const Timer* timer : {&goldRain_, &ultimateSummon_, &fairies_}) {
    // Ends the step with the effect, so that it is not credited for longer than it lasts. The
    // clamp needs an upper bound of at least 1, so kShoppingSeconds must not be less.
    if (timer->runsUntil > strategy_.now()) seconds = std::clamp(timer->runsUntil - strategy_.now(), 1.0, seconds);
  }
  // wear_ is the share of the fight already done: at 0.25, a fight of 200 seconds has 150 left.
  if (const double left = (1 - wear_) * attack.bossSeconds; left <= seconds && floor_ < kTopFloor) {
    const double total = left + forecast.walkingSeconds();
    // A moving average: a pace of 2 and a floor that took 17 seconds give 0.8 * 2 + 0.2 * 17 = 5.
    pace_ = kPaceMemory * pace_ + (1 - kPaceMemory) * (strategy_.stalledSeconds() + total);
    wear_ = 0;
    // Passes the index of the fallen floor and then moves on: from floor 12, index 11 is passed
    // and floor_ becomes 13.
    takeDrops(floor_++ - 1);
    // However quickly the floor falls, it pays at least one death of each of its enemies.
    return pass(total, std::max(attack.income * total, forecast.bounty()) * goldRain);
  }
  const int farmed = strategy_.farmingFloor(forecast);
  const double trying = farmed == floor_ ? 1 : Strategy::kTryingShare;
  // Farming elsewhere lets the front recover, so the progress there is lost. The cap matters on
  // kTopFloor, which is never passed.
  wear_ = farmed == floor_ ? std::min(wear_ + seconds / attack.bossSeconds, 1.0) : 0;
  pass(seconds, (trying * attack.income + (1 - trying) * forecast.outlook(farmed).income) * seconds * goldRain);
}

// Also starts the skill if it is bought, recovered and wanted. Started at 100 with a run of 30 and
// a recovery of 90, it runs until 130 and is ready again at 220.
bool Model::isRunning(Timer& timer, HeroEntry entry) {
  if (army_.entries[entry] > 0 && strategy_.now() >= timer.readyAt && strategy_.wantsSkills()) {
    const auto [run, recovery] = PlayerSkillMana::secondsOf(entry - kEntryDoping);
    timer = {strategy_.now() + run, strategy_.now() + run + recovery};
  }
  return strategy_.now() < timer.runsUntil;
}

// Pays without looking at the crystals, so wantsFairies() has to be asked first.
void Model::summonFairies() {
  SaveDatMediator::AddOrUseCry(-ShopParameMane::greatFairyPrice());
  SaveDatMediator::Set妖精Lv2Count(SaveDatMediator::Get妖精Lv2Count() + 1);
  fairies_.runsUntil = strategy_.now() + MyManager::playerSkill_新妖精LV2_TimeMax;
}

void Model::pass(double seconds, Amount earned) {
  army_.coins += earned;
  strategy_.observe(seconds, floor_, earned);
  if (!questGoals_.empty() && strategy_.now() >= questEnd_) finishQuest();
  // days_ is both the number of the bonus and the day it falls due: 2 is paid from 172,800 seconds
  // on. One call pays one bonus at most.
  if (strategy_.now() >= days_ * kDay) SaveDatMediator::AddOrUseCry(LoginBonusMana::getRoguinBounasNum(days_++));
}

void Model::takeDrops(int floorIndex) {
  if (const auto drop = drops_.find(floorIndex); drop != drops_.end() && drop->second > 0) {
    chests_.insert(chests_.end(), drop->second, floorIndex);
    EnemyFloorManager::setBestDropGetFloor(floorIndex);
  }
  // Such a floor gives its item only if it lies above the highest one noted so far, so climbing
  // the same floors again brings nothing.
  if (EnemyFloorManager::getEnemyDropGoldItem(floorIndex) && Counters::getGoldItemBestSumFloor_bfo8() < floorIndex) {
    Counters::getGoldItemBestSumFloor_bfo8(floorIndex);
    Counters::notUserGetGoldItemBestFloor_bfo9(floorIndex);
    const std::vector<GoldChestOffer> offers = GoldChest::drawOffers(floorIndex, 1);
    SaveDatMediator::AddItemLv(offers[Strategy::pickOffer(offers)].row->itemID);
  }
}

void Model::openChests() {
  if (chests_.empty()) return;
  for (const int floorIndex : std::exchange(chests_, {})) {
    SaveDatMediator::AddItemLv(ItemGetMana::LVUPITEM_GetItemFromFloorLevel(floorIndex)->itemID);
  }
  while (const auto pack = Strategy::swordPack()) {
    SaveDatMediator::AddOrUseCry(-ShopParameMane::GetCostCrystalTimes(*pack));
    for (int i = ShopParameMane::GetFireSordTime(*pack); i > 0; --i) {
      SaveDatMediator::AddItemLv(ItemID::i46ファイアーソード);
    }
    SaveDatMediator::SetFireSordCheckVal(ItemFuncExtends::GetItemLV(ItemID::i46ファイアーソード));
  }
  // The almanac keeps its own sums of the items and would go on using the old ones.
  almanac_.readItems();
}

void Model::finishQuest() {
  int met = 0;
  // Emptying the list is what marks the quest as over for pass(). The loop stops at the first goal
  // missed, so the goals must come in rising order of floors.
  for (const QuestGoal& goal : std::exchange(questGoals_, {})) {
    if (goal.floor > floor_) break;
    ++met;
    SaveDatMediator::AddOrUseCry(goal.crystals);
    chests_.insert(chests_.end(), goal.chests, goal.chestFloor - 1);
  }
  GuildBousiQuest& quest = *record().guildBousiQuest;
  quest.kuesutoBestFloorSum = std::max(quest.kuesutoBestFloorSum, floor_);
  journal().noteQuest(met);
  strategy_.setQuestRunning(false);
}

void Model::reset() {
  Counters::bestFloor_bfo0(floor_);
  const bool hasQuest = game_.kuestMana->kuesutoStartHantei();
  std::ranges::copy(MahounoRanmp::drawChestFloors(MahounoRanmp::drawChestCount(floor_), floor_),
                    std::back_inserter(chests_));
  // Taken while bfo0 still holds the floor on which the run ended; the next line puts it back to
  // 1.
  Counters::bestFloorSum_gei6(Counters::bestFloorOrBestFloorSum());
  Counters::bestFloor_bfo0(floor_ = 1);
  Counters::resetTimes_pto7(Counters::resetTimes_pto7() + 1);
  drops_ = rollDrops();
  strategy_.startRun();
  wear_ = pace_ = 0;
  goldRain_ = ultimateSummon_ = fairies_ = {};
  SaveDatMediator::GameReset_妖精Lv2Count();
  startArmy();
  // Comes after startArmy(), so what these chests hold does not raise this run's starting coins.
  openChests();
  pass(kResetSeconds, 0);
  // Starts after the reset's seconds are booked, so they do not shorten the quest.
  if (hasQuest) startQuest();
}

void Model::startQuest() {
  KuesutoMana& quests = *game_.kuestMana;
  quests.kuestuStartMati = false;
  questGoals_ = quests.drawGoals();
  questEnd_ = strategy_.now() + record().guildBousiQuest->kuestMaxTime;
  strategy_.setQuestRunning(true);
}

void Model::startArmy() {
  // A fresh Army wipes the old levels in the save. The starting soldiers are granted there, so the
  // army is read back afterwards.
  Army{.coins = std::floor(KakeraParameMane::GetPara1(ItemID::i36金の箱))}.save();
  ParameMane::grantStartSoldiers();
  army_ = Army::saved();
}

void Model::save() {
  // Unopened chests exist only in the model and would be lost.
  openChests();
  army_.save();
  Counters::bestFloor_bfo0(floor_);
  // The index of the last floor passed: on floor 12 that is 10, for floor 11. On floor 1 it stays
  // at 0.
  Counters::getItemBestFloor_bfo1(std::max(floor_ - 2, 0));
  Counters::gameCameraPosY_pto13(EnemyFloorManager::GetFloorY(floor_ - 1));
  Counters::playTime_pto4(strategy_.runSeconds());
  // Only the earlier runs: at 5,000 seconds, 1,200 of them in this run, it is 3,800.
  Counters::playTimeSum_pto5(strategy_.now() - strategy_.runSeconds());
  EnemyFloorManager::ReInitEnemyDropItemInfo(true);
  MainParameMana::errorCheckStr214.clear();  // only the game's own resets leave a trace
}

}  // namespace quarvel
