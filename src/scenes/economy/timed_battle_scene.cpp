/*
 * Builds the timed battle: its manager, its clock in the heads-up display, and the windows for
 * choosing a battle, reading the rewards and seeing the result. buildTimedBattle makes the manager
 * first, then gives the network and result parts and the first two windows a pointer back to it
 * while storing them in it. The result window is reached through the singletons instead. Each
 * window builder only lays out widgets and stores them in the window's component, whose methods
 * the buttons call.
 */
#include "scenes/economy/timed_battle_scene.h"

#include "app/startup/sequence.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/ranking/network.h"
#include "economy/ranking/results.h"
#include "economy/ranking/timed_battle.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/timed_battle/result_window.h"
#include "screens/timed_battle/reward_window.h"
#include "screens/timed_battle/select_window.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

// Under the chest bonus's countdown, and behind the rest of the heads-up display.
Text& buildClock(GameObject& hud) {
  GameObject& panel = plate(hud, top(164, 176, 68), kNight.withAlpha(0.72f)).object();
  panel.moveToBack();
  icon(panel, "events/timed_ranking", left(8, 46, 46));
  return label(panel, "timed_battle.clock", fill(58, 2, 8, 2), kTitle.in(kGold));
}

// Carries a card's widgets to the caller, which stores them in fields named differently for each
// battle. The object is included so that more can be added to the card.
struct BattleCard {
  GameObject& object;
  Text* title;
  Text* best;
  ButtonW* enter;
  ButtonW* rewards;
};

BattleCard buildBattleCard(GameObject& parent, const std::string& name, const Place& place, Action onEnter,
                           Action onRewards) {
  // Title and record hang from the top and the buttons from the bottom, so a taller card gains
  // free space in between. The second battle's card is 268 high instead of 190 to make room for
  // its notice.
  GameObject& object = card(parent, place).object();
  icon(object, "icons/hourglass", topLeft(16, 16, 64, 64));
  return {object, &label(object, name + ".title", topLeft(92, 12, 440, 40), kTitle.left()),
          &label(object, name + ".best", topLeft(92, 52, 440, 32), kSmall.left().in(kSky)),
          &button(object, name + ".enter", bottomRight(16, 18, 252, kButtonHeight), ButtonKind::Positive,
                  std::move(onEnter)),
          &button(object, name + ".rewards", bottomLeft(16, 18, 252, kButtonHeight), ButtonKind::Secondary,
                  std::move(onRewards))};
}

TimeRankingWindow_select& buildSelectWindow(GameObject& parent) {
  const Window window = kit::window(parent, "timed_select", {620, 880});
  auto& select = window.root.add<TimeRankingWindow_select>();
  select.titleText = &window.title;
  window.addClose([&select] { select.BUTTON_close(); });

  GameObject& league = well(window.body, top(4, 300, 64)).object();
  icon(league, "icons/ranking", left(12, 48, 48));
  select.leagueText = &label(league, "league", fill(64, 4, 16, 4), kTitle.in(kGold));
  select.setumeiText = &label(window.body, "rules", acrossTop(78, 170), kSmall.wrapped());
  divider(window.body, 254);
  select.sankaSetumei1Text = &label(window.body, "prompt", acrossTop(266, 44), kHeading);
  // The prompt and the warning have the same place, so only one of them should be visible at a
  // time.
  select.sankaSetumei2Text = &label(window.body, "warning", acrossTop(266, 44), kCaption.wrapped());

  const BattleCard ten = buildBattleCard(
      window.body, "ten_minutes", acrossTop(320, 190), [&select] { select.BUTTON_start1MRanking(); },
      [&select] { select.BUTTON_housyu1MRanking(); });
  select.seigen10Title = ten.title;
  select.seigen10Setumei = ten.best;
  select.seigen10SankaButton = ten.enter;
  select.seigen10HousyuButton = ten.rewards;

  const BattleCard twenty = buildBattleCard(
      window.body, "twenty_minutes", acrossTop(524, 268), [&select] { select.BUTTON_start2MRanking(); },
      [&select] { select.BUTTON_housyu2MRanking(); });
  select.seigen20Title = twenty.title;
  select.seigen20Setumei = twenty.best;
  select.seigen20SankaButton = twenty.enter;
  select.seigen20HousyuButton = twenty.rewards;
  // The twenty-minute battle starts closed: its enter button does not react, its texts are muted
  // and a notice with a lock fills the middle. Opening it means undoing these together. The
  // rewards button is left as it was built.
  twenty.enter->interactable = false;
  twenty.title->color = twenty.best->color = kMutedText;
  GameObject& notice = plate(twenty.object, acrossTop(94, 72, 16)).object();
  icon(notice, "ui/lock", left(16, 40, 40));
  select.seigen20Mizissou = &label(notice, "unavailable", fill(76, 4, 12, 4), kSmall.left().in(kMutedText));
  return select;
}

// A header with its value below. The value is the header's child, and hides with it.
void buildReading(GameObject& parent, const std::string& name, const Place& place, Text*& header, Text*& value) {
  // Both pointers are passed by reference, so the call fills the window's own fields directly.
  header = &label(group(parent, name, place), name + ".header", acrossTop(12, 30, 6), kSmall.in(kMutedText));
  // The place counts from the header, which starts at 12 and is 30 high. The value therefore
  // begins right below it, at 42 in the group, and ends at 96.
  value = &label(header->object(), name + ".value", acrossTop(30, 54), kDisplay.in(kGold));
}

// Each column is one text, with its lines spaced to lie on the stripes.
void buildRewardTable(TimeRankingWindow_housyu& rewards, GameObject& table) {
  constexpr float kHeaderHeight = 44;
  constexpr float kRowPitch = 50;
  constexpr Type kCell = Type{27}.top();
  constexpr float kLineHeight = 1.24f * kCell.size;
  // Only every second band gets a stripe, at 44, 144, 244 and so on; the bands between show the
  // bare table.
  for (int band = 0; band < TimeRankingHousyuMana::kBands; band += 2) {
    plate(table, acrossTop(kHeaderHeight + kRowPitch * static_cast<float>(band), kRowPitch, 8), kCard.withAlpha(0.5f));
  }

  const auto column = [&table](std::string name, float x, float width, const Type& type) {
    // The texts end with a line break, so there is room for a line more than shows.
    const float height = kRowPitch * (TimeRankingHousyuMana::kBands + 1);
    // Half of the spare height goes above the first line, (50 - 33.48) / 2 = 8.26, so each line
    // sits in the middle of its band.
    Text& text =
        label(table, std::move(name), topLeft(x, kHeaderHeight + (kRowPitch - kLineHeight) / 2, width, height), type);
    // The spacing is in hundredths of the type size. A line of type 27 is 1.24 * 27 = 33.48 high,
    // so (50 - 33.48) / 27 * 100 gives about 61.2, which adds 16.52 and brings the pitch to 50.
    // The type size, the pitch and this formula have to agree, or the lines drift off the stripes
    // further down the table.
    text.style.lineSpacing = (kRowPitch - kLineHeight) / kCell.size * 100;
    return &text;
  };
  // Each header has the same left edge, width and alignment as its column, so change them
  // together.
  rewards.順位見出しTxt = &label(table, "places.header", topLeft(16, 6, 104, 34), kSmall.right().in(kMutedText));
  rewards.zyuniListTMP = column("places", 16, 104, kCell.right().bold().in(kGold));
  rewards.報酬見出しTxt = &label(table, "rewards.header", topLeft(164, 6, 396, 34), kSmall.left().in(kMutedText));
  rewards.housyuListTMP = column("rewards", 164, 396, kCell.left());
}

TimeRankingWindow_housyu& buildRewardWindow(GameObject& parent) {
  const Window window = kit::window(parent, "timed_rewards", {640, 860});
  auto& rewards = window.root.add<TimeRankingWindow_housyu>();
  rewards.titleText = &window.title;
  window.addClose([&rewards] { rewards.BUTTON_close(); });

  GameObject& today = well(window.body, acrossTop(4, 112)).object();
  buildReading(today, "floor", cell(0, 2), rewards.メイン最上階見出しTxt, rewards.bestFloorText);
  buildReading(today, "place", cell(1, 2), rewards.メイン順位見出しTxt, rewards.zyuniText);
  // A dash stands in for the floor until the window sets a real one.
  rewards.bestFloorText->setText("-");
  // This text fills the same inset as the two readings, so it is meant to take their place, not to
  // join them. Hiding the two headers clears the space, since the values go with them.
  rewards.tyuui2 = &label(today, "no_record", fill(14, 8, 14, 8), kSmall.wrapped());
  rewards.tyuui3 = &label(window.body, "not_sent", acrossTop(120, 48), kCaption.wrapped().in(kRed));

  rewards.housyuItiranTitleText = &label(window.body, "table_title", acrossTop(168, 40), kHeading);
  buildRewardTable(rewards, well(window.body, acrossTop(214, 404)).object());
  rewards.tyuuiSetumeiText = &label(window.body, "rules", acrossBottom(4, 142, 8), kSmall.wrapped().left());
  return rewards;
}

SelectOneWindow_HousyuKakutokuWindow& buildResultWindow(GameObject& parent) {
  const Window window = kit::window(parent, "timed_result", {546, 500}, "ui/panel_royal");
  auto& result = window.root.add<SelectOneWindow_HousyuKakutokuWindow>();
  result.windowRTF = &window.frame.rect();
  result.titleText = &window.title;
  // Only the button's text is kept, so that the window can change its wording.
  result.buttonText =
      window.choice("close", Window::Side::Middle, ButtonKind::Primary, [&result] { result.BUTTON_yes(); }).buttonTMP;

  GameObject& block = group(window.body, "result", Window::aboveChoices());
  // The whole block hangs from one object, so the window can show or hide the result with a single
  // pointer.
  result.timeRankingResWindowObj = &block;
  result.resTitleText = &label(block, "battle", acrossTop(0, 44), kHeading);
  GameObject& readings = plate(block, acrossTop(50, 112)).object();
  buildReading(readings, "floor", topLeft(4, 0, 136, 112), result.最上階見出しTxt, result.resFloorText);
  buildReading(readings, "place", topLeft(140, 0, 136, 112), result.順位見出しTxt, result.resRankText);
  buildReading(readings, "league", topRight(4, 0, 200, 112), result.ランク変更見出しTxt, result.resLeagueText);
  result.resSetumeiTMP = &label(plate(block, acrossTop(174, 146)).object(), "rewards", fill(12), Type{29});
  result.resSetumeiTMP->style.lineSpacing = 40;
  return result;
}

}  // namespace

// Needs the economy's hub, the heads-up display and the parent of the windows, so it has to run
// after those are built.
void buildTimedBattle(GameScene& scene) {
  GameObject& object = scene.game->addChild("timed battle");
  auto& battle = object.add<TimeRankingMana>();
  scene.mainGame->mainParaMana->timeRankingMana = &battle;
  // Sets the way back to the manager and returns the address, so that one expression links both
  // directions. It is generic because the parts share only the name of their mana field.
  const auto join = [&battle](auto& part) {
    part.mana = &battle;
    return &part;
  };
  battle.timeRankingNetworkMana = join(object.add<TimeRankingNetworkMana>());
  battle.timeRankingResultMana = join(object.add<TimeRankingResultMana>());
  battle.timeDisplayText = &buildClock(scene.mainGame->mainUIRT->object());

  // Each may open over those before it.
  battle.selectWindow = join(buildSelectWindow(*scene.windows));
  battle.housyuWindow = join(buildRewardWindow(*scene.windows));
  // This window gets no pointer to the manager, so join is not used.
  scene.singletons->selectOneWindow_HousyuKakutokuWindow = &buildResultWindow(*scene.windows);
}

}  // namespace quarvel
