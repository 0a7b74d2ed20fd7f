/*
 * Sells levels of the hero, the soldiers and the hero list's entries, and caches the stats and
 * texts that follow from them. A purchase takes the coins, raises the saved level, recomputes the
 * affected caches from it and hands the results to the unit and floor managers. Cached stats are
 * matched by their level, so a change that leaves levels alone, such as a new item, needs a forced
 * update. Soldiers are computed before the hero, whose attack includes a share of theirs.
 */
#include "economy/upgrades/upgrades.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "skills/player_skills.h"

namespace quarvel {

namespace {

constexpr int kStale = -1;  // the level of stats that must be computed anew
// A seal's level costs this many times the coins that GetEnemyCoin gives for its price floor.
constexpr int kSealPriceInEnemies = 12;

int heroLevel() { return SaveDatMediator::GetHeroSkillLV(kEntryHero); }
void saveSoon() { SaveDataOnCloud::mana().Save(DataSaveType::Slow); }
// The letters pile up in one shared string, which shows how far a reset or a grant has come.
void trace(std::string_view letters) { MainParameMana::errorCheckStr214 += letters; }

// The entry whose row changes when this one gets its first level.
std::optional<int> nextInChain(int id) {
  // A row's cached texts hide a secret, so they must be rewritten once it is revealed. The default
  // may name an entry that was visible anyway, which costs one more refresh. The automatic seal is
  // last, and id + 1 would leave the arrays.
  switch (id) {
    case kEntryPowerUp:
      return kEntryFame;
    case kEntryUltimateSummon:
      return kEntryNewDungeon;
    case kEntryAutoSeal:
      return std::nullopt;
    default:
      return id + 1;
  }
}

// Hands out the levels in lumps that shrink as they run out, each to a random one of the first `kinds` kinds.
void spreadSoldierLevels(int levels, int kinds) {
  struct Lump {
    const char* letter;
    int size;
    int usedFrom;  // levels left
    int leaves;
  };
  constexpr Lump kLumps[] = {{"d", 200, 3000, 1000}, {"e", 50, 800, 400}, {"f", 20, 300, 100}, {"g", 1, 1, 0}};

  for (const Lump& lump : kLumps) {
    trace(lump.letter);
    if (levels < lump.usedFrom) continue;
    // Each lump leaves more than its own size, or goes down by ones, so levels cannot turn
    // negative. With 5,000 levels there are 20 lumps of 200, 12 of 50, 15 of 20 and 100 single
    // ones: 147 draws. With 0 no lump is used.
    for (; levels > lump.leaves; levels -= lump.size) {
      const int kind = Random::range(0, kinds);
      // When `kinds` exceeds the table, a draw past its end goes to kind 0.
      SaveDatMediator::PlusSoldierLV(kind < kSoldierKinds ? kind : 0, lump.size);
    }
  }
}

}  // namespace

void ParameMane::awake() {
  if (dataMy.param.empty()) dataMy = DataMy::load();
  lvHeroParame = dataMyPrame(HeroID::im01勇者, nullptr);
  lvMyParame.clear();
  for (int id = 0; id < kSoldierKinds; ++id) lvMyParame.emplace_back(id, &dataMy.param[id]);
  lvMyParameP1_ = lvMyParame;

  // Forced entries do not recompute the stats, so the hero follows once below. The soldiers and
  // their share in the hero's attack wait for start.
  for (int id = 0; id < kEntryCount; ++id) setSkillPrameStat(id, true);
  UpdateHeroPrameStat(false);
}

void ParameMane::start() { UpdateMyAndHeroPrameStat(kSoldierKinds); }

SkillParame ParameMane::makeEntry(int id, int lv) const {
  SkillParame entry = heroSkillAt(id, lv, itemFactors_);
  if (id == kEntryHero) {
    dataMyPrame stats(HeroID::im01勇者, nullptr);
    formulas_.GetHeroLVStat(stats, lv, true);
    entry.coinNextCost = stats.coinNextCost;
  } else if (isSeal(id)) {
    // heroSkillAt leaves this price at 0, and the floor it needs depends on the level and maximum
    // set there.
    const BigDoubleQOR coins = mainC->enemyFloorMana->GetEnemyCoin(sealPriceFloor(entry));
    entry.coinNextCost = coins.getKakeru(kSealPriceInEnemies);
  }
  return entry;
}

ParameMane::Entry ParameMane::getSkillParame(int contenID, int plusLv, bool kyouseiUp) const {
  const int lv = SaveDatMediator::GetHeroSkillLV(contenID) + plusLv;
  if (!kyouseiUp && contenID >= 0 && contenID < kEntryCount) {
    // The current entry is tried before the next one. Once the requested level reaches maxlv, the
    // current entry is returned whatever its level: the seal has maxlv 6, so at level 5 a preview
    // of level 6 is the entry of level 5. A forced call skips the cache, which is needed when
    // items change an effect at the same level.
    for (const Entry* cached : {&lvSkillParame[contenID], &lvNextSkillParame[contenID]}) {
      const SkillParame* entry = cached->get();
      if (entry && (entry->lv == lv || (entry->maxlv != 0 && entry->maxlv <= lv))) return *cached;
    }
  }
  return std::make_shared<SkillParame>(makeEntry(contenID, lv));
}

void ParameMane::cacheEntry(int id, bool force) {
  const auto withTexts = [&](int plusLv) {
    // Works on a copy, because the cached entry is shared with whoever holds its pointer.
    auto entry = std::make_shared<SkillParame>(*getSkillParame(id, plusLv, force));
    setSkillStrData(*entry);
    return entry;
  };
  // The order matters: after a purchase the old next entry becomes the current one, and the new
  // preview is then looked up against it.
  lvSkillParame.at(id) = withTexts(0);
  lvNextSkillParame.at(id) = withTexts(1);
}

void ParameMane::setSkillPrameStat(int contenID, bool kyouseiUp_kaisizi) {
  cacheEntry(contenID, kyouseiUp_kaisizi);
  // Holds its own reference, as updating the hero's stats replaces the hero's cached entry.
  const Entry entry = lvSkillParame[contenID];
  switch (contenID) {
    case kEntrySummon:
      mainC->myMana->Set勇者スキルの勇者出現可能数(counterToInt(entry->i1));
      break;
    case kEntrySeal:
      mainC->enemyFloorMana->Set勇者スキル通常モンスター封印(counterToInt(entry->i1));
      break;
    case kEntryBerserker:
      mainC->myMana->setBerserkerKakuritu(static_cast<float>(entry->i1 * 0.01f));
      break;
    case kEntryAutoSeal:
      pushAutoSeal(*entry);
      break;
    case kEntryHero:
    case kEntryFame:
      if (!kyouseiUp_kaisizi) UpdateHeroPrameStat(false);
      break;
    default:
      // With the flag set, recomputing the stats is left to the caller, which can do it once after
      // several entries.
      if (kyouseiUp_kaisizi) break;
      UpdateMyAndHeroPrameStat(kSoldierKinds);
      if (isPlayerSkill(contenID) && entry->lv <= 1) mainC->_PlayerSkillMana->SkillSettingCheck();
  }
}

// The player's setting counts as far as the entry's level allows.
void ParameMane::pushAutoSeal(const SkillParame& entry) {
  constexpr int kNeverSet = -1;
  const int setting = DataVIro81Wrapper::autoHuinNum_bfo6();
  // At level 0 this is 0 and the setting is ignored. Level 1 allows 16 to 18, so a setting of 30
  // becomes 18 and one of 10 becomes 16; with no setting it is 16.
  int openFloors = counterToInt(entry.i1);
  if (openFloors != 0 && setting != kNeverSet) {
    openFloors = std::min(std::max(setting, openFloors), counterToInt(entry.i2));
  }
  mainC->enemyFloorMana->Set勇者スキル自動モンスター封印(openFloors);
}

bool ParameMane::skillZyouken(const SkillParame& t) {
  return t.zyoukeni1 == 0 || (isSeal(t.contentID) ? DataVIro81Wrapper::bestFloor_bfo0() : heroLevel()) >= t.zyoukeni1;
}

int ParameMane::heroSkillLVUP(int id) {
  // Returns the new level, or -1 if the coins do not suffice. The price alone decides; condition
  // and maximum are not looked at.
  const Entry entry = getSkillParame(id);
  if (!MainParameMana::IsUpCoin(entry->coinNextCost)) return -1;
  mainC->mainParaMana->UseCoinAndUI(entry->coinNextCost);
  SaveDatMediator::PlusHeroSkillLV(id, 1);
  saveSoon();

  setSkillPrameStat(id, false);
  // The automatic seal is revealed by the seal's level 5, not its first, so it is refreshed at
  // each seal level.
  if (id == kEntrySeal) setSkillPrameStat(kEntryAutoSeal, false);
  const int level = SaveDatMediator::GetHeroSkillLV(id);
  if (const auto next = nextInChain(id); next && level == 1) setSkillPrameStat(*next, false);
  return level;
}

bool ParameMane::LvUps_Hero(int lvtimes) {
  int bought = 0;
  for (; bought < lvtimes && MainParameMana::IsUpCoin(GetHeroLVStat().coinNextCost); ++bought) {
    mainC->mainParaMana->UseCoinAndUI(lvHeroParame.coinNextCost);
    SaveDatMediator::PlusHeroSkillLV(kEntryHero, 1);
    UpdateHeroPrameStat(true);
  }
  if (bought == 0) return false;

  // The loop leaves bare stats under the right level, which GetHeroLVStat would take for up to
  // date. This full update has to follow.
  UpdateHeroPrameStat(false);
  saveSoon();
  return true;
}

bool ParameMane::LvUps_My(int id, int lvtimes) {
  // A reference, so each coin-only update in the loop changes the price that is tested next.
  const dataMyPrame& soldier = lvMyParame.at(id);
  if (soldier.lv == kStale) UpdateMyPrameStat(id, false);
  const bool wasLocked = soldier.lv == 0;

  int bought = 0;
  for (; bought < lvtimes && MainParameMana::IsUpCoin(soldier.coinNextCost); ++bought) {
    mainC->mainParaMana->UseCoinAndUI(soldier.coinNextCost);
    SaveDatMediator::PlusSoldierLV(id, 1);
    UpdateMyPrameStat(id, true);
  }
  if (bought == 0) return false;

  if (wasLocked) {
    // The skills of the new kind may strengthen the others.
    UpdateMyAndHeroPrameStat(kSoldierKinds);
  } else {
    UpdateMyPrameStat(id, false);
    // The soldier's attack must be complete again before it enters the sum for the hero.
    UpdateAllAtkON_HeroPrameStat();
  }
  saveSoon();
  return true;
}

const dataMyPrame& ParameMane::GetHeroLVStat() {
  if (lvHeroParame.lv != heroLevel()) UpdateHeroPrameStat(false);
  return lvHeroParame;
}

const dataMyPrame& ParameMane::GetHeroLVStatPlusLV1() {
  if (lvHeroParameP1_.lv != heroLevel() + 1) formulas_.GetHeroLVStat(lvHeroParameP1_, heroLevel() + 1, false);
  return lvHeroParameP1_;
}

const dataMyPrame& ParameMane::GetMyLVStat(int id) const {
  const dataMyPrame& soldier = lvMyParame.at(id);
  const int saved = SaveDatMediator::GetSoldierLV(id);
  // Being const, this can report an outdated entry but not renew it, and returns it as it is.
  if (soldier.lv != saved) logError(fmt::format("エラー:991 a:{} b:{} c:{}", id, soldier.lv, saved));
  return soldier;
}

const dataMyPrame& ParameMane::GetMyLVStatPlusLV1(int id) {
  dataMyPrame& preview = lvMyParameP1_.at(id);
  const int level = lvMyParame[id].lv + 1;
  if (preview.lv != level) formulas_.GetMyLVStat(dataMy.param[id], preview, level, false);
  return preview;
}

void ParameMane::UpdateHeroPrameStat(bool coinOnly) {
  formulas_.GetHeroLVStat(lvHeroParame, heroLevel(), coinOnly);
  // The preview is dropped even if the level stays the same, because items or fame may have
  // changed its stats.
  lvHeroParameP1_.lv = kStale;
  if (!coinOnly) cacheEntry(kEntryHero, true);
  mainC->myMana->UpdateHeroPrameStat();
}

void ParameMane::UpdateMyPrameStat(int id, bool coinOnly) {
  formulas_.GetMyLVStat(dataMy.param.at(id), lvMyParame.at(id), SaveDatMediator::GetSoldierLV(id), coinOnly);
  lvMyParameP1_[id].lv = kStale;
  mainC->myMana->UpdateSolPrameStat(id);
}

void ParameMane::UpdateAllAtkON_HeroPrameStat() {
  formulas_.UpdateAllSoderATK(lvMyParame);
  UpdateHeroPrameStat(false);
}

void ParameMane::UpdateMyAndHeroPrameStat(int myIDMax) {
  for (int id = 0; id < std::min(myIDMax, kSoldierKinds); ++id) UpdateMyPrameStat(id, false);
  UpdateAllAtkON_HeroPrameStat();
}

bool ParameMane::heroBikkuriyouKakunin() {
  if (heroLevel() == 1 && MainParameMana::IsUpCoin(GetHeroLVStat().coinNextCost)) return true;
  return std::ranges::any_of(lvSkillParame, [](const Entry& entry) {
    // An empty description marks a secret, so a hidden entry does not give itself away here.
    return entry->lv == 0 && entry->contentID != kEntryNewDungeon && !entry->setumei.empty() && skillZyouken(*entry) &&
           MainParameMana::IsUpCoin(entry->coinNextCost);
  });
}

bool ParameMane::soldierBikkuriyouKakunin() const {
  // The stored id moves up only when GetMinAvailableSoldierID is called; a lagging one merely
  // lengthens the search. If no kind is locked, the answer is false.
  const auto kinds = std::span(lvMyParame).subspan(std::max(0, minAvailableSoldierID_ - 2));
  const auto locked = std::ranges::find(kinds, 0, &dataMyPrame::lv);
  return locked != kinds.end() && MainParameMana::IsUpCoin(locked->coinNextCost);
}

int ParameMane::GetMinAvailableSoldierID() {
  int& id = minAvailableSoldierID_;
  while (id < kSoldierKinds && SaveDatMediator::GetSoldierLV(id) != 0) ++id;
  return id;
}

void ParameMane::updateItem() {
  const auto factor = [](int itemID) { return 1 + 0.01 * KakeraParameMane::GetPara1(itemID); };
  itemFactors_ = {factor(ItemID::i00ランス＿＿), factor(ItemID::i08赤の秘薬＿), factor(ItemID::i09金の器＿＿)};
  // These three entries use the item factors. Their levels have not changed, so the cache would
  // return the old effects without the force.
  for (const int id : {kEntryBerserker, kEntryDoping, kEntryGoldRain}) setSkillPrameStat(id, true);
  UpdateMyAndHeroPrameStat(kSoldierKinds);
}

void ParameMane::gameReset() {
  trace("a");
  // The saved levels go first, since the rebuilt entries take both their level and their secrecy
  // from them.
  SaveDatMediator::ResetHeroSkillLV();
  trace("b");
  lvSkillParame.fill(nullptr);
  lvNextSkillParame.fill(nullptr);
  trace("c");
  SaveDatMediator::ResetSoldierLV();
  trace("d");
  for (int id = 0; id < kEntryCount; ++id) setSkillPrameStat(id, true);
  trace("e");
  UpdateMyAndHeroPrameStat(kSoldierKinds);
  ResetMinAvailableSoldierID();
  trace("f");
}

void ParameMane::grantStartSoldiers() {
  constexpr double kMostBonusLevels = 69'999;
  const auto whole = [](int itemID) { return std::trunc(KakeraParameMane::GetPara1(itemID)); };
  const int kinds = counterToInt(whole(ItemID::i25レーヴァテイン));

  trace("a");
  for (int id = 0; id < std::min(kinds, kSoldierKinds); ++id) SaveDatMediator::PlusSoldierLV(id, 1);
  if (kinds > kSoldierKinds) trace("S1");
  trace("b");
  // Without any granted kind there is nobody to receive the bonus levels, so they are dropped.
  const double bonus = kinds > 0 ? whole(ItemID::i47フレイの剣) + whole(ItemID::i56フレイの剣p1) : 0;
  trace("c");
  spreadSoldierLevels(counterToInt(std::min(bonus, kMostBonusLevels)), kinds);
}

void ParameMane::myLvUpItem25_47Senyou() {
  // Raises saved levels alone; the cached stats are out of date until the update below.
  grantStartSoldiers();
  trace("h");
  // All kinds: the skills of the unlocked ones may strengthen the rest.
  UpdateMyAndHeroPrameStat(kSoldierKinds);
  trace("i");
}

}  // namespace quarvel
