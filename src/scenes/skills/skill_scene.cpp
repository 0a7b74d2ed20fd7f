/*
 * Assembles the skill part of the scene: the table of soldier skill icons, the effect prefabs, the
 * player skills' buttons in their bar and the skill windows. The buttons are stored in the top
 * bar's component, which is reached through scene.mainGame, so the pointers on that path must be
 * set before buildSkills() runs.
 */
#include "scenes/skills/skill_scene.h"

#include <fmt/format.h>

#include "battle/main_game.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/hud/hud.h"
#include "screens/hud/skill_button.h"
#include "screens/hud/top_bar.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

TopUI_SkillButtonOne* buildPlayerSkillButton(GameObject& bar, int id) {
  constexpr std::string_view kNames[] = {"doping", "gold_rain", "warp", "ultimate_summon"};
  // The id picks the name, the icon and the cell. kNames has four entries, so ids must stay within
  // 0 to 3.
  GameObject& slot = group(bar, "slot", cell(id, PlayerSkillMana::kCount));
  auto& skill = slot.add<TopUI_SkillButtonOne>();
  skill.buttonW = &spriteButton(slot, fmt::format("skill.{}", kNames[id]), "ui/round_button", centred(96, 96),
                                [&skill] { skill.BUTTON_Click(); });
  skill.buttonW->disabledLook = {};  // the skill dims the frame itself
  skill.icoImage = &icon(skill.buttonW->object(), fmt::format("player_skills/{}", id), fill(16));
  // A skill not yet learnt shows its icon as a silhouette; the lock says that it is not broken art.
  const Image& picture = *skill.icoImage;
  // The lock shows while the three colour channels are exactly 0; alpha is not looked at. The
  // closure refers to the image itself and not to the local name for it, so it still holds after
  // this function returns.
  showWhile(icon(skill.buttonW->object(), "ui/lock", centred(46, 46)),
            [&picture] { return picture.color.r == 0 && picture.color.g == 0 && picture.color.b == 0; });
  skill.timeText = &label(slot, "time", acrossBottom(2, 34), kHeading.outlined());
  return &skill;
}

void buildSkillBar(GameScene& scene) {
  TopInfoUIMana& topBar = *scene.mainGame->mainGameUIC->_TopInfoUIMana;
  for (int id = 0; id < PlayerSkillMana::kCount; ++id) {
    // Pushed in order of id, so that in a list that starts empty a button's index equals its
    // skill's id.
    topBar.skillButtonOnes.push_back(buildPlayerSkillButton(*scene.skillBar, id));
  }
  GameObject& notice = plate(*scene.skillBar, acrossTop(-44, 40), kNight.withAlpha(0.8f)).object();
  topBar.skillButtonInternetCehckTMP = &label(notice, "network_notice", fill(10, 2, 10, 2), kSmall.in(kGold));
}

}  // namespace

void buildSkills(GameScene& scene) {
  auto& table = scene.residents->addChild("skill table").add<SolSkillDataMana>();
  // The number is padded to two digits: skill 7 loads "skills/07".
  for (int i = 0; i < kSolSkillCount; ++i) table.icons[i] = Sprite::get(fmt::format("skills/{:02}", i));

  buildSkillEffects(*scene.game->addChild("soldier skills").add<SoldierSkillMana>().effects);
  buildSkillBar(scene);
  buildSkillWindows(scene);
}

}  // namespace quarvel
