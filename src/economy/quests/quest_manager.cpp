/*
 * Runs a quest from the game reset that brings it to the payment of its rewards.
 * kuesutoStartHantei decides on the quest and its length, the start window leads to startKuesut,
 * which stores the goals, and update then checks floors and clock until endKuesto pays and clears
 * them. The saved record holds the state, and a kuesutoOn above zero is what keeps the checks
 * going. After a restart, resumeSavedQuest restores the veteran flag and the display from that
 * record.
 */
#include "economy/quests/quest_manager.h"

#include "app/audio/sound_effects.h"
#include "app/startup/sequence.h"
#include "battle/camera/game_camera.h"
#include "battle/camera/reset_animation.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "economy/quests/quest_goals.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ids.h"
#include "foundation/system/clock.h"
#include "foundation/system/debug_switches.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/rewards/quest_window.h"
#include "screens/windows/popup.h"

namespace quarvel {

namespace {

// Values of `kuesutoOn`.
constexpr int kNoQuest = 0;
// These values are kept in the save, and a running quest is recognised by being greater than
// kNoQuest. Changing the numbers would misread existing saves.
constexpr int kNormalQuest = 1;
constexpr int kVeteranQuest = 2;

constexpr int kMinFloor = 100;  // of the run that ends
constexpr int kFirstQuestSeconds = 600;
constexpr float kCheckInterval = 0.5f;

// Progress is noted without marking the record: the next save that anything else causes takes it along.
GuildBousiQuest& quest() { return *SaveDataOnCloud::GetInst_ValChangeOF().guildBousiQuest; }
GuildBousiQuest& questToSave() { return *SaveDataOnCloud::GetInst_ValChangeON().guildBousiQuest; }

double shareOf(int itemID) { return KakeraParameMane::GetPara1(itemID) * 0.01f; }

bool drawWhetherQuestArises() {
  if (quest().kuesutoOn > kNoQuest || ItemFuncExtends::GetItemLV(ItemID::i39ギルド帽子) == 0) return false;
  if (DataVIro81Wrapper::bestFloor_bfo0() < kMinFloor) return false;
  // The first quest is certain once the conditions above hold. Later, a share of 0.5 gives a bound
  // of 0.5 against draws up to 1.1, about 45 percent; even a share of 1 gives only some 84.
  return quest().kueStartTimes == 0 ||
         Random::range(0.0f, 1.1f) < static_cast<float>(shareOf(ItemID::i39ギルド帽子) * 0.85f + 0.075f);
}

// 8 to 13 minutes, the longest ones rarely.
int drawSeconds() {
  if (quest().kueStartTimes == 0) return kFirstQuestSeconds;
  const int minutes = Random::range(8, 12);
  // The first draw gives 8 to 11, and only 11 is extended, by up to one minute or up to two. So 12
  // comes about once in ten and 13 once in 24.
  return 60 * (minutes < 11 ? minutes : minutes + Random::range(0, 2 + Random::range(0, 2)));
}

// The first veteran quest comes sooner than the hat's odds would have it.
bool drawWhetherVeteran() {
  const auto odds = static_cast<float>(shareOf(ItemID::i54歴戦の帽子));
  // Until a veteran quest has been counted, a failed roll gets a second one at 30 percent. Odds of
  // 0.1 thus become 0.1 + 0.9 * 0.3 = 0.37.
  return Random::value() < odds || (odds > 0.01f && quest().rekisenTimes == 0 && Random::value() < 0.3f);
}

// Cuts a copy of the saved goals at the first one above the height reached, which is right only
// because floors ascend. The quest's own best is included, so a goal once reached stays reached if
// the run's best is lower. With no stored goals the result is empty.
std::vector<QuestGoal> goalsReached() {
  const int height = std::max(DataVIro81Wrapper::bestFloor_bfo0(), quest().kuesutoBestFloor);
  std::vector<QuestGoal> goals = savedGoals(quest());
  goals.erase(std::ranges::find_if(goals, [height](const QuestGoal& goal) { return goal.floor > height; }),
              goals.end());
  return goals;
}

}  // namespace

void KuesutoMana::start() { spawn(*this, resumeSavedQuest()); }

Task<> KuesutoMana::resumeSavedQuest() {
  while (!StaticSceneInitMana::IsSystemComp) co_await nextFrame();
  if (quest().kuesutoOn <= kNoQuest) co_return;

  // The flag itself is not saved, so it is derived here, before the window and the icon use it.
  isRekisenKuesutoON = quest().kuesutoOn == kVeteranQuest;
  // A quest marked as running but without goals has nothing to show or pay, so it is dropped.
  if (savedGoals(quest()).empty()) {
    questToSave().kuesutoOn = kNoQuest;
  } else {
    Updateボタンとウィンドウの両方の更新();
  }
}

bool KuesutoMana::kuesutoStartHantei() {
  kuestuStartMati = drawWhetherQuestArises();
  // Written only for a new quest, as the length of one still running is in the same field. It is
  // set before the player accepts, because the start window names the minutes and drawGoals
  // depends on them.
  if (kuestuStartMati) questToSave().kuestMaxTime = drawSeconds();
  isRekisenKuesutoON = kuestuStartMati && drawWhetherVeteran();
  return kuestuStartMati;
}

void KuesutoMana::OpenStartKuesutoWindow() {
  const std::string minutes = std::to_string(quest().kuestMaxTime / 60);
  const std::string text =
      L::g("クエストが発生しました") + "\n" + QORStr::Rep(L::gTMP("新ダンジョンから10分後、"), "[0]", minutes);
  OverloadWindowMana::ComMesageButton1(L::g("クエスト"), text, L::gTMP("開始"), [this] {
    startKuesut();
  })->SetWH(540, 400);
}

std::vector<QuestGoal> KuesutoMana::drawGoals() const {
  GuildBousiQuest& record = questToSave();
  // Built before the counters below go up: firstVeteran would otherwise be false even on the first
  // veteran quest.
  const QuestSetting setting{.seconds = record.kuestMaxTime,
                             .veteran = isRekisenKuesutoON,
                             .firstVeteran = record.rekisenTimes <= 0,
                             .bestFloor = DataVIro81Wrapper::bestFloorSum_gei6(),
                             .bestQuestFloor = record.kuesutoBestFloorSum};
  ++record.kueStartTimes;
  // A negative count from the save is treated as none, so the first veteran quest makes it 1.
  if (isRekisenKuesutoON) record.rekisenTimes = std::max(record.rekisenTimes, 0) + 1;
  return drawQuestGoals(setting);
}

void KuesutoMana::startKuesut() {
  kuestuStartMati = false;
  GuildBousiQuest& record = questToSave();
  storeGoals(record, drawGoals());
  record.kuesutoOn = isRekisenKuesutoON ? kVeteranQuest : kNormalQuest;
  record.kuestStartTime = QORTime::getNowTime();
  // Must be cleared before the display is refreshed, since checkFloor keeps the maximum and would
  // carry the last quest's best floor into this one.
  record.kuesutoBestFloor = 0;

  Updateボタンとウィンドウの両方の更新();
  DataVIro81Wrapper::Save();
}

void KuesutoMana::Updateボタンとウィンドウの両方の更新() {
  // Makes checkFloor fill the window's rows again even if the last goal reached is the same number
  // as before.
  shownGoal_.reset();
  kuestWindowC->ReInit(quest().kuestMaxTime, isRekisenKuesutoON);
  checkFloor();
  mainC->mainGameUIC->leftTopButtonUIMana->Kuesuto_ON();
  kuesutoButtonIcoImage->ico->sprite = isRekisenKuesutoON ? sr2 : sr1;
}

void KuesutoMana::update() {
  if (quest().kuesutoOn <= kNoQuest) return;
  eefi_ += Time::deltaTime();
  if (eefi_ < kCheckInterval) return;
  // Dropping the remainder costs no quest time, because the time left is worked out from the clock
  // and not from these intervals.
  eefi_ = 0;
  checkProgress();
}

void KuesutoMana::checkProgress() {
  GuildBousiQuest& record = quest();
  const double now = QORTime::getNowTime();
  // Goals reached by then are still paid, as this goes through the same endKuesto as a normal end.
  if (now < record.kuesutoChTime) {
    // Setting the clock back buys no time.
    endKuesto();
    return;
  }
  record.kuesutoChTime = now;
  // Comes before the time test below, so that floors climbed since the last check still count when
  // the quest ends now.
  checkFloor();

  const double elapsed = now - record.kuestStartTime;
  // Part seconds are dropped from the elapsed time: 600 seconds with 35.7 gone leaves 565.
  const int left = counterToInt(record.kuestMaxTime - std::trunc(elapsed));
  kuestWindowC->numFloorText->setText(std::to_string(record.kuesutoBestFloor));
  kuestWindowC->numTimeText->setText(fmt::format("{}:{}", left / 60, left % 60));
  if (elapsed > record.kuestMaxTime) endKuesto();
}

void KuesutoMana::checkFloor() {
  quest().kuesutoBestFloor = std::max(quest().kuesutoBestFloor, DataVIro81Wrapper::bestFloor_bfo0());
  const int lastGoal = static_cast<int>(goalsReached().size()) - 1;
  // The rows are refilled only when the last goal changes. An empty shownGoal_ differs even from
  // -1, so the first check after a reset fills them too.
  if (std::exchange(shownGoal_, lastGoal) != lastGoal) {
    kuestWindowC->SetBlock(lastGoal, savedGoals(quest()), getHousyuTimes());
  }
}

KuesutoMana::Totals KuesutoMana::getHousyuTimes() {
  Totals totals;
  for (const QuestGoal& goal : goalsReached()) {
    totals.crystals += goal.crystals;
    totals.chests += goal.chests;
  }
  return totals;
}

void KuesutoMana::endKuesto() {
  kuestuStartMati = false;
  // Taken before the stored goals are dropped below, because the closing window still needs the
  // totals.
  const Totals earned = getHousyuTimes();
  MainParameMana::AddOrUseOldCrystal(earned.crystals);
  for (const QuestGoal& goal : goalsReached()) {
    // The parentheses matter: they make a list of that many equal entries, so 3 chests of floor
    // 950 give 949 three times. Braces would make a list of two numbers. The clamp keeps a
    // negative or huge count out of the vector's size.
    const std::vector<int> floors(std::clamp(goal.chests, 0, ItemFuncExtends::kMaxUnopenedChests), goal.chestFloor - 1);
    mainC->mainParaMana->setNotGetItem(floors, true);
  }

  GuildBousiQuest& record = questToSave();
  record.kuestGetCrystal += earned.crystals;
  // This record feeds the next drawGoals, so a good quest spreads later goals further apart.
  record.kuesutoBestFloorSum = std::max(record.kuesutoBestFloorSum, record.kuesutoBestFloor);
  // Without this the next check would pay the same goals again. The flag, the goals and the
  // rewards go into the one save below.
  record.kuesutoOn = kNoQuest;
  storeGoals(record, {});
  DataVIro81Wrapper::Save();

  ForceCloseKuestWindow();
  OpenEndKuesutoWindow(earned);
  mainC->mainGameUIC->leftTopButtonUIMana->Kuesuto_OFF();
}

void KuesutoMana::OpenEndKuesutoWindow(Totals earned) {
  std::string text = L::g("クエストが終了し") + "\n";
  // A quest that earned nothing shows only the line saying that it ended.
  if (earned.crystals != 0 || earned.chests != 0) text += L::gTMP("以下を獲得しました") + "\n";
  if (earned.crystals != 0) text += fmt::format(" {} x {}\n", L::GetIcoクリスタル(), earned.crystals);
  if (earned.chests != 0) text += fmt::format(" {} x {}", L::GetIco赤宝箱(), earned.chests);
  OverloadWindowMana::ComMesageButton1(L::g("クエスト"), text, L::gTMP("はい_了解"))->SetWH(560, 420);
  MainGameUI::CloseBotMainListWindow();
  AudioSound::Sound_System_BunusGet();
}

void KuesutoMana::ForceCloseKuestWindow() { kuestWindowC->object().setActive(false); }

void KuesutoMana::BUTTON_OpenKuestWindow() {
  kuestWindowC->Open();
  MainGameUI::CloseBotMainListWindow();
}

void KuesutoMana::BUTTON_Debug_StartKuest() {
  if (!DebugCheckBox::inst().isDebugLogALL) return;
  mainC->gameCameraC->resetAnime->StartGameResetAnime();
  mainC->gameCameraC->resetAnime->StartResetAnime_CheckGirudoBousi();
}

}  // namespace quarvel
