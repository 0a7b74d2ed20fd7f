/*
 * Builds the player skills from a table and links each to its button, its level, its items and its
 * effect in the battle. A press goes through SkillRun to the skill's ON, which calls back into
 * switchOn; the end of a run or recovery calls back into switchOff. Both then refresh the shop.
 * EngineStart must come first, as it sets the hub that the other steps use, and GameStartInit then
 * fills skillList. UPD drives the clocks and the network notice.
 */
#include "skills/player_skills.h"

#include <algorithm>

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "online/time/time_poller.h"
#include "screens/hud/hud.h"
#include "screens/hud/skill_button.h"
#include "screens/hud/top_bar.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/shop_list.h"

namespace quarvel {
namespace {

using SkillMode = PlayerSkillOne::SkillMode;

struct PlayerSkillSpec {
  HeroEntry entry;     // where it is bought
  float runTime;       // seconds
  float recoveryTime;  // seconds
  int longerRunItem;
  int shorterRecoveryItem;
};

// Indexed by Id, so the rows must keep the order of that enum.
constexpr PlayerSkillSpec kSpecs[PlayerSkillMana::kCount] = {
    {kEntryDoping, 30, 600, ItemID::i10青の秘薬＿, ItemID::i11緑の秘薬＿},
    {kEntryGoldRain, 30, 900, ItemID::i12金のコート, ItemID::i13金のロッド},
    {kEntryWarp, 30, 1800, ItemID::i14ソロモンの杖, ItemID::i15ソロモンの鍵},
    {kEntryUltimateSummon, 30, 2700, ItemID::i16エクスカリバー, ItemID::i17イージス＿},
};

// A single-precision hundredth, although the products are doubles.
constexpr double kPercent = 0.01f;
// A skill may count for this many seconds without network time before the notice appears.
constexpr double kNoticeDelay = 10;

float runFactor(const PlayerSkillSpec& spec) {
  // An item value of 50 gives a factor of about 1.5, so a 30 s run lasts 45 s.
  return static_cast<float>(1 + kPercent * KakeraParameMane::GetPara1(spec.longerRunItem));
}

float recoveryFactor(const PlayerSkillSpec& spec) {
  // A value of 20 gives about 0.8, so 600 s of recovery become 480 s.
  return static_cast<float>(1 - kPercent * KakeraParameMane::GetPara1(spec.shorterRecoveryItem));
}

}  // namespace

void PlayerSkillMana::EngineStart(MainGame& hub) {
  mainC = &hub;
  skillButtonInternetCehckTMP = hub.mainGameUIC->_TopInfoUIMana->skillButtonInternetCehckTMP;
  skillButtonInternetCehckObj = skillButtonInternetCehckTMP->object().parent();
  skillButtonInternetCehckObj->setActive(false);
}

void PlayerSkillMana::GameStartInit() {
  skillButtonInternetCehckTMP->setText(L::g("インターネットに接続して"));
  const auto& buttons = mainC->mainGameUIC->_TopInfoUIMana->skillButtonOnes;
  if (buttons.size() != kCount) logError("数が違う");
  // When the numbers differ, the game goes on with those skills that have both a button and a row
  // in kSpecs.
  for (int id = 0; id < std::min<int>(kCount, std::ssize(buttons)); ++id) {
    buttons[id]->Init(id, [this](int pressed) { SkillRun(pressed); });
    skillList.emplace_back(
        id, *buttons[id], [this, id] { switchOn(id); }, [this, id](SkillMode, SkillMode) { switchOff(id); },
        kSpecs[id].runTime, kSpecs[id].recoveryTime);
  }
  // The item factors must be in place before GameStart, which compares the saved time with the
  // limits. The levels come last, as SettingLV acts on the mode that GameStart has loaded.
  UpdateItem();
  for (PlayerSkillOne& skill : skillList) skill.GameStart();
  SkillSettingCheck();
}

void PlayerSkillMana::UPD() {
  if (!mainC) return;
  const bool isOnline = GetTIMEVer2::IsGetNetSuccess();
  // Showing and hiding have different conditions: the notice needs a skill that has counted long
  // enough, but once shown it stays until the network is back or no learnt skill is counting.
  if (skillButtonInternetCehckObj->activeSelf()) {
    if (isOnline || IsNetMessageOFF()) skillButtonInternetCehckObj->setActive(false);
  } else if (!isOnline && IsNetMessageON()) {
    skillButtonInternetCehckObj->setActive(true);
  }
  for (PlayerSkillOne& skill : skillList) skill.UPD();
}

bool PlayerSkillMana::IsNetMessageON() {
  return std::ranges::any_of(skillList, [this](PlayerSkillOne& skill) {
    // The time is taken from the start of the run, so a skill already at 300 s brings the notice
    // up at once when the network time fails.
    return skill.isCounting() && isLearnt(skill) && skill.GetRunningTime() >= kNoticeDelay;
  });
}

bool PlayerSkillMana::IsNetMessageOFF() const {
  return std::ranges::none_of(skillList, [this](const auto& skill) { return skill.isCounting() && isLearnt(skill); });
}

void PlayerSkillMana::GameReset() {
  MainParameMana::errorCheckStr214 += 'a';
  for (const PlayerSkillOne& skill : skillList) {
    // A level that is still there is only reported; SkillSettingCheck then follows the levels as
    // they are.
    if (isLearnt(skill)) logError("リセット時なのにLV1以上");
  }
  SkillSettingCheck();
  MainParameMana::errorCheckStr214 += 'b';
}

void PlayerSkillMana::UpdateItem() {
  for (PlayerSkillOne& skill : skillList) {
    skill.UpdateItem(runFactor(kSpecs[skill.PlayerSkillID]), recoveryFactor(kSpecs[skill.PlayerSkillID]));
  }
}

std::pair<float, float> PlayerSkillMana::secondsOf(int PlayerSkillID) {
  const PlayerSkillSpec& spec = kSpecs[PlayerSkillID];
  // Worked out from the table and the items alone, so it does not depend on skillList being
  // filled.
  return {spec.runTime * runFactor(spec), spec.recoveryTime * recoveryFactor(spec)};
}

void PlayerSkillMana::SkillSettingCheck() {
  for (PlayerSkillOne& skill : skillList) skill.SettingLV(GetLV(skill.PlayerSkillID));
}

int PlayerSkillMana::GetLV(int PlayerSkillID) const {
  return mainC->parameMane->getSkillParame(kSpecs[PlayerSkillID].entry)->lv;
}

void PlayerSkillMana::AllRecovery() {
  for (PlayerSkillOne& skill : skillList) {
    if (isLearnt(skill)) skill.IfRecovery();
  }
  // Needed although switchOff refreshes the shop too: for a running skill IfRecovery only changes
  // the mode and calls nothing back.
  UodateListShopContent();
}

int PlayerSkillMana::GetPossibleRecoveryTimes() const {
  return static_cast<int>(std::ranges::count_if(skillList, [this](const PlayerSkillOne& skill) {
    const SkillMode mode = skill.GetSkillMode();
    // A run in 実行中回復予定 is left out, as its recovery is already bought.
    return (mode == SkillMode::実行中 || mode == SkillMode::回復中) && isLearnt(skill);
  }));
}

bool PlayerSkillMana::IsActiveSkill() const {
  return std::ranges::any_of(skillList, [this](const auto& skill) { return skill.isRunning() && isLearnt(skill); });
}

void PlayerSkillMana::switchOn(int id) {
  // The values are read when a run starts or is resumed at game start; a level gained during a run
  // does not pass through here.
  const ParameMane::Entry values = mainC->parameMane->getSkillParame(kSpecs[id].entry);
  MyManager& units = *mainC->myMana;
  switch (id) {
    case kDoping:
      units.skillDopingOn(static_cast<float>(values->i1 * 0.01 + 1), static_cast<float>(values->i2 * 0.01 + 1));
      break;
    case kGoldRain:
      mainC->enemyFloorMana->skillOugonkaOnFunc(values->i1 * kPercent + 1);
      break;
    case kWarp:
      // A plain share, without the 1 that the factors above add: 5 gives about 0.05.
      units.skillWapuOnFunc(static_cast<float>(values->i1 * kPercent));
      break;
    case kUltimateSummon:
      // i2 is a divisor: 4 gives 0.25.
      units.skillHeroMutekiOnFunc(static_cast<int>(values->i1), static_cast<float>(1 / values->i2));
      units.ReSetUiHero出現可能数();
      break;
    default:
      break;
  }
  UodateListShopContent();
}

// Comes at the end of a run, again at the end of its recovery, and whenever SettingLV sees level
// 0. The off functions are therefore also called for effects that are already off, and must bear
// that.
void PlayerSkillMana::switchOff(int id) {
  MyManager& units = *mainC->myMana;
  switch (id) {
    case kDoping:
      units.skillDopingOff();
      break;
    case kGoldRain:
      mainC->enemyFloorMana->skillOugonkaOffFunc();
      break;
    case kWarp:
      units.skillWapuOffFunc();
      break;
    case kUltimateSummon:
      units.skillHeroMutekiOffFunc();
      units.ReSetUiHero出現可能数();
      break;
    default:
      break;
  }
  UodateListShopContent();
}

// The shop prices its recovery by the state of the skills.
void PlayerSkillMana::UodateListShopContent() { BottomMainListWindowMana::inst->listShopContentMane->lvUpButtonUpd(); }

}  // namespace quarvel
