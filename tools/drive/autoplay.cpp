/*
 * Plays the battle in short turns. A turn either answers a window or shops, uses skills, summons
 * and collects, then waits out its time and reports the floor and the earnings to the strategy,
 * whose choices steer the turns that follow. The commands share one player, which is made at first
 * use and needs a running battle. skipTo() goes another way: it lets the model play from the title
 * and saves the outcome, so it needs a battle that has not begun.
 */
#include "drive/autoplay.h"

#include <tuple>

#include "app/title/title_buttons.h"
#include "balance/model.h"
#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/quests/quest_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/frame_time.h"
#include "engine/lasting.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/chests/gold_chest_window.h"
#include "screens/chests/item_window.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/touch_router.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"
#include "screens/windows/window_hub.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;
using Stone = SaveDatMediator::AddSolSkillType;

// Four taps a second make a turn of 0.25 seconds.
constexpr double kTurnSeconds = 1 / Forecast::kTapsPerSecond;
// The top floor is tried at the start of every such spell.
constexpr double kSpellSeconds = 60;
// The camera follows when the tapped floor is further than this from the middle of the view.
constexpr float kCameraSlack = kFloorHeight;
constexpr float kTapHeight = 40;
constexpr double kLongestSkip = 2000 * 3600;

const GuildBousiQuest& quest() { return *SaveDataOnCloud::GetInst_ValChangeOF().guildBousiQuest; }

bool isShown(const Component* view) { return view->object().activeSelf(); }

// The newest kind's attack, once every skill of the kinds met has its first level.
const SolSkillDataMana::SkillData* nextSkill(const Army& army) {
  // With no kind unlocked the loop is passed over and the result is null, which spendSkillStones()
  // checks for.
  const int kinds = army.unlockedKinds();
  for (int kind = 0; kind < kinds; ++kind) {
    for (const auto& skill : SolSkillDataMana::GetSolSkillData(kind).skillDatas) {
      if (skill.skillType != SolSkillType::ステータス && !skill.isLearnt()) return &skill;
    }
  }
  return kinds > 0 ? SolSkillDataMana::GetSolSkillData(kinds - 1, SolSkillName::ステータスATK) : nullptr;
}

MainGame& runningGame(Driver& driver) {
  MainGame& game = *driver.scene().mainGame;
  if (!game.gameStartOn) throw DriveError("the battle has not started");
  return game;
}

}  // namespace

// The notes start from the present values, so the first takeNotes() reports just what was earned
// since. The strategy is built on the almanac, which must therefore be declared before it.
Autoplayer::Autoplayer(Driver& driver)
    : driver_(driver),
      game_(runningGame(driver)),
      almanac_(game_),
      notedTime_(Time::time()),
      notedCoins_(toAmount(SaveDatMediator::coinRuikeiExp())),
      notedResets_(Counters::resetTimes_pto7()) {}

void Autoplayer::play(double seconds) {
  playUntil([] { return false; }, seconds);
}

bool Autoplayer::playUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested ahead of the time limit, so one that comes true in the last turn still
  // counts. With 0 seconds no turn is played, and the result is whether the condition holds
  // already.
  for (const double end = Time::time() + seconds; !condition(); turn()) {
    if (Time::time() >= end || driver_.hasQuit()) return false;
  }
  return true;
}

void Autoplayer::turn() {
  const double end = Time::time() + kTurnSeconds;
  if (!answerWindow()) {
    if (strategy_.now() >= nextShopping_) {
      nextShopping_ = strategy_.now() + Strategy::kShoppingSeconds;
      shop();
    }
    useSkills();
    summon();
    collect();
  }
  // Only what the actions left of the turn is waited, which keeps the taps at their rate.
  driver_.wait(end - Time::time());
  takeNotes();
}

void Autoplayer::takeNotes() {
  const bool isOnQuest = quest().kuesutoOn > 0;
  strategy_.setQuestRunning(isOnQuest);
  if (isOnQuest) {
    const auto isMet = [](int floor) { return floor <= quest().kuesutoBestFloor; };
    // Goals at floors 10, 20 and 30 with a best floor of 25 count as 2. The count is kept for the
    // journal, which gets it once the quest is over.
    questGoals_ = static_cast<int>(std::ranges::count_if(*quest().kuriaLine, isMet));
  } else if (questGoals_ >= 0) {
    // Setting it back to -1 makes sure that a quest is noted once.
    journal().noteQuest(std::exchange(questGoals_, -1));
  }
  // The coin counter starts again with each run. Had 500 been noted and 20 earned since the reset,
  // the difference would be -480; counted from 0 it is 20.
  if (std::exchange(notedResets_, Counters::resetTimes_pto7()) != Counters::resetTimes_pto7()) {
    strategy_.startRun();
    notedCoins_ = 0;
  }
  const int floor = Counters::bestFloor_bfo0();
  // This must come before observe(), which hands the new floor to the strategy.
  if (floor != strategy_.floor()) floorsBelowTop_ = 0;
  const Amount coins = toAmount(SaveDatMediator::coinRuikeiExp());
  strategy_.observe(Time::time() - std::exchange(notedTime_, Time::time()), floor,
                    coins - std::exchange(notedCoins_, coins));
}

void Autoplayer::summon() {
  const bool isTrying = std::fmod(strategy_.stalledSeconds(), kSpellSeconds) < Strategy::kTryingShare * kSpellSeconds;
  // The best floor is a number counted from 1, the index starts at 0. With a best floor of 80 and
  // 6 floors below the top, the index is 73, or 79 during a try.
  const int index =
      std::clamp(Counters::bestFloor_bfo0() - 1 - (isTrying ? 0 : floorsBelowTop_),
                 EnemyFloorManager::ActiveFloorNumMin.GetValue(), EnemyFloorManager::ZissouFloorIndex - 1);
  const Vec2 target(0, EnemyFloorManager::GetFloorY(index) + kTapHeight);
  GameObject& camera = game_.gameCameraC->object();
  if (std::abs(camera.localPosition().y - target.y) > kCameraSlack) {
    camera.setLocalY(std::max(target.y, GameCamera::kGroundY));
  }
  // The camera must have moved by now, as the point depends on it. On a device of twice the size
  // (100, 300) becomes (200, 600), and with a device height of 1000 the flip makes that (200,
  // 400).
  const Vec2 onScreen = game_.gameCameraC->gameCamera->worldToScreen(target) * Screen::deviceSize() / Screen::size();
  const Vec2 point(onScreen.x, Screen::kDeviceHeight - onScreen.y);
  if (game_._PlayerSkillMana->skillList[PlayerSkillMana::kUltimateSummon].isRunning()) {
    driver_.drag(point, point, kTurnSeconds);
  } else {
    driver_.tap(point);
  }
}

// True if there was one. The back key accepts a notice and declines an offer.
bool Autoplayer::answerWindow() {
  if (GoldItemGetWindow& chest = *game_.windowUIMana->goldTakarabakoWindow; isShown(&chest)) {
    chest.buttonOn(Strategy::pickOffer(chest.itemList()));
    return true;
  }
  // Here the turn passes without a press, since the back key below could decline what is awaited.
  const bool awaitsQuest = game_.kuestMana->kuestuStartMati && !OverloadWindowMana::IsActiveComPopWindow();
  if (awaitsQuest) return true;
  if (MainTuchCheck::inst->IsGameTouch() && !isShown(game_.windowUIMana->takarabakoWindow)) return false;
  driver_.back();
  return true;
}

void Autoplayer::collect() {
  LeftTopButtonUIMana& buttons = *game_.mainGameUIC->leftTopButtonUIMana;
  if (!MainTuchCheck::inst->IsGameTouch()) return;
  for (const TakarabakoBounsButton* button : {buttons.buttonObj_BoxRed, buttons.buttonObj_BoxGoldLV1,
                                              buttons.buttonObj_BoxGoldLV2, buttons.buttonObj_BoxGreen}) {
    // One button a turn: its click may open a window, which the next turn has to answer first.
    if (isShown(button)) return button->btn->onClick();
  }
}

void Autoplayer::spendCrystals(const Army& army) {
  if (!game_.myMana->IsDowahuLV2() && strategy_.wantsFairies(army)) {
    MainParameMana::AddOrUseOldCrystal(-ShopParameMane::greatFairyPrice());
    game_.myMana->RunDowahuLV2();
  }
  const auto pack = Strategy::swordPack();
  if (!pack) return;
  MainParameMana::AddOrUseOldCrystal(-ShopParameMane::GetCostCrystalTimes(*pack));
  game_.mainParaMana->getItem46FromShop(ShopParameMane::GetFireSordTime(*pack));
}

void Autoplayer::spendSkillStones() {
  if (SaveDatMediator::GetSolSkillCrystal青() > 0) {
    // The stone is taken last in the condition, so none is spent without a skill that can still
    // rise.
    const auto* skill = nextSkill(Army::saved());
    if (skill && !skill->IsMaxLv() && SaveDatMediator::UseSolSkillCrystal青())
      std::ignore = skill->AddCurrentSkillLV(1, Stone::Aoi);
  }
  if (SaveDatMediator::GetSolSkillCrystal赤() > 0) {
    const auto* skill = SolSkillDataMana::GetRandomSkillNoMaxLv();
    if (skill && SaveDatMediator::UseSolSkillCrystal赤()) std::ignore = skill->AddCurrentSkillLV(1, Stone::Aka);
  }
}

void Autoplayer::shop() {
  almanac_.readItems();
  Army army = Army::saved();
  strategy_.shop(army, [&upgrades = *game_.parameMane](const Purchase& purchase) {
    // A purchase that the coins no longer cover buys nothing, like a tap on a greyed button.
    if (purchase.list == Purchase::List::Soldier) {
      std::ignore = upgrades.LvUps_My(purchase.id, purchase.levels);
    } else if (purchase.id == kEntryHero) {
      std::ignore = upgrades.LvUps_Hero(purchase.levels);
    } else if (ParameMane::skillZyouken(*upgrades.getSkillParame(purchase.id))) {
      upgrades.heroSkillLVUP(purchase.id);
    }
  });
  // The purchases have changed the save, so the army is read again before the reset and the
  // farming floor are decided.
  army = Army::saved();
  if (strategy_.wantsReset(army)) return reset();
  floorsBelowTop_ = strategy_.floor() - strategy_.farmingFloor(Forecast(almanac_, army, strategy_.floor(), {}));
  spendSkillStones();
  spendCrystals(army);
}

void Autoplayer::useSkills() {
  if (!strategy_.wantsSkills()) return;
  for (int id = 0; id < PlayerSkillMana::kCount; ++id) game_._PlayerSkillMana->SkillRun(id);
}

// The offer of a timed battle that may follow is declined like any other.
void Autoplayer::reset() {
  game_.mainParaMana->SkillReset();
  // The pop-up needs time to open before its button can be pressed.
  driver_.wait(kTurnSeconds);
  driver_.press("popup.button1");
}

Autoplayer& autoplayer(Driver& driver) {
  auto& player = lasting<std::optional<Autoplayer>>();
  // If the battle has not started, the constructor throws and the optional stays empty, so a later
  // command can try again.
  return player ? *player : player.emplace(driver);
}

void autoplay(Driver& driver, Arguments& arguments) { autoplayer(driver).play(arguments.number()); }

void autoplayUntil(Driver& driver, Arguments& arguments) {
  repeatUntil(driver, arguments, 2, [&](double seconds) { autoplayer(driver).play(seconds); });
}

MainGame& gameForModel(Driver& driver) {
  const GameScene& scene = driver.scene();
  if (scene.game->activeInHierarchy()) throw DriveError("the battle has already begun");
  driver.waitUntil([] { return TitleMana::GetTitleType() == TitleMana::TitleType::画面タップ可能; }, "the title");
  return *scene.mainGame;
}

void skipTo(Driver& driver, Arguments& arguments) {
  const int floor = arguments.integer();
  if (floor < 1 || floor > Model::kTopFloor) throw DriveError("there is no such floor");
  MainGame& game = gameForModel(driver);
  Model model(game);
  if (!model.playToFloor(floor, kLongestSkip)) throw DriveError("the model does not get that far");
  model.save();
  driver.frame();  // which writes the save
}

}  // namespace quarvel
