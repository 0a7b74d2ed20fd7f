/*
 * Scrolls through all soldier kinds with a fixed set of rows that are moved and refilled. Open
 * makes the rows once and gives them the first kinds; after that lateUpdate shifts a row by
 * SelectYMax kinds whenever it passes a marker. A row's id fixes both its place and its content,
 * so ReInit is the one way to move it.
 */
#include "screens/skills/skill_list.h"
#include "screens/widgets/window.h"

#include "engine/frame_time.h"
#include "foundation/ids.h"
#include "foundation/scene/scene_tools.h"

namespace quarvel {
namespace {

constexpr float kTopMargin = 20;
constexpr float kMargins = 120;  // above and below together
constexpr float kRefreshInterval = 1;

}  // namespace

void SolSkillListWindow_OneP::ReInit(int soldierID) {
  id_ = soldierID;
  // Set before the check for existence, because a hidden row still needs its place to be wrapped
  // back later. Kind 2 lies at -20 - 2 * 107 = -234.
  SetAnchoredPositionY(object().rect(), -kTopMargin - SolSkillListWindow::OneH * static_cast<float>(soldierID));
  const bool exists = soldierID >= 0 && soldierID < SoldierID::SoldierMaxCount;
  object().setActive(exists);
  if (!exists) return;
  SoldierDetailWindow_SkillP::showPortrait(*icoImage, soldierID);
  SoldierDetailWindow_SkillP::showRow(soldierID, skillP, *skillRow, skills);
}

void SolSkillListWindow::Open() {
  if (!list.front()) {
    SetH(*contentsRTF, OneH * SoldierID::SoldierMaxCount + kMargins);
    for (SolSkillListWindow_OneP*& row : list) row = &_oneP.instantiate(contentsRTF->object());
  }
  for (int id = 0; id < SelectYMax; ++id) list[id]->ReInit(id);
  showWindow(
      *this, [this] { Close(); }, FieldTouch::Blocked);
}

void SolSkillListWindow::Close() { hideWindow(*this, FieldTouch::Blocked); }

void SolSkillListWindow::lateUpdate() {
  updCheckTimer -= Time::deltaTime();
  // Decided once for the frame, so that all rows refresh together and show new levels within about
  // a second.
  const bool isRefreshDue = updCheckTimer <= 0;
  if (isRefreshDue) updCheckTimer = kRefreshInterval;
  for (SolSkillListWindow_OneP* row : list) {
    if (isRefreshDue) row->ReInit(row->id());
    // The list reopens where it was left, which may be several turns away.
    while (row->object().position().y > scrollLimitPos1->position().y) row->ReInit(row->id() + SelectYMax);
    while (row->object().position().y < scrollLimitPos2->position().y) row->ReInit(row->id() - SelectYMax);
  }
}

}  // namespace quarvel
