/*
 * Offers a video for crystals and records the reward that it earns. Open() picks one of two
 * layouts by whether the player owns the quartz, and takes the chances for it from a table that is
 * read once. BUTTON_Show() hides the window, checks for a connection and goes on to showVideo(),
 * whose callbacks write the pending reward and tell the window hub how the video ended. Close() is
 * the other way out: it counts the refusal and shortens the wait for the next chest.
 */
#include "screens/videos/cloud_chest_window.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "ads/analytics.h"
#include "ads/mediation.h"
#include "app/audio/music.h"
#include "app/error_popups.h"
#include "battle/main_game.h"
#include "economy/bonus_boxes.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "engine/while_alive.h"
#include "foundation/ids.h"
#include "foundation/scene/scene_tools.h"
#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"
#include "foundation/text/text_tools.h"
#include "online/time/server_time.h"
#include "platform/device/device.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr int kQuartz = ItemID::i55青い水晶＿;
constexpr int kFallbackLevel = 1;
constexpr int kFewestCrystals = 2;
constexpr float kPlainHeight = 420;
constexpr float kQuartzHeight = 640;
constexpr float kDeclinedWaitShare = 0.1f;  // of the usual wait for a cloud chest

struct Odds {
  DougaAdKakuninWindow::Chances crystals;
  DougaAdKakuninWindow::Chances chests;
};

// The chances of one of three outcomes, each a share of 1, and together the whole of it: the draw takes the last one
// for what the first two leave, so the window would show other chances than it pays.
DougaAdKakuninWindow::Chances readChances(const TableFile::Row& row, const std::array<std::string_view, 3>& columns) {
  constexpr float kSumTolerance = 1e-3f;
  DougaAdKakuninWindow::Chances chances{};
  for (std::size_t i = 0; i < columns.size(); ++i) chances[i] = row.real(columns[i], 0, 1);
  // Shares of 0.5, 0.3 and 0.2 pass, even with a small rounding error; 0.5, 0.3 and 0.1 miss the
  // whole by 0.1 and are refused.
  if (std::abs(chances[0] + chances[1] + chances[2] - 1) > kSumTolerance) {
    row.refuse(fmt::format("{}, {} and {} must add up to 1", columns[0], columns[1], columns[2]));
  }
  return chances;
}

std::map<int, Odds> loadOdds() {
  const TableFile table = TableFile::asset("tables/video_rewards.tsv");
  std::map<int, Odds> odds;
  for (const auto& row : table) {
    const Odds level{readChances(row, {"crystals2", "crystals3", "crystals4"}),
                     readChances(row, {"chests0", "chests1", "chests2"})};
    // emplace() leaves an existing level alone and returns false, which reveals a duplicate row.
    if (!odds.emplace(row.integer("level", 0), level).second) row.refuse("the level has a row already");
  }
  // oddsAt() falls back on this level through at(), which throws if the level is absent.
  if (!odds.contains(kFallbackLevel)) table.refuse("level 1 is missing");
  return odds;
}

const Odds& oddsAt(int level) {
  // Loaded at the first call and never changed afterwards, so the references handed out stay
  // valid.
  static const std::map<int, Odds> odds = loadOdds();
  // A level without a row of its own, however high, gets the chances of level 1.
  return odds.at(odds.contains(level) ? level : kFallbackLevel);
}

std::string describe(const std::string& offer, const std::string& hint) {
  return offer + "<size=80%>\n\n" + QORStr::Rep(hint, "[0]", L::gTMP("青い水晶"));
}

std::string chanceLine(int count, float chance) {
  // A chance of 0.25 reaches formatNumber() as 25; the size tag then goes in front of the percent
  // sign.
  const std::string percent = QORStr::Rep(L::percent(L::decimal(formatNumber(chance * 100))), "%", "<size=80%>%");
  return fmt::format("x {}     {}", count, percent);
}

void beginVideo() {
  FirebaseMana::SendEvent(FirebaseMana::Event_Reward_KumoTakarabako);
  AudioBGM::muteForVideo();
}

void keepReward() {
  // The reward action and the close can both come here for one video. The flag stops the second
  // call, so the id made by the first one stays.
  if (SaveDataNoCloud::GetInst_ValChangeOF().LeftReward_AoBox) return;
  SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeON();
  record.LeftReward_AoBox = true;
  record.LeftReward_AoBoxID = platform::device().newUuid();
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
}

}  // namespace

DougaAdKakuninWindow::Chances DougaAdKakuninWindow::GetCrystalKakuritu(int item55LV) {
  return oddsAt(item55LV).crystals;
}

DougaAdKakuninWindow::Chances DougaAdKakuninWindow::GetItemKakuritu(int item55LV) { return oddsAt(item55LV).chests; }

void DougaAdKakuninWindow::Open() {
  WinActiveTrueAndEscape();
  textList[kTitle]->setText(L::gTMP("ボーナス！"));
  textList[kGainLabel]->setText(L::gTMP("獲得_見出し"));
  for (const TextSlot slot : {kPlainWatch, kQuartzWatch}) textList[slot]->setText(L::gTMP("動画を見る"));

  const bool hasQuartz = KakeraParameMane::GetPara1(kQuartz) >= 1;
  tuuzouObj->setActive(!hasQuartz);
  aoiSuisyouObj->setActive(hasQuartz);
  AoiSuisyouHousyuIco->setActive(hasQuartz);
  SetH(*windowRTF, hasQuartz ? kQuartzHeight : kPlainHeight);
  textList[kDescription]->setText(
      hasQuartz ? describe(L::gTMP("動画広告を見たら以下獲得"), L::gTMP("アイテム「[0]」のレベルが高いと報酬が"))
                : describe(L::gTMP("動画広告を見てク"), L::gTMP("アイテム「[0]」を獲得すると報酬が")));
  if (hasQuartz) showChances(ItemFuncExtends::GetItemLV(kQuartz));
}

void DougaAdKakuninWindow::showChances(int level) {
  textList[kQuartzLevel]->setText(fmt::format("LV{}", level));
  const Odds& odds = oddsAt(level);
  constexpr int kRows = std::tuple_size_v<Chances>;
  for (int row = 0; row < kRows; ++row) {
    housyuTextA[row]->setText(chanceLine(kFewestCrystals + row, odds.crystals[row]));
    // Row 1 writes the chance of 3 crystals to slot 1 and that of 1 chest to slot 4.
    housyuTextA[kRows + row]->setText(chanceLine(row, odds.chests[row]));
  }
}

void DougaAdKakuninWindow::Close() {
  WinActiveFalse();
  Counters::動画広告閉じる_gei8(Counters::動画広告閉じる_gei8() + 1);
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
  mainC->_KumoTakarabakoTimeMana->SetSettingTime(kDeclinedWaitShare);
}

void DougaAdKakuninWindow::BUTTON_Show() {
  Counters::動画広告開く_gei7(Counters::動画広告開く_gei7() + 1);
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  // Hidden directly, because Close() would count a refusal and shorten the wait.
  object().setActive(false);

  const auto onOffline = [this] {
    ErrorInfoPop::NetErrorSmall();
    mainC->windowUIMana->RewardFailed();
  };
  // The time itself is not used: asking for it only serves to find out whether there is a
  // connection. The callbacks use this window, hence whileAlive().
  GetTIMEVer3_NewTime優先::GetUnixTimeNoCache(whileAlive(*this, [this](double) { showVideo(); }),
                                              whileAlive(*this, onOffline));
}

void DougaAdKakuninWindow::showVideo() {
  const auto onClose = [this](bool isGetReward) {
    // The flag is written before the hub is told. The hub is told even if nothing was earned, so
    // the flag is what tells the two cases apart.
    if (isGetReward) keepReward();
    mainC->windowUIMana->RewardCompletedSuccess();
    AudioBGM::resumeAfterVideo();
  };
  const auto onError = [this] {
    mainC->windowUIMana->RewardFailed();
    AudioBGM::resumeAfterVideo();
  };
  // The first three callbacks use nothing of the window and are passed without whileAlive(), so
  // keeping an earned reward does not depend on the window.
  AdsManaV2::RewardedShow(beginVideo, AudioBGM::muteForVideo, keepReward, whileAlive(*this, onClose),
                          whileAlive(*this, onError));
}

}  // namespace quarvel
