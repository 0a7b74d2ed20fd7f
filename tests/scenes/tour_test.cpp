// The tour of every screen, list, window and pop-up, in each language, with a beginner's numbers and with those of the
// top floor. To see it: QUARVEL_PICTURES=FOLDER build/test-scenes --gtest_filter='*/fr_late'

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/error_popups.h"
#include "app/sharing.h"
#include "battle/main_game.h"
#include "battle/units/unit_table.h"
#include "economy/hub.h"
#include "economy/items/item_table.h"
#include "economy/login_bonus.h"
#include "economy/quests/quest_manager.h"
#include "economy/ranking/network.h"
#include "economy/ranking/timed_battle.h"
#include "economy/upgrades/hero_skills.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "scenes/proofreader.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/options/review_window.h"
#include "screens/overlays/loading_screen.h"
#include "screens/rewards/login_calendar.h"
#include "screens/skills/skill_list.h"
#include "screens/skills/skill_window.h"
#include "screens/skills/soldier_window.h"
#include "screens/timed_battle/result_window.h"
#include "screens/timed_battle/select_window.h"
#include "screens/windows/window_hub.h"
#include "skills/skill_table.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

// The numbers a tour is played with. The coins are text because the late amount, 8.8888e400, is
// beyond what a double can hold.
struct Stage {
  const char* name;
  int floor;
  const char* coins;
  int crystals;
  int fighterLevel;
  int itemLevel;
};
// GoogleTest finds this by the argument's type and prints the stage's name in place of its bytes.
void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.name; }

constexpr Stage kEarly{"early", 12, "4321", 25, 9, 1};
constexpr Stage kLate{"late", 2499, "8.8888e400", 88'888, 8888, 888};

// Each visit starts on the view where the one before it ended and uses what earlier visits gave,
// so the order of the calls in the test matters. A visit must close what it opens, or the next
// one's presses and back keys land on the wrong window.
class Tour : public GameTest, public testing::WithParamInterface<std::tuple<const char*, Stage>> {
 protected:
  void visitTitle();
  void visitBackup();
  void enterBattle();
  void visitDisplay();
  void visitLists();
  void visitSkills();
  void visitChests();
  void visitBonuses();
  void visitVideos();
  void visitOptions();
  void visitNotices();
  void visitTimedBattle();
  void visitNewDungeon();

  template <class... Values>
  void run(fmt::format_string<Values...> script, Values&&... values) {
    driver.run(fmt::format(script, std::forward<Values>(values)...));
  }
  // Leaves the window open, for visits that go on to press something in it.
  void see(const std::string& window) { reader.readWindow(window, window); }
  // Reads a window and leaves it with the back key.
  void glance(std::string_view window, const std::string& stop) {
    reader.readWindow(window, stop);
    driver.back();
  }
  void popup(const std::string& stop) { glance("popup", stop); }
  void giveEveryItem();
  void readList(const std::string& tab, int rows);

  MainGame& game() { return *driver.scene().mainGame; }
  WindowUIMana& hub() { return *game().windowUIMana; }
  MainParameMana& economy() { return *game().mainParaMana; }

  // Members are initialised in the order they are declared, so the language and stage must stay
  // above isLate and reader, which are made from them.
  const std::string language = std::get<0>(GetParam());
  const Stage stage = std::get<1>(GetParam());
  const bool isLate = stage.floor == kLate.floor;
  Proofreader reader{driver, language + "_" + stage.name};
};

void Tour::giveEveryItem() {
  for (const ItemData_DO& item : ItemDataMana::GetItemData_DO_A()) {
    // A maximum of 0 means no limit. At the late level of 888, an item with a maximum of 50 is
    // given 50 and one with 0 is given 888.
    run("give item {} {}", item.itemID, item.max == 0 ? stage.itemLevel : std::min(stage.itemLevel, item.max));
  }
}

void Tour::visitTitle() {
  // The language and the consent requirement are set before the first reading, so that the opening
  // views already show them.
  run("device language {}\nset standins.consent.required true", language);
  run("set standins.web.new_app_link https://example.org/next\nset standins.web.new_app_times 1\nwait 0.5");
  reader.read("loading");
  run("wait-for-button 10 consent.accept");
  see("consent");
  run("press consent.accept\nwait 7");
  glance("notice", "new_game_notice");
  driver.wait(1);
  reader.read("title");
  // The back key on the bare title brings up the question whether to quit, and glance() leaves
  // that with a second back.
  driver.back();
  glance("quit", "title_quit");
  // A Japanese device is offered no other language.
  if (language == "ja") return;
  run("press title.language");
  glance("language", "language");
}

void Tour::visitBackup() {
  // The network is cut first to bring up the offline notice, and is back before the real backup.
  run("net off\npress title.backup");
  glance("notice", "backup_offline");
  run("net on\nwait 1\npress title.backup");
  reader.readWindow("notice", "backup_choice");
  // The button is found by its caption, looked up in the current language, so the same step works
  // in each tour.
  driver.press(L::g("バックアップ_する"));
  reader.readWindow("notice", "backup_question");
  run("press notice.yes\nwait 1");
  reader.read("backup_working");
  glance("notice", "backup_done");
  // Asks again right after the backup that has just finished, which is what brings up the notice
  // that it is too soon.
  run("press title.backup\nwait 1");
  driver.press(L::g("バックアップ_する"));
  glance("notice", "backup_too_soon");
  run("press title.backup\nwait 1");
  driver.press(L::g("復元"));
  reader.readWindow("notice", "restore_question");
  run("press notice.yes\nwait 1");
  // Leaves the comparison with the back key and presses none of its buttons.
  glance("notice", "restore_comparison");
}

void Tour::enterBattle() {
  run("start\nwait 1");
  // Read before anything is given, so the first view of the battle is without the stage's coins
  // and levels.
  reader.read("battle");
  run("give coins {}\ngive crystals {}\ngive hero-skill 0 {}", stage.coins, stage.crystals, stage.fighterLevel);
  for (int kind = 0; kind < (isLate ? kSoldierKinds : 2); ++kind) run("give soldier {} {}", kind, stage.fighterLevel);
  // The early tour gets its items later, in visitLists(), after its item list has been read
  // without them.
  if (!isLate) return;
  for (int skill = kEntrySummon; skill <= kEntryFame; ++skill) run("give hero-skill {} 5", skill);
  giveEveryItem();
}

void Tour::visitDisplay() {
  // The numbered fields use each value twice: both chests get 12 early and 2499 late, both skill
  // crystals 2 and 889. visitSkills() and visitChests() later press the event buttons for these.
  run("give chest red {0}\ngive chest gold {0}\ngive skill-crystals blue {1}\ngive skill-crystals red {1}", stage.floor,
      stage.itemLevel + 1);
  if (isLate) run("press skill.doping\npress skill.gold_rain");
  run("tap 360 600\nwait 0.5");
  reader.read("display");
  run("press skill_damage\nwait 0.2");
  reader.read("skill_damage");
  run("press skill_damage");
}

void Tour::readList(const std::string& tab, int rows) {
  run("press tab.{}\nwait 0.3", tab);
  reader.read(tab + "_list");
  // Each drag counts as two rows. The shop's 9 rows make five rounds: the first two are read as
  // "shop_scrolled", the other three as "shop_end". With 0 rows only the list as it opens is read.
  for (int row = 0; row < rows; row += 2) {
    driver.tap({60, 820});  // brings up a preview
    reader.read(tab + "_preview");
    driver.tap({60, 950});
    reader.read(tab + "_preview");
    run("drag 60 1150 60 870 0.5");
    reader.read(tab + (row + 6 < rows ? "_scrolled" : "_end"));
  }
}

void Tour::visitLists() {
  readList("hero", kEntryCount);
  readList("soldier", isLate ? kSoldierKinds : 4);
  if (!isLate) {
    // Reads the item list as a beginner has it; the items given next fill it for the full reading
    // below.
    readList("item", 0);
    giveEveryItem();
  }
  readList("shop", 9);
  readList("item", ItemID::kCount);
  run("press list.help");
  popup("item_help");
  // Changes the button type in the options, then goes back to the soldier list to read it with the
  // other buttons.
  run("press options\npress options.button_type\nback\npress tab.soldier\nwait 0.6");
  reader.read("bulk_buttons");
  run("press list.close");
}

void Tour::visitSkills() {
  auto& soldier = *driver.scene().windows->getInChildren<SoldierDetailWindow>();
  SolSkillDetailWindow& skill = *hub()._SolSkillDetailWindow;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    for (const auto& held : SolSkillDataMana::GetSolSkillData(kind).skillDatas) {
      // Soldiers of an even kind get the skill's top level and odd ones one less, so both states
      // are read: of a maximum of 10, kind 2 gets 10 and kind 3 gets 9.
      if (isLate) run("give skill {} {} {}", kind, held.skillIndex, held.maxLv - kind % 2);
      skill.OpenOnlyInfo(true, kind, held.skillIndex);
      // Only the first kind waits for the window to open and settle. The later ones are read at
      // once, under the same stop, so they are checked but not pictured.
      if (kind == 0) see("skill");
      reader.read("skill");
    }
    skill.Close();
    soldier.Open(kind);
    if (kind == 0) see("soldier");
    reader.read("soldier");
    soldier.BUTTON_close();
  }
  SolSkillDetailWindow::ActSetume();
  popup("skill_help");
  run("press event.blue_crystal");
  glance("skill_list", "skill_list");
  run("press event.red_crystal\nwait 1.5");
  glance("skill", "skill_by_chance");
  run("give hero-skill {} {}", int{kEntryAutoSeal}, isLate ? 8 : 1);
  hub().onZitouHuinOption();
  glance("auto_seal", "auto_seal");
}

void Tour::visitChests() {
  run("press event.red_chest");
  glance("item", "item");
  run("press event.gold_chest2");
  // Stays open, since the next press picks a chest inside it.
  see("gold_chest");
  run("press gold_chest.0");
  glance("item", "gold_item");
}

void Tour::visitBonuses() {
  LoginBonusMana& login = *economy().loginBonusMana;
  login.NormalRoguinBonusGetWinStart(1, {});
  popup("login_bonus");
  login.NormalRoguinBonusNoGetWinStart({});
  popup("login_bonus_taken");
  login.NormalRoguinBonusNoNetWinStart();
  popup("login_bonus_offline");
  // The calendar is opened with 3 and 4 early, and with 1003 and 1004 late, which tries numbers of
  // four digits.
  const int streak = isLate ? 1004 : 4;
  login.loguinBonusPlusWindow->Open(streak - 1, streak, stage.itemLevel);
  driver.wait(1);
  see("calendar");
  run("press calendar.help");
  popup("calendar_help");
  run("press calendar.close\naway 43200");
  popup("offline_bonus");
}

void Tour::visitVideos() {
  run("wait-for 15 video_ready == true");
  hub().dougaWindowStart();
  see("cloud_chest");
  run("press cloud_chest.watch\nwait 1");
  // The video is read twice, while it plays and again once its close button has come.
  reader.read("video");
  run("wait-for-button 6 video.close\nwait 5");
  reader.read("video_finished");
  run("press video.close");
  popup("video_reward");
  hub().RewardFailed();
  driver.wait(0.3);
  reader.read("video_failed");
  // The back key is pressed only if a pop-up is open, because on the bare battle it would bring up
  // the question whether to quit, as visitNotices() does on purpose.
  if (OverloadWindowMana::IsActiveComPopWindow()) driver.back();
  driver.wait(3);  // for the reward's crystals to fly off
}

void Tour::visitOptions() {
  run("press options");
  see("options");
  run("press options.records");
  see("records");
  run("press records.help");
  popup("attack_help");
  driver.back();
  // Each name serves as the button, the window and the stop.
  for (const std::string page : {"credits", "report"}) {
    run("press options.{}", page);
    glance(page, page);
  }
  run("press options.privacy");
  popup("privacy");
  run("press options.share");
  popup("shared");
  run("press options.ranking");
  if (!isLate) {
    popup("ranking_locked");
    // Floor 12 leaves the ranking locked, so the best floor is raised to 200 just for the press
    // and then put back. The late tour gets in with its own floor.
    DataVIro81Wrapper::bestFloor_bfo0(200);
    run("press options.ranking");
    DataVIro81Wrapper::bestFloor_bfo0(stage.floor);
  }
  driver.wait(3);
  see("ranking");
  run("press ranking.tab.5\nwait 1");
  reader.read("ranking_by_time");
  while (OverloadWindowMana::IsActiveComPopWindow()) driver.back();
  // The loop above has closed the pop-ups, so these two leave the ranking and then the options.
  run("back\nback");
}

void Tour::visitNotices() {
  OuenWindowC& review = *hub()._QORSnsMana->ouenWinC;
  // Each answer leads to its own view in the same window, so the review is started afresh for
  // both.
  for (const std::string answer : {"yes", "no"}) {
    review.ouenWinStart(0);
    see("review");
    run("press review.{}", answer);
    glance("review", "review_" + answer);
  }
  hub().onMessegeWindow(1, 1, "Double coins this weekend!", "0", "1", "0");
  see("message");
  run("press message.yes\nback");
  glance("quit", "quit");
  ErrorInfoPop::NetErrorSmall();
  popup("offline");
  AllLoadingScreen::inst->on();
  // The loading screen is not built like a window; see() finds it because layerOf() knows its
  // name.
  see("loading_screen");
  AllLoadingScreen::inst->off();
}

void Tour::visitTimedBattle() {
  TimeRankingMana& battle = *economy().timeRankingMana;
  battle.BUTTON_selectWindow();
  see("timed_select");
  run("press ten_minutes.rewards");
  glance("timed_rewards", "timed_rewards");
  for (const auto trouble :
       {TimeRankingMana::Trouble::NoNetwork, TimeRankingMana::Trouble::Refused, TimeRankingMana::Trouble::WrongClock}) {
    // The three troubles share one stop: all are checked, and the first is pictured.
    battle.openMaintenanceWindow(trouble);
    popup("timed_trouble");
  }
  run("net off");
  // Sent with the network off, so that the failure's pop-up appears.
  battle.timeRankingNetworkMana->sendFloor_startWWW(stage.floor);
  popup("timed_unsent");
  run("net on\nwait-for 15 video_ready == true");
  // Opens the result directly with made-up values, so no timed battle has to be played.
  SelectOneWindow_HousyuKakutokuWindow::inst->openTimeRankingRes(TimeRankingMana::timeLimitText(battle.kTenMinutes),
                                                                 stage.floor, 100, "B → A",
                                                                 *battle.timeRankingHousyuMana.GetHousyu(2, 1));
  glance("timed_result", "timed_result");
  // Nothing is pressed in between: leaving the result brings up the extra reward.
  glance("extra_reward", "extra_reward");
}

void Tour::visitNewDungeon() {
  DataVIro81Wrapper::resetTimes_pto7(1);
  // The early tour's floor of 12 becomes 100 here, while the late one keeps 2499. It must be set
  // before the reset.
  DataVIro81Wrapper::bestFloor_bfo0(std::max(stage.floor, 100));  // high enough for a quest
  economy().SkillReset();
  // Not popup(), which would close the window with the back key before its button is pressed.
  reader.readWindow("popup", "new_dungeon");
  run("press popup.button1");
  popup("timed_offer");
  run("wait-for-button 20 popup.button1");
  popup("quest_start");
  run("wait-for-button 5 event.quest\nwait 1");
  // The quest window may already be open by itself, which its close button shows; the event button
  // is pressed only if it is not.
  if (!driver.findButton("quest.close")) run("press event.quest");
  glance("quest", "quest");
  game().kuestMana->endKuesto();
  popup("quest_end");
  // The magic stone draws its items at a new dungeon.
  run("press tab.item\nwait 0.3");
  reader.read("power_up_board");
  run("press power_up");
  popup("power_up");
}

TEST_P(Tour, EveryTextIsWholeAndLegible) {
  visitTitle();
  // The floor is given on the title, ahead of the backup and of the start in enterBattle().
  run("reach {}", stage.floor);
  visitBackup();
  enterBattle();
  visitDisplay();
  visitLists();
  visitSkills();
  visitChests();
  visitBonuses();
  visitVideos();
  visitOptions();
  visitNotices();
  visitTimedBattle();
  visitNewDungeon();
  // Comes last, as nothing after it closes the window.
  ErrorInfoPop::DiskFullError();
  see("storage");

  // Checked after all the visits, so that the texts looked up along the way are covered.
  EXPECT_THAT(L::missingKeys(), testing::IsEmpty());
  std::set<std::string> unseen = reader.unseenWindows();
  // visitTitle() skips the language window on a Japanese device, so there it is rightly unseen.
  if (language == "ja") unseen.erase("language");
  EXPECT_THAT(unseen, testing::IsEmpty()) << "every window belongs in the tour";
}

// Eight languages with two stages make sixteen tours.
INSTANTIATE_TEST_SUITE_P(All, Tour,
                         testing::Combine(testing::Values("ja", "en", "zh_CN", "zh_TW", "ko", "es", "id", "fr"),
                                          testing::Values(kEarly, kLate)),
                         [](const auto& info) {
                           // Gives names such as "fr_late", the same as the prefix of that tour's
                           // pictures.
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace quarvel
