/*
 * Builds the quest window and the login calendar. Small builders make the repeated parts, such as
 * a goal's row or a day's panel, and return the component or text that the window has to keep. The
 * window builders place these parts at fixed offsets and store the pointers in the window's
 * component, which supplies the changing texts and pictures later. Where two arrangements of icons
 * are possible, both are built, in overlapping places, and the component has to show the one that
 * fits.
 */
#include "scenes/economy/reward_windows.h"

#include "scenes/kit/kit.h"
#include "screens/rewards/login_calendar.h"
#include "screens/rewards/quest_window.h"

namespace quarvel {

using namespace kit;
using namespace theme;

namespace {

constexpr std::string_view kCrystalIcon = "icons/crystal";
constexpr std::string_view kChestIcon = "icons/chest_red";

// An inset with an icon, a fixed label and, below that, the value which it returns.
Text& buildReading(GameObject& parent, const Place& place, std::string_view sprite, std::string key, std::string name) {
  GameObject& inset = well(parent, place).object();
  icon(inset, sprite, left(12, 56, 56));
  caption(inset, std::move(key), fill(76, 6, 12, 48), kSmall.in(kMutedText));
  return label(inset, std::move(name), fill(76, 34, 12, 6), kTitle.in(kGold));
}

// The order of the icons matters: 0 and 1 are the small crystal above the small chest, for a goal
// that gives both, while 2 and 3 are a large crystal and a large chest in one place, for a goal
// that gives a single kind. In a row 84 high the small pair takes 9 to 41 and 41 to 73, so the two
// touch without overlapping.
KuestHousyuBlock& buildGoalRow(GameObject& parent, const Place& place) {
  GameObject& row = card(parent, place).object();
  auto& goal = row.add<KuestHousyuBlock>();
  goal.Kai = &label(plate(row, left(10, 150, 58)).object(), "floor", fill(8, 0, 8, 0), kHeading.in(kGold));
  goal.housyu = &label(row, "reward", fill(226, 6, 12, 8), Type{23}.left());
  goal.ico = {&icon(row, kCrystalIcon, topLeft(180, 9, 32, 32)), &icon(row, kChestIcon, bottomLeft(180, 11, 32, 32)),
              &icon(row, kCrystalIcon, left(172, 48, 48)), &icon(row, kChestIcon, left(172, 48, 48))};
  return goal;
}

// The icon stands 4 to the left of the number. With fromRight 8, the number takes 8 to 86 from the
// right edge and the icon 90 to 136, which leaves 8 before the other total at 144.
Text& buildTotal(GameObject& parent, float fromRight, std::string_view sprite, std::string name) {
  icon(parent, sprite, right(fromRight + 82, 46, 46));
  return label(parent, std::move(name), right(fromRight, 78, 46), kHeading.left());
}

// The count is a child of its icon, so its place is relative to the icon and it hides and moves
// with it. The slot is the index in both arrays.
void buildDayReward(LoguinBonusPlusDayPanalOne& day, LoguinBonusPlusDayPanalOne::Slot slot, const Place& iconPlace,
                    const Place& countPlace) {
  day.icoImageA[slot] = &icon(day.object(), kCrystalIcon, iconPlace);
  day.kazuTextA[slot] = &label(day.icoImageA[slot]->object(), "count", countPlace, kSmall.bold().outlined());
}

LoguinBonusPlusDayPanalOne& buildDayPanel(GameObject& grid, const Place& place) {
  using enum LoguinBonusPlusDayPanalOne::Slot;
  Image& back = card(grid, place);
  GameObject& panel = back.object();
  auto& day = panel.add<LoguinBonusPlusDayPanalOne>();
  day.backUIImage = &back;
  day.dayText = &label(plate(panel, acrossTop(7, 28, 7), kNight.withAlpha(0.7f)).object(), "day", fill(4, 0, 4, 0),
                       Type{19}.bold());

  // A day shows either the lone crystal or the pair of smaller rewards; the places overlap, so
  // showing both would cover one with the other. The lone count hangs below its icon, and the
  // paired ones start at the icon's right edge.
  buildDayReward(day, kLoneCrystal, top(39, 56, 56), bottom(-27, 90, 30));
  buildDayReward(day, kPairedCrystal, topLeft(10, 39, 40, 40), left(40, 54, 30));
  buildDayReward(day, kSecondReward, topLeft(10, 81, 40, 40), left(40, 54, 30));
  day.solSkillCrystalAoSp = Sprite::get("icons/skill_crystal_blue");
  day.solSkillCrystalAkaSp = Sprite::get("icons/skill_crystal_red");
  day.redSp = Sprite::get(kChestIcon);
  day.goldSp = Sprite::get("icons/chest_gold2");

  // Added last, so that it covers the day's number and its rewards.
  day.overUIImage = &plate(panel, fill(), Color::black());
  return day;
}

}  // namespace

KuestWindow& buildQuestWindow(GameObject& parent) {
  constexpr float kRowPitch = 92;
  const Window window = kit::window(parent, "quest", {620, 860});
  auto& quest = window.root.add<KuestWindow>();
  localise(window.title, "クエスト");
  window.addClose([&quest] { quest.BUTTON_Close(); });

  quest.sp1 = Sprite::get("items/39");
  quest.sp2 = Sprite::get("items/54");
  quest.mainICO = &framedIcon(window.body, "", topLeft(0, 2, 104, 104));
  quest.setumeiText = &label(window.body, "description", topRight(0, 2, 436, 104), kSmall.wrapped().left());

  GameObject& readings = group(window.body, "readings", acrossTop(118, 82));
  quest.numFloorText = &buildReading(readings, cell(0, 2, 1, kGap), "icons/floor", "最上階", "floor");
  quest.numTimeText = &buildReading(readings, cell(1, 2, 1, kGap), "icons/hourglass", "残り時間", "time");

  caption(window.body, "報酬", acrossTop(208, 34, 6), kHeading.left());
  float rowTop = 246;
  // The loop takes the array's pointers by reference in order to fill them. Rows start at 246,
  // 338, 430 and so on, each 84 high with a gap of 8; a longer array would run down into the
  // totals.
  for (KuestHousyuBlock*& row : quest.kuestHousyuBlockA) {
    row = &buildGoalRow(window.body, acrossTop(rowTop, kRowPitch - 8));
    rowTop += kRowPitch;
  }

  GameObject& totals = well(window.body, acrossBottom(2, 66)).object();
  caption(totals, "獲得報酬", left(18, 250, 46), kHeading.left());
  quest.getNum = {&buildTotal(totals, 144, kCrystalIcon, "crystals"), &buildTotal(totals, 8, kChestIcon, "chests")};
  return quest;
}

// The rows come from a whole-number division, so kDays has to be a multiple of kColumns. With 28
// days there would be 5 rows for 25 panels, and 3 panels would fall outside the grid.
LoguinBonusPlusWindow& buildLoginCalendar(GameObject& parent) {
  constexpr int kColumns = 5;
  constexpr int kRows = LoguinBonusPlusWindow::kDays / kColumns;
  const Window window = kit::window(parent, "calendar", {680, 760});
  auto& calendar = window.root.add<LoguinBonusPlusWindow>();
  calendar.titleText = &window.title;
  calendar.baseBackUIImageColor = kCard;
  window.addHelp([&calendar] { calendar.BUTTON_Setume(); });

  calendar.setumeiText = &label(well(window.body, acrossTop(452, 100)).object(), "gains", fill(16, 6, 16, 6), Type{28});
  calendar.updateTimeText = &label(window.body, "day_turn", acrossTop(558, 32), kCaption);
  // calendar is itself a reference, so the capture binds to the component and stays valid after
  // this function returns.
  ButtonW& close = window.choice("close", Window::Side::Middle, ButtonKind::Primary, [&] { calendar.BUTTON_Close(); });
  localise(*close.buttonTMP, "閉じる");

  // Last, so that today's panel grows over everything else.
  GameObject& grid = group(window.body, "days", acrossTop(16, 418, 4));
  for (int i = 0; i < LoguinBonusPlusWindow::kDays; ++i) {
    calendar.panelOneA[i] = &buildDayPanel(grid, cell(i, kColumns, kRows, 8));
  }
  return calendar;
}

}  // namespace quarvel
