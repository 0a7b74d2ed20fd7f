/*
 * Changes the player's possessions through the save mediator and reports them as JSON. give()
 * waits for the start-up, reads what is to be given and passes the rest of the line to the helper
 * for that kind. Several helpers first change the save and then, if a battle is on, have the
 * battle's own managers update, since writing the save is not all that a running battle needs.
 * addEconomyState() only reads.
 */
#include "drive/economy_commands.h"

#include <nlohmann/json.hpp>

#include "app/startup/sequence.h"
#include "balance/army.h"
#include "battle/main_game.h"
#include "drive/skill_commands.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "skills/player_skills.h"

namespace quarvel {
namespace {

// The whole word has to be a number: "1e30" passes, "12x" does not. A number too large for the
// type becomes infinite and is refused along with "inf" and "nan".
BigDoubleQOR parseCoins(const std::string& text) {
  char* end = nullptr;
  const Amount coins = std::strtold(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(coins)) throw DriveError("that is no number of coins");
  return toBigNumber(coins);
}

// Keeps at most 15 significant digits and drops the exponent's plus sign, so 1e+20 is written
// "1e20", a form that parseCoins() can read back.
std::string coinText(const BigDoubleQOR& coins) {
  std::string text = fmt::format("{:.15g}", toAmount(coins));
  std::erase(text, '+');
  return text;
}

// Ids run from 0 to count - 1. The check comes before the id is used to write to the save.
int takeId(Arguments& arguments, int count) {
  const int id = arguments.integer();
  if (id < 0 || id >= count) throw DriveError("there is no such id");
  return id;
}

void giveItem(MainGame& game, Arguments& arguments) {
  const int id = takeId(arguments, ItemID::kCount);
  // The wanted level is read once, then levels are added until it is reached. An item already at
  // or above it stays as it is, so this cannot lower a level.
  for (const int level = arguments.integer(); ItemFuncExtends::GetItemLV(id) < level;) SaveDatMediator::AddItemLv(id);
  if (game.gameStartOn) game.kakeraParaMana->AllItemUpdate();
}

void giveHeroSkill(MainGame& game, Arguments& arguments) {
  const int id = takeId(arguments, kEntryCount);
  // Unlike an item's, this level is set outright, so it can also go down.
  SaveDatMediator::SetHeroSkillLV(id, arguments.integer());
  if (!game.isLive()) return;
  // All entries are updated, not just the given one, and the skill check follows once they are
  // done.
  for (int entry = 0; entry < kEntryCount; ++entry) game.parameMane->setSkillPrameStat(entry, false);
  game._PlayerSkillMana->SkillSettingCheck();
}

void giveSoldier(MainGame& game, Arguments& arguments) {
  const int id = takeId(arguments, kSoldierKinds);
  SaveDatMediator::SetSoldierLV(id, arguments.integer());
  if (game.isLive()) game.parameMane->UpdateMyAndHeroPrameStat(kSoldierKinds);
}

void giveChest(MainGame& game, Arguments& arguments) {
  if (!game.gameStartOn) throw DriveError("the battle has not started");
  const std::string kind = arguments.word();
  const int floor = arguments.integer();
  if (kind == "red") {
    // The script's floor goes in less one here, so floor 1 becomes 0, while the gold chest below
    // takes the number as written.
    game.mainParaMana->setNotGetItem(std::array{floor - 1}, true);
  } else if (kind == "gold") {
    game.mainParaMana->GetBoxGoldLV2(floor);
  } else {
    throw DriveError("a chest is red or gold");
  }
}

}  // namespace

void give(Driver& driver, Arguments& arguments) {
  MainGame& game = *driver.scene().mainGame;
  // Asking for the scene has launched the game; this lets frames pass until the start-up reports
  // that it is done, for 60 simulated seconds at most.
  driver.waitUntil([] { return StaticSceneInitMana::IsLoadCompStart; }, "the start-up");

  const std::string what = arguments.word();
  if (what == "coins") {
    SaveDatMediator::AddCoin(parseCoins(arguments.word()));
  } else if (what == "crystals") {
    SaveDatMediator::AddOrUseCry(arguments.integer());
  } else if (what == "item") {
    giveItem(game, arguments);
  } else if (what == "hero-skill") {
    giveHeroSkill(game, arguments);
  } else if (what == "soldier") {
    giveSoldier(game, arguments);
  } else if (what == "skill") {
    giveSkill(arguments);
  } else if (what == "skill-crystals") {
    giveSkillCrystals(arguments);
  } else if (what == "chest") {
    giveChest(game, arguments);
  } else {
    throw DriveError("there is no such gift");
  }
}

void addEconomyState(nlohmann::json& state) {
  const SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeOF();
  state["coins"] = coinText(SaveDatMediator::GetReadCoin());
  state["crystals"] = SaveDatMediator::GetCry();
  state["best_floor"] = DataVIro81Wrapper::bestFloor_bfo0();
  state["best_floor_ever"] = DataVIro81Wrapper::bestFloorOrBestFloorSum();
  state["resets"] = DataVIro81Wrapper::resetTimes_pto7();
  state["play_seconds"] = DataVIro81Wrapper::playTimePlusSum();
  state["reset_trace"] = MainParameMana::errorCheckStr214;
  state["hero_level"] = SaveDatMediator::GetHeroSkillLV(kEntryHero);
  // Writing to an index of a null value makes it an array, and ids that rise from 0 fill it
  // without gaps.
  for (int id = 0; id < kEntryCount; ++id) state["hero_skill_levels"][id] = SaveDatMediator::GetHeroSkillLV(id);
  for (int id = 0; id < kSoldierKinds; ++id) state["soldier_levels"][id] = SaveDatMediator::GetSoldierLV(id);
  // Begins as an empty object, so that a player without items yields {} and not null. Object keys
  // must be strings, so level 3 of item 7 is written as "7": 3.
  state["item_levels"] = nlohmann::json::object();
  for (const auto& [id, level] : *record.ItemLv) state["item_levels"][std::to_string(id)] = level;
  state["item_level_sum"] = SaveDatMediator::GetSumItemLv();
  state["red_chests"] = record.NotGetItemStack->size();
  state["quest"] = record.guildBousiQuest->kuesutoOn;
}

}  // namespace quarvel
