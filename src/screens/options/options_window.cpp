/*
 * Runs the options window: opening, settings, page changes and closing. optionStart is the way in
 * and also the way back from a page, so it rewrites the settings, shows the main page and saves
 * each time. The setting buttons store the new value first and then call showSettings, which reads
 * it back from the save. turnTo swaps the main page for another, and BUTTON_Close, which also
 * serves the back key, undoes one step. optionLastPage carries the page just left over to
 * closeWindow.
 */
#include "screens/options/options_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/music.h"
#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "app/sharing.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/hub.h"
#include "economy/quests/quest_manager.h"
#include "engine/frame_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/ids/player_id.h"
#include "online/reports/problem_report.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "save/mediator.h"
#include "screens/chests/item_window.h"
#include "screens/hud/hud.h"
#include "screens/lists/hero_list.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/soldier_list.h"
#include "screens/options/ranking_window.h"
#include "screens/options/statistics_window.h"
#include "screens/windows/popup.h"
#include "skills/player_skills.h"

namespace quarvel {
namespace {

// By volume level, from the loudest to off.
constexpr float kBarScales[] = {1, 0.667f, 0.334f, 0};
constexpr int kVolumeLevels = std::size(kBarScales);

constexpr float kStatisticsPeriod = 0.5f;  // seconds
// The first statistics refresh after the page opens comes 0.1 seconds later instead of half a
// second.
constexpr float kStatisticsHeadStart = 0.4f;

// A saved level outside the table is pulled to its nearest end, so 7 counts as 3, which is off.
int knownLevel(int level) { return std::clamp(level, 0, kVolumeLevels - 1); }
// Steps from loudest towards off and round again: 0, 1, 2, 3, 0.
int nextLevel(int level) { return (knownLevel(level) + 1) % kVolumeLevels; }
void showLevel(Image& bar, int level) { bar.object().setScaleX(kBarScales[knownLevel(level)]); }

std::string creditsSection(const std::string& heading, int headingSize, const std::string& names) {
  return QORStr::RT_Size(heading, headingSize) + QORStr::RT_Size("\n\n", 30) + QORStr::RT_Color(names, "#FFF");
}

}  // namespace

void Option_CreditMana::Open() {
  setumei->setText(creditsSection(L::gTMP("作者"), 140, QORStr::RT_Size(L::gTMP("クレジット作者"), 120)) + "\n\n" +
                   creditsSection(L::gTMP("素材"), 132, L::gTMP("クレジット素材")));
}

void OptionMana::GameStart() { var_id->setText(fmt::format("Ver {}", MainParameMana::currentVar)); }

void OptionMana::optionStart() {
  // Leaves before anything has changed, so a press ahead of the game's start has no effect.
  if (!mainC->gameStartOn) return;
  AndroidEscapeFunc::AddEscapeFunc(object(), [this] { BUTTON_Close(); });
  AudioSound::Sound_System_Ok();
  showSettings();
  my_id->setText(PlayerIDMana::GetOutID());
  setOpen(true);
  // A new visit starts without a last page. BUTTON_Close sets the field after calling this method
  // for the same reason: set earlier, it would be lost here.
  optionLastPage = nullptr;

  MainGameUI::CloseBotMainListWindow();
  mainC->kuestMana->ForceCloseKuestWindow();
  mainC->allSave(false);
}

void OptionMana::optionOuenFromShop() {
  optionStart();
  // optionStart may have declined to open, and the active back is the sign that it did not.
  if (optionBack->activeSelf()) _QORSnsMana->AllShare();
}

void OptionMana::setOpen(bool open) {
  for (GameObject* part : {optionBack, bottomMenuBlackWall, windowOption}) part->setActive(open);
}

// Rewrites both bars and the button type together from the save, so a caller must store its change
// first.
void OptionMana::showSettings() {
  showLevel(*bgmBar, SaveDatMediator::GetBGM());
  showLevel(*seBar, SaveDatMediator::GetSE());
  const std::string& type = SaveDatMediator::GetLVUPButtonType1() ? L::gTMP("ダイレクト") : L::gTMP("通常");
  lvupButtonText->setText(fmt::format("<size=95%>{}</size>\n[{}]", L::gTMP("LVUPボタンタイプ"), type));
}

void OptionMana::BUTTON_BGM() {
  const int level = nextLevel(SaveDatMediator::GetBGM());
  SaveDatMediator::SetBGM(level);
  AudioBGM::inst->SetVolume(level);
  showSettings();
  AudioSound::Sound_System_Ok();
}

void OptionMana::BUTTON_SE() {
  const int level = nextLevel(SaveDatMediator::GetSE());
  SaveDatMediator::SetSE(level);
  // The new volume is applied before the sound below, which lets the player hear the chosen level.
  AudioSound::inst->SetVolume(level);
  showSettings();
  AudioSound::Sound_System_Ok();
}

void OptionMana::BUTTON_LVUPButtonTypeCH() {
  SaveDatMediator::ChangeLVUPButtonType();
  showSettings();
  // Both lists are told at once, since their periodic refresh covers the buttons' state but not
  // the soldier rows' layout.
  BottomMainListWindowMana::inst->listSoldierContentMana->AllUpdLVUP10100FromOption();
  BottomMainListWindowMana::inst->listHeroContentMane->AllUpdLVUP10100FromOption();
  AudioSound::Sound_System_Ok();
}

// Does not go through turnTo: the main page stays active, and BUTTON_Close has no ranking page to
// step back from.
void OptionMana::BUTTON_Ranking() {
  AudioSound::Sound_System_Ok();
  _RankingWindow->Open();
}

// The dark back and the menu cover stay active, so just the page in front changes.
void OptionMana::turnTo(GameObject& page) {
  AudioSound::Sound_System_Ok();
  windowOption->setActive(false);
  page.setActive(true);
}

void OptionMana::BUTTON_Info() {
  infoWindowC->infoStart();
  infoUpdateTime = kStatisticsHeadStart;
  turnTo(*windowInfo);
}

void OptionMana::BUTTON_Credit() {
  windowCredit->Open();
  turnTo(windowCredit->object());
}

void OptionMana::BUTTON_Houkoku() {
  turnTo(*windowHoukoku);
  windowHoukoku->getInChildren<HuguaiHoukokuNet>()->houkokuOpen();
}

void OptionMana::BUTTON_Ouen() {
  AudioSound::Sound_System_Ok();
  QORSnsMana::rebyu();
}

void OptionMana::BUTTON_Shere() {
  AudioSound::Sound_System_Ok();
  _QORSnsMana->AllShare();
}

void OptionMana::BUTTON_PrivacyPolicy() {
  AudioSound::Sound_System_Ok();
  // The link is looked up and opened when the player confirms, not when the popup appears.
  CommonPopWindow* popup = OverloadWindowMana::ComMesageButton1(
      L::gTMP("プライバシーポリシー"), L::gTMP("ブラウザを開きます"), L::gTMP("はい"),
      [] { platform::openLink(platform::settings().text("links.privacy_policy")); });
  popup->SetWH(520, 400);
  popup->picture = IcoGraMana::inst->icoPrivacy;
  popup->allowDismissal();
}

// On the main page this closes the window. On another page it hides that page and reopens the main
// one; with no page active it does nothing.
void OptionMana::BUTTON_Close() {
  if (windowOption->activeSelf()) return closeWindow();
  for (GameObject* page : {windowInfo, &windowCredit->object(), windowHoukoku}) {
    if (!page->activeSelf()) continue;
    page->setActive(false);
    optionStart();
    optionLastPage = page;
    return;
  }
}

// The last page visited decides about the review: statistics followed by credits leaves the
// credits in optionLastPage, and no request is made.
void OptionMana::closeWindow() {
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  AudioSound::Sound_System_Ok();
  setOpen(false);
  // A player who has found a good item and has just admired the statistics may be asked for a review.
  if (optionLastPage == windowInfo && takarabakoWindow->isReviewOpen_OptionCloseOrItemList &&
      !mainC->_PlayerSkillMana->IsActiveSkill()) {
    _QORSnsMana->rebyuOuenOpen();
  }
}

// The timer does not ask which page is showing, so the statistics are rewritten every half second
// or so while this component is updated.
void OptionMana::update() {
  infoUpdateTime += Time::deltaTime();
  if (infoUpdateTime < kStatisticsPeriod) return;
  infoWindowC->infoUpdFunc();
  infoUpdateTime = 0;
}

}  // namespace quarvel
