/*
 * Opens the shared windows, pays the rewards tied to some of them and keeps count of who needs the
 * modal wall. Windows behind the wall raise it on opening and lower it in their closing handler,
 * while update() regularly takes down a wall that has no window left. Video rewards pass through
 * two saves, the cloud record and the device record, whose order lets an interrupted payment be
 * recognised in the next run. Offers made in pop-ups are held by tickets, so that the hub can tell
 * whether its own message is still showing.
 */
#include "screens/windows/window_hub.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/sound_effects.h"
#include "app/sharing.h"
#include "battle/effects/crystal_burst.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/bonus_boxes.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/login_bonus.h"
#include "economy/quests/quest_manager.h"
#include "economy/ranking/timed_battle.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/notices/update_notice.h"
#include "platform/device/device.h"
#include "platform/network/http.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/records/save_data.h"
#include "screens/chests/gold_chest_window.h"
#include "screens/chests/item_window.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/lists/item_list.h"
#include "screens/options/options_window.h"
#include "screens/skills/auto_seal_window.h"
#include "screens/videos/cloud_chest_window.h"
#include "screens/windows/message_window.h"

namespace quarvel {
namespace {

constexpr float kWallCheckSeconds = 1.5f;
constexpr float kRetryWaitShare = 0.08f;  // of the usual wait for a cloud chest, after a failed video
// The counts already saved on devices are found by this key; another key would start them all from
// nothing.
constexpr std::string_view kShowingsKey = "neMeTimesL";

struct VideoReward {
  int crystals = 1;
  int chests = 0;
};

// 0, 1 or 2, by the chances of the first two.
template <class Chances>
int drawOneOfThree(const Chances& chances) {
  // The third chance is whatever the first two leave. With 0.7 and 0.2, a draw of 0.65 gives 0,
  // 0.85 gives 1 and 0.95 gives 2.
  const float draw = Random::value();
  if (draw <= chances[0]) return 0;
  return draw <= chances[0] + chances[1] ? 1 : 2;
}

VideoReward drawVideoReward() {
  const int level = ItemFuncExtends::GetItemLV(ItemID::i55青い水晶＿);
  // Without the item the reward is the default, one crystal and no chest. With it there are 2 to 4
  // crystals and, by a separate draw, 0 to 2 chests.
  if (level <= 0) return {};
  const int crystals = 2 + drawOneOfThree(DougaAdKakuninWindow::GetCrystalKakuritu(level));
  return {crystals, drawOneOfThree(DougaAdKakuninWindow::GetItemKakuritu(level))};
}

std::string describe(const VideoReward& reward) {
  // One crystal comes only from the default reward, which has no chests, so this text need not
  // mention any.
  if (reward.crystals == 1) return L::g("クリスタルを獲得しました！");
  std::string text = fmt::format("{}\n {} x {}", L::gTMP("以下を獲得しました"), L::GetIcoクリスタル(), reward.crystals);
  if (reward.chests != 0) text += fmt::format("\n {} x {}", L::GetIco赤宝箱(), reward.chests);
  return text;
}

}  // namespace

void WindowUIMana::gameStart() {
  optionMana->GameStart();
  UNM_AppUpd_AppNew_Mess::CheckApdUPD_GameStart_FirstServer();
}

void WindowUIMana::update() {
  wallBackCheckTime += Time::deltaTime();
  if (wallBackCheckTime >= kWallCheckSeconds) {
    wallBackCheckTime = 0;
    repairWall();
  }
  // A reward that was earned just before the last run was cut short.
  if (!firstRunCheckMovieReward && mainC->object().activeInHierarchy()) {
    // Set before the call, so the check is made once per run whatever it finds.
    firstRunCheckMovieReward = true;
    RewardCompletedSuccess();
  }
}

void WindowUIMana::clearScreenForWindow() {
  MainGameUI::CloseBotMainListWindow();
  mainC->kuestMana->ForceCloseKuestWindow();
}

void WindowUIMana::wallBackObjOn() {
  wallBackObj->setActive(true);
  // Two windows bring the count to 2; when the first closes it falls to 1 and the wall stays for
  // the other.
  ++wallBackObjClosePoint;
}

void WindowUIMana::wallBackObjClosePointRemove() {
  // repairWall() may have zeroed the count before a closing handler gets here. Below zero, the
  // next window's raise would not bring it back to 1.
  wallBackObjClosePoint = std::max(wallBackObjClosePoint - 1, 0);
  if (wallBackObjClosePoint == 0) wallBackObj->setActive(false);
}

// A wall that outlived its windows would lock the game.
void WindowUIMana::repairWall() {
  const auto isShown = [](const Component* window) { return window && window->object().activeSelf(); };
  // The windows themselves are asked, not the count. A new window that raises the wall has to be
  // listed here, or the wall would drop from behind it at the next check.
  if (isShown(massageWindowC) || isShown(autoHuinOpWindowC) || isShown(goldTakarabakoWindow)) return;
  wallBackObjClosePoint = 0;
  wallBackObj->setActive(false);
}

void WindowUIMana::dougaWindowStart() { dougaAdKakuninWindow->Open(); }

// The cloud record is written with the reward and the video's id before the device record forgets the video.
bool WindowUIMana::RewardCompletedSuccess() {
  const SaveV2Data_NoCloud& device = SaveDataNoCloud::GetInst_ValChangeOF();
  if (dougaGetWindow.isOpen() || !device.LeftReward_AoBox) return false;
  // Equal ids mean that the last run saved the cloud record but stopped before the device record:
  // the reward is paid and just the pending flag is left to clear. Without an id there is nothing
  // to compare, and the reward is paid.
  if (device.LeftReward_AoBoxID &&
      device.LeftReward_AoBoxID == SaveDataOnCloud::GetInst_ValChangeOF().PaidReward_AoBoxID) {
    forgetVideo();  // Paid in the run that was cut short.
    return false;
  }

  // Drawn once and copied into the button's action, so that the payment, the text and the
  // animation agree.
  const VideoReward reward = drawVideoReward();
  clearScreenForWindow();
  // The crystals are credited now. The button merely starts the animation, so nothing is lost if
  // the pop-up goes away without a press.
  MainParameMana::AddOrUseOldCrystal(reward.crystals);
  if (reward.chests > 0) mainC->mainParaMana->GetBoxRed_SiteiTimes(reward.chests);

  CommonPopWindow* popup = OverloadWindowMana::ComMesageButton1(
      L::g("クリスタル獲得！"), describe(reward), L::gTMP("閉じる"), [this, reward] {
        if (reward.crystals > 1) blueSuisyouAnime->AnimeOn(reward.crystals, reward.chests);
      });
  popup->SetWH(540, 360);
  popup->SetIco(44, 44, IcoGraMana::inst->icoDougaGetWindow);
  popup->picture = IcoGraMana::inst->icoCrystal;
  popup->SetLineSpacing(0);
  // From here until the pop-up closes, a further call returns false at the top and leaves its
  // reward pending.
  dougaGetWindow = PopupTicket(popup);

  SaveDataOnCloud::GetInst_ValChangeON().PaidReward_AoBoxID = device.LeftReward_AoBoxID;
  SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  forgetVideo();
  AudioSound::Sound_System_BunusGet();
  return true;
}

void WindowUIMana::forgetVideo() {
  // The id stays in the device record; the flag alone decides whether a reward is pending.
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = false;
  SaveDataNoCloud::mana().Save(DataSaveType::Fast);
}

void WindowUIMana::RewardFailed() { mainC->_KumoTakarabakoTimeMana->SetSettingTime(kRetryWaitShare); }

void WindowUIMana::onTakarabakoWindow(const ItemParame& item, const Sprite* ico) {
  takarabakoWindow->onTakarabakoWindow(item, ico, [this] { WithTakarabakoWindowClose(); });
  // Red chests can be opened with the item tab showing.
  ListKakeraContentMane& items = *BottomMainListWindowMana::GetListKakeraContentMane();
  if (items.object().activeInHierarchy()) items.seigen();
}

// A seasoned player who has just found something good is asked for a review now and then.
void WindowUIMana::WithTakarabakoWindowClose() {
  const int closings = ++konoKidouDenoTakarabakoGetCloseTimes;
  // With a type sum of 2400, 3.6 is cut to 3 and the first occasion is the 12th closing since
  // launch; after that come the 23rd, the 46th and so on.
  const int firstOccasion = static_cast<int>(ItemFuncExtends::GetItemIdTypeSum() * 0.0015) + 9;
  const bool isOccasion = closings % 23 == 0 || closings == firstOccasion;
  if (isOccasion && takarabakoWindow->isReviewOpen_ItemGetWindowClose && DataVIro81Wrapper::resetTimes_pto7() > 2) {
    _QORSnsMana->rebyuOuenOpen();
  }
}

void WindowUIMana::onGoldTakarabakoWindow(int floor, int boxLV) {
  clearScreenForWindow();
  // goldTakarabakoWindowClose() lowers the wall again, for every box level.
  wallBackObjOn();
  goldTakarabakoWindow->setStart(floor, boxLV);
}

void WindowUIMana::goldTakarabakoWindowClose(int boxLV) {
  AudioSound::Sound_System_Ok();
  LeftTopButtonUIMana& buttons = *mainC->mainGameUIC->leftTopButtonUIMana;
  if (boxLV == 2) {
    buttons.BoxGlodLV2Close_FromWindowUIMana();
    buttons.BoxGoldLV2_ONOFFCheck();
  } else if (boxLV == 1) {
    buttons.BoxGoldLV1_ONOFFCheck();
  }
  wallBackObjClosePointRemove();
}

void WindowUIMana::houtiCoinKakutokuWindow(const BigDoubleQOR& getCoin, std::string_view addStr) {
  // This comes before the older offer is withdrawn, so an offer that is already open stays as it
  // is while the timed ranking is on.
  if (mainC->mainParaMana->timeRankingMana->timeRankingON) return;
  // The older offer goes first, so that there is one offer at a time for the ticket to hold.
  houtiCoinWindowKyouseiClose();
  clearScreenForWindow();

  const std::string text = QORStr::Rep(L::gTMP("[0]コインを獲得しました！"), "[0]", L::Tani(getCoin)).append(addStr);
  // The amount is paid by the button's action alone. A forced close drops that action, which is
  // what leaves a withdrawn offer unpaid.
  CommonPopWindow* popup = OverloadWindowMana::ComMesageButton1(
      L::gTMP("コイン獲得！"), text, L::gTMP(addStr.empty() ? "獲得" : "閉じる"), [this, getCoin] {
        if (getCoin > 0) mainC->mainParaMana->AddCoinAndUI(getCoin);
      });
  // The added text needs more height.
  popup->SetWH(540, addStr.empty() ? 320 : 400);
  popup->SetTextSize(26);
  popup->SetIco(56, 56, IcoGraMana::inst->icoHoutiCoinWindow);
  popup->picture = IcoGraMana::inst->icoCoin;
  houtiCoinGetWindow = PopupTicket(popup);
}

void WindowUIMana::houtiCoinWindowKyouseiClose() { houtiCoinGetWindow.forceClose(); }

void WindowUIMana::roguinBounasuKakutokuWindowStart(int day, bool uketorizumi, bool noNet) {
  LoginBonusMana& bonus = *mainC->mainParaMana->loginBonusMana;
  const auto onClose = [this] { roguinBounasuKakutokuWindowClose(); };
  // The order matters: a missing network outranks a bonus already received, and both outrank the
  // plus bonus.
  if (noNet) {
    bonus.NormalRoguinBonusNoNetWinStart();
  } else if (uketorizumi) {
    bonus.NormalRoguinBonusNoGetWinStart(onClose);
  } else if (LoginBonusMana::IsPlusBonus()) {
    bonus.PlusLoginBonusWinStart(day);
  } else {
    bonus.NormalRoguinBonusGetWinStart(day, onClose);
  }
  MainGameUI::CloseBotMainListWindow();
}

bool WindowUIMana::countShowing(int id, int limit) {
  if (!neMeTimes) neMeTimes = KeyStoreVarIro::LoadDict_SaveV2に移行しない関数(kShowingsKey);
  if (neMeTimes->contains(id) && neMeTimes->get(id) >= limit) return false;
  // The showing is counted before the window opens. With a limit of 2, two calls bring the count
  // to 2 and the third is refused above.
  ++(*neMeTimes)[id];
  // On a full disk the message is still shown, if once too often.
  runGuarded([this] { KeyStoreLoad::Save(*neMeTimes, kShowingsKey); });
  return true;
}

void WindowUIMana::onMessegeWindow(int id, int hyouziTimes, std::string_view setimeiStr, std::string_view yesStr,
                                   std::string_view noStr, std::string_view url) {
  // A refused message leaves the window, the link and the wall untouched.
  if (!countShowing(id, hyouziTimes)) return;
  if (yesStr == "0") {
    yesStr = L::g("はい");
  } else if (yesStr == "1") {
    yesStr = L::g("閉じる");
  }
  if (noStr == "1") noStr = L::g("閉じる");

  // The link is copied into a member because the action runs after this call, when the view passed
  // in may no longer be valid.
  messageURL = url == "0" ? "" : url;
  std::function<void()> onYes;
  // Without a link the action stays empty, and the yes button then simply closes the window.
  if (!messageURL.empty()) onYes = [this] { onMessageURL(); };
  if (noStr == "0") {
    massageWindowC->setStart(setimeiStr, yesStr, onYes);
  } else {
    massageWindowC->setStart(setimeiStr, yesStr, noStr, onYes);
  }
  MainGameUI::CloseBotMainListWindow();
  // One raise for each message, matched by one lowering in messegeWindowClose(), messegeWindowNo()
  // or onMessageURL().
  wallBackObjOn();
}

void WindowUIMana::onMessegeWindow(std::string_view setimeiStr, std::string_view yesStr) {
  massageWindowC->setStart(setimeiStr, yesStr, {});
  MainGameUI::CloseBotMainListWindow();
}

void WindowUIMana::onMessageURL() {
  platform::openLink(platform::urlUnescape(messageURL));  // which refuses all but web addresses
  // An action on the yes button has to hide the window and lower the wall itself, as onYesFunc()
  // does neither.
  massageWindowC->object().setActive(false);
  wallBackObjClosePointRemove();
}

void WindowUIMana::messegeWindowClose() {
  AudioSound::Sound_System_Ok();
  // With a link, onMessageURL() has lowered the wall by now and the result is false, so the wall
  // is not lowered twice.
  if (massageWindowC->onYesFunc()) wallBackObjClosePointRemove();
}

void WindowUIMana::messegeWindowNo() {
  AudioSound::Sound_System_Ok();
  if (massageWindowC->onNoFunc()) wallBackObjClosePointRemove();
}

void WindowUIMana::onZitouHuinOption() {
  MainGameUI::CloseBotMainListWindow();
  // Lowered again by autoHuinOptionClose().
  wallBackObjOn();
  autoHuinOpWindowC->Open();
}

void WindowUIMana::autoHuinOptionClose() { wallBackObjClosePointRemove(); }

}  // namespace quarvel
