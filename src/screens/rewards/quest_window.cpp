/*
 * Fills the quest window with the coming goals and the totals earned. SetBlock walks the rows and
 * hands each one a goal or null, and the row turns that into text and icons.
 */
#include "screens/rewards/quest_window.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"

namespace quarvel {

namespace {

std::string filled(std::string_view key, int value) { return QORStr::Rep(L::gTMP(key), "[0]", std::to_string(value)); }

}  // namespace

void KuestHousyuBlock::show(const QuestGoal* goal) {
  const bool hasCrystals = goal && goal->crystals != 0;
  // A null goal makes both flags false, so the reward text stays empty and nothing below reads
  // through the pointer.
  const bool hasChests = goal && goal->chests != 0;

  std::string reward;
  if (hasCrystals) reward = fmt::format("{} x{}", L::gTMP("クリスタル"), goal->crystals);
  if (hasCrystals && hasChests) reward += '\n';
  if (hasChests) reward += fmt::format("{} x{}", filled("[0]階相当のアイテム", goal->chestFloor), goal->chests);
  housyu->setText(reward);
  Kai->setText(goal ? filled("[0]階", goal->floor) : "");

  // With both rewards the paired icons show, with one only its lone icon, and with none all four
  // are off.
  ico[kPairedCrystal]->object().setActive(hasCrystals && hasChests);
  ico[kPairedChest]->object().setActive(hasCrystals && hasChests);
  ico[kLoneCrystal]->object().setActive(hasCrystals && !hasChests);
  ico[kLoneChest]->object().setActive(hasChests && !hasCrystals);
}

void KuestWindow::ReInit(int kuestMaxTime, bool isRekisen) {
  setumeiText->setText(filled("新ダンジョンから10分後、n", kuestMaxTime / 60));
  mainICO->sprite = isRekisen ? sp2 : sp1;
}

void KuestWindow::SetBlock(int getFloorListID, std::span<const QuestGoal> goals, KuesutoMana::Totals getH) {
  int goal = getFloorListID;
  for (KuestHousyuBlock* row : kuestHousyuBlockA) {
    // The step comes before the use, so the first row shows the goal after the last one reached.
    // With 6 goals and an ID of 3, the rows get goals 4 and 5, then null three times.
    ++goal;
    row->show(goal < std::ssize(goals) ? &goals[goal] : nullptr);
  }
  getNum[0]->setText(fmt::format("x{}", getH.crystals));
  getNum[1]->setText(fmt::format("x{}", getH.chests));
}

}  // namespace quarvel
