/*
 * Sets skill levels and crystals from script arguments, and reports both as JSON. The commands
 * check their arguments and throw a DriveError before they change anything, and then go through
 * the game's own tables and save mediator, which `addSkillState` reads back.
 */
#include "drive/skill_commands.h"

#include <tuple>

#include <nlohmann/json.hpp>

#include "battle/main_game.h"
#include "foundation/ids.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"

namespace quarvel {

void giveSkill(Arguments& arguments) {
  const int kind = arguments.integer();
  const int index = arguments.integer();
  // The order matters: `kind` is checked before it is used to look up the list that bounds
  // `index`.
  if (kind < 0 || kind >= SoldierID::SoldierMaxCount || index < 0 ||
      index >= std::ssize(SolSkillDataMana::GetSolSkillData(kind).skillDatas)) {
    throw DriveError("there is no such skill");
  }
  if (!MainGame::inst || !MainGame::inst->gameStartOn) throw DriveError("the battle has not started");
  // The game adds levels rather than setting them, so the wanted level becomes a difference: 5 for
  // a skill at 3 adds 2.
  const auto& skill = SolSkillDataMana::GetSolSkillData(kind, index);
  // The level that it has already, or one past the maximum, leaves it as it is, as in the game.
  std::ignore =
      skill.AddCurrentSkillLV(arguments.integer() - skill.GetCurrentSkillLV(), SaveDatMediator::AddSolSkillType::Aoi);
}

void giveSkillCrystals(Arguments& arguments) {
  const std::string colour = arguments.word();
  if (colour != "blue" && colour != "red") throw DriveError("a skill crystal is blue or red");
  (colour == "blue" ? SaveDatMediator::AddSolSkillCrystal青
                    : SaveDatMediator::AddSolSkillCrystal赤)(arguments.integer());
}

// The names are indexed by the skill mode's number, so their order must follow that enum.
void addSkillState(nlohmann::json& state) {
  constexpr const char* kModes[] = {"none", "locked", "ready", "running", "recovering", "running_recovered"};
  int sum = 0;
  for (int kind = 0; kind < SoldierID::SoldierMaxCount; ++kind)
    sum += SolSkillDataMana::GetSolSkillData(kind).GetSumLv();
  state["skill_level_sum"] = sum;
  state["skill_crystals"] = {{"blue", SaveDatMediator::GetSolSkillCrystal青()},
                             {"red", SaveDatMediator::GetSolSkillCrystal赤()}};
  // Levels and crystals are reported without a battle object, but `player_skills` is then absent,
  // as it is when the list is empty.
  if (!MainGame::inst) return;
  for (const PlayerSkillOne& skill : MainGame::inst->_PlayerSkillMana->skillList) {
    state["player_skills"].push_back(kModes[static_cast<int>(skill.GetSkillMode())]);
  }
}

}  // namespace quarvel
