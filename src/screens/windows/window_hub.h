#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "save/records/int_collections.h"
#include "screens/windows/popup.h"

namespace quarvel {

class AutoHuinOpWindow;
class BigDoubleQOR;
class BlueSuisyouAnime;
class DougaAdKakuninWindow;
class GoldItemGetWindow;
class ItemGetWindow;
class ItemParame;
class MainGame;
class MassageWindow;
class OptionMana;
class QORSnsMana;
class SolSkillDetailWindow;
class SolSkillListWindow;

// The hub of the windows that several parts of the game open. It also owns the modal wall, which blocks the game behind
// the gold chest, a server message and the auto-seal option.
class WindowUIMana : public Component {
 public:
  MainGame* mainC = nullptr;
  OptionMana* optionMana = nullptr;
  QORSnsMana* _QORSnsMana = nullptr;
  GameObject* wallBackObj = nullptr;          // the modal wall
  ItemGetWindow* takarabakoWindow = nullptr;  // "takarabako": treasure chest
  GoldItemGetWindow* goldTakarabakoWindow = nullptr;
  SolSkillListWindow* _SolSkillListWindow = nullptr;
  SolSkillDetailWindow* _SolSkillDetailWindow = nullptr;
  DougaAdKakuninWindow* dougaAdKakuninWindow = nullptr;  // "douga": video
  BlueSuisyouAnime* blueSuisyouAnime = nullptr;
  MassageWindow* massageWindowC = nullptr;
  AutoHuinOpWindow* autoHuinOpWindowC = nullptr;

  void gameStart();

  // The wall stays up until everyone who raised it has lowered it.
  void wallBackObjOn();
  void wallBackObjClosePointRemove();

  // The blue cloud chest: its offer of a video, and the two outcomes.
  void dougaWindowStart();
  // Pays the reward that the device record holds as pending. False when there is none, or when the pop-up of the last
  // one is still open; the reward then stays pending.
  bool RewardCompletedSuccess();
  void RewardFailed();

  void onTakarabakoWindow(const ItemParame& item, const Sprite* ico);
  void WithTakarabakoWindowClose();
  void onGoldTakarabakoWindow(int floor, int boxLV);
  void goldTakarabakoWindowClose(int boxLV);

  // Offers the coins earned while away ("houti": left alone; "kakutoku": gain). Its button pays them.
  void houtiCoinKakutokuWindow(const BigDoubleQOR& getCoin, std::string_view addStr);
  // Withdraws that offer unpaid ("kyousei": by force).
  void houtiCoinWindowKyouseiClose();

  // Opens the login-bonus window that fits ("uketorizumi": already received today).
  void roguinBounasuKakutokuWindowStart(int day, bool uketorizumi, bool noNet);
  void roguinBounasuKakutokuWindowClose() {}

  // Shows the server's message `id`, at most `hyouziTimes` times on this device. The server writes "0" for a plain
  // yes button, for no second button and for no link, and "1" for a close button.
  void onMessegeWindow(int id, int hyouziTimes, std::string_view setimeiStr, std::string_view yesStr,
                       std::string_view noStr, std::string_view url);
  // Shows a one-button message, uncounted and without the wall.
  void onMessegeWindow(std::string_view setimeiStr, std::string_view yesStr);
  void onMessageURL();
  void messegeWindowClose();
  void messegeWindowNo();

  // The auto-seal option ("zitou": automatic; "huin": seal).
  void onZitouHuinOption();
  void autoHuinOptionClose();

 private:
  // Ends the pending state of the blue chest's video, once its reward is in the cloud record.
  void forgetVideo();
  void update() override;
  void repairWall();
  void clearScreenForWindow();
  // False when the message has been shown often enough.
  bool countShowing(int id, int limit);

  float wallBackCheckTime = 0;
  int wallBackObjClosePoint = 0;                 // windows that hold the wall up
  int konoKidouDenoTakarabakoGetCloseTimes = 0;  // item windows closed since launch
  bool firstRunCheckMovieReward = false;
  PopupTicket dougaGetWindow;
  PopupTicket houtiCoinGetWindow;
  std::optional<IntMap> neMeTimes;  // showings by message id, loaded on first use
  std::string messageURL;
};

}  // namespace quarvel
