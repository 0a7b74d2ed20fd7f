/*
 * Pays a reward that is owed for a video, once no video is playing and a short count has run out.
 * The window's side reports through static flags, which update reads frame by frame, while the
 * debt itself is kept in the local save data. Paying credits the crystals, clears the debt, saves
 * both and shows a popup.
 */
#include "ads/extra_reward_watcher.h"

#include <fmt/format.h>

#include <utility>

#include "app/audio/sound_effects.h"
#include "app/error_popups.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "engine/frame_time.h"
#include "foundation/text/localisation.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/videos/extra_reward_window.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

constexpr float kPauseBeforePaying = 0.5f;

}  // namespace

void DougaAdHousyuKansiUpd::PlayDouga() {
  Is動画再生中 = true;
  Is動画終了タイマー = kPauseBeforePaying;
}

void DougaAdHousyuKansiUpd::CloseDouga() {
  Is動画再生中 = false;
  // Set afresh at the end because update does not count during the video; payment thus comes 0.5 s
  // after the close.
  Is動画終了タイマー = kPauseBeforePaying;
}

void DougaAdHousyuKansiUpd::Close動画広告タイムランキング追加報酬_再生せずに閉じた() {
  Isタイムランキング追加報酬のウィンドウ開いたけど動画を再生せずに閉じた = true;
}

void DougaAdHousyuKansiUpd::Open動画広告タイムランキング追加報酬() {
  if (!_DougaAdTimeRankingTuikaHousyuWindow->OpenAndCheck()) ErrorInfoPop::NetErrorSmall();
}

void DougaAdHousyuKansiUpd::update() {
  // Reading the flag also clears it, so each close asks for the button once.
  if (std::exchange(Isタイムランキング追加報酬のウィンドウ開いたけど動画を再生せずに閉じた, false)) {
    MainGame::inst->mainGameUIC->leftTopButtonUIMana->BtnOn_タイムランキング追加報酬再生待ち();
  }
  if (Is動画再生中) return;
  Is動画終了タイマー -= Time::deltaTime();
  // The count is 0 when the program starts, so a reward still owed from an earlier run is due at
  // the first update.
  if (Is動画終了タイマー <= 0 && SaveDataNoCloud::GetInst_ValChangeOF().LeftReward_TimeRankingTuikaHousyu) pay();
}

void DougaAdHousyuKansiUpd::pay() {
  constexpr int kCrystals = DougaAdTimeRankingTuikaHousyuWindow::HousyuSkillUp1Times;
  SaveDatMediator::AddSolSkillCrystal青(kCrystals);
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  // update tests this flag on every frame, so leaving it set would pay again on the next one.
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_TimeRankingTuikaHousyu = false;
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);

  MainGameUI::CloseBotMainListWindow();
  const std::string text =
      fmt::format("{}\n{}x{}", L::gTMP("報酬を獲得しました！海外は以下を獲得しました"), L::GetIcoスキル青(), kCrystals);
  CommonPopWindow* popup = OverloadWindowMana::ComMesageButton1(L::gTMP("報酬"), text, L::gTMP("閉じる"));
  popup->SetWH(500, 360);
  popup->SetIco(44, 44, IcoGraMana::inst->icoSolSkill1);
  popup->SetLineSpacing(0);
  AudioSound::Sound_System_BunusGet();
}

}  // namespace quarvel
