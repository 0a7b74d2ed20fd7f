/*
 * Fills the rows of the soldier tab and carries out their presses. Binding goes through
 * itemUpdate, which writes what depends on the kind and ends in showCurrent for the numbers and
 * buttons. A purchase runs from a click handler through lvupXX to parameMane, after which seigen
 * moves the end of the list and has the rows bound again. seigenID divides the known kinds from
 * the silhouette, so it must be current before a row is bound. Handlers carry a list id and look
 * up the kind at the moment of use, because a row's kind can change.
 */
#include "screens/lists/soldier_list.h"

#include <algorithm>

#include "app/audio/sound_effects.h"
#include "battle/main_game.h"
#include "battle/sprites/unit_sprites.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/upgrades/upgrades.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/mediator.h"
#include "screens/skills/soldier_window.h"
#include "screens/widgets/button.h"
#include "screens/widgets/pointer_forwarders.h"

namespace quarvel {
namespace {

constexpr int kPortraitFrame = 10;
// Stands in for the timer fraction of a kind without a level, whose timer is not read.
constexpr float kEmptyGauge = 0.01f;

// The multiples that the two bulk buttons buy up to.
struct BulkSteps {
  int small;
  int large;
};

// Level 999 still gives 10 and 100, level 1000 gives 100 and 1000, and level 2000 gives 1000 and
// 5000. The highest threshold is tested first, since 2000 would also pass the test for 1000.
BulkSteps bulkSteps(int level) {
  if (level >= 2000) return {1000, 5000};
  if (level >= 1000) return {100, 1000};
  return {10, 100};
}

// How far the longer captions are squeezed, by language.
constexpr float kAttackCaptionScale[kLanguageCount] = {1, 0.98f, 1, 1, 1, 1, 1, 0.79f};
constexpr float kSpeedCaptionScale[kLanguageCount] = {0.9f, 1, 0.9f, 0.9f, 0.9f, 0.85f, 0.785f, 0.895f};

std::string secondsText(float seconds) { return L::decimal(formatFixed(seconds, 1)) + QORStr::RT_Size(L::g("秒"), 90); }

void moveRight(GameObject& object, float distance) { object.setLocalX(object.localPosition().x + distance); }

}  // namespace

// The test looks at the rounded text: a gain of 0.04 formats as "0.0", which has no character
// outside "-0.", so the minus sign is left off.
std::string intervalGainText(float now, float next) {
  const float sooner = now - next;
  const bool roundsAway = formatFixed(sooner, 1).find_first_not_of("-0.") == std::string::npos;
  return roundsAway ? secondsText(0) : "-" + secondsText(sooner);
}

void SoldierListContent_OnOff::show(bool deployed) {
  zyoutai = deployed;
  const SwitchLook& look = deployed ? deployedLook : heldBackLook;
  contentIm->color = look.card;
  gauge->color = look.gauge;
  gaugeBack->color = look.gaugeBack;
  onoffIm->color = Color::grey(look.switchGrey, onoffIm->color.a);
  batuIm->color = Color::grey(look.crossGrey, onoffIm->color.a);
}

// The click handler set in setContentList does not look at `interactable`, so the touch area is
// switched off along with the button.
void SoldierListContent_OnOff::setUsable(bool usable) {
  haniScrIm->setEnabled(usable);
  button->interactable = usable;
}

void SoldierListContent::labelCaptions() {
  textTitleATK->setText(L::gTMP("攻撃力"));
  textTitleSPEED->setText(L::gTMP("移動速度"));
  textTitleAddTime->setText(L::gTMP("出現速度n"));
  // Keeps an unexpected language number inside the two scale tables.
  const int language = std::clamp(L::gcountryNum, 0, kLanguageCount - 1);
  textTitleATK->object().setScaleX(kAttackCaptionScale[language]);
  textTitleSPEED->object().setScaleX(kSpeedCaptionScale[language]);
  // These shifts add to the current position, so a second call on the same row would move the icon
  // and the price again.
  if (language != kJapanese) {
    moveRight(lvupCoinImageIcon->object(), 6);
    moveRight(textCost->object(), 10);
  }
}

void SoldierListContent::showSoldier(const dataMyPrame& stat) {
  showStats(stat);
  textAddTime->setText(secondsText(stat.addTime));
  textPAddTime->setText("");
}

void SoldierListContent::showSoldierGains(const dataMyPrame& now, const dataMyPrame& next) {
  showGains(now, next);
  // The colour follows the exact intervals, not the rounded text: a gain of 0.04 seconds reads
  // "0.0" but still gets the preview colour.
  textPAddTime->setText(gainText(intervalGainText(now.addTime, next.addTime), next.addTime != now.addTime));
}

void SoldierListContent::SetButtonPos_Text(int lv) {
  labelBulkButtons(bulkSteps(lv).small, bulkSteps(lv).large);
  if (SaveDatMediator::GetLVUPButtonType1()) {
    placeMainButton(true);
  } else {
    placeMainButton(false);
  }
}

void SoldierListContent::SetButtonLVUP(const dataMyPrame& stat) {
  const bool affordable = MainParameMana::IsUpCoin(stat.coinNextCost);
  textLvUpTitle->setText(L::g(stat.lv > 0 ? "レベルアップ" : "獲得_雇う"));
  textCost->setText(priceText(L::Tani(stat.coinNextCost), affordable));
  bikkuriIcon->setEnabled(affordable && stat.lv == 0);
  buttonLVUP->interactable = affordable;
  offerBulkButtons(stat.lv, affordable);
}

// Level 0 is below the threshold of both bulk buttons, so they are hidden whatever the button
// type.
void SoldierListContent::SetOFFButtonLVUP(const dataMyPrame& stat) {
  showLockedOffer(L::g("獲得_雇う"), stat.coinNextCost);
  offerBulkButtons(0, false);
}

void SoldierListContent::BUTTON_Detail() {
  AudioSound::Sound_System_Ok();
  const int kind = listSoldierContentMane->uiScrollC->getContentIDFromListID(scrollListID);
  listSoldierContentMane->soldierDetailWindow->Open(kind);
}

// keepRows comes first because row() and wireRow() read contentList. The sortie switch is wired
// here, as wireRow handles just the views that heroes share.
void ListSoldierContentMane::setContentList(const std::vector<UIScrollContent*>& rows) {
  keepRows(rows);
  for (int listID = 0; listID < std::ssize(rows); ++listID) {
    SoldierListContent& views = row(listID);
    views.listSoldierContentMane = this;
    views.scrollListID = listID;
    views.labelCaptions();
    wireRow(views, listID);
    views.buttonCOnOff->buttonId = listID;
    views.buttonCOnOff->click = [this](int id) { buttonOnOffClick(id); };
  }
  uiScrollC->setItemTimes(SoldierID::SoldierMaxCount - 1);
  seigen();
}

// With seigenID 3, kinds up to 3 are shown openly and the limit handed to the scroll view is 4,
// the silhouette. The field is set before that call because itemUpdate compares against it.
void ListSoldierContentMane::seigen() {
  seigenID = parameMane->GetMinAvailableSoldierID();
  uiScrollC->setSeigenTime(seigenID + 1);
}

void ListSoldierContentMane::itemUpdate(UIScrollContent& content, int listID, int myid) {
  SoldierListContent& views = *content.soldierListContent;
  const dataMyPrame& stat = parameMane->GetMyLVStat(myid);
  const bool known = myid <= seigenID;
  views.textName->setText(known ? stat.solName : "? ? ? ?");
  views.imageIcon->sprite = heroGraMane->getSoldier(myid, kPortraitFrame);
  views.imageIcon->color = known ? Color::white() : Color::black();
  views.nameBackButton->interactable = known;
  // A kind with a level gets its gauge from the next myTimeUpdate instead.
  if (stat.lv <= 0) views.contentListGauge->object().setScaleX(kEmptyGauge);
  views.SetButtonPos_Text(stat.lv);
  // Drops a preview that belonged to the row's former kind, then writes the current stats and
  // buttons.
  endPreview(listID);
}

void ListSoldierContentMane::showCurrent(int listID) {
  row(listID).showSoldier(parameMane->GetMyLVStat(entryOf(listID)));
  LvUpButtonUpd2(listID);
}

void ListSoldierContentMane::showPreview(int listID) {
  if (levelOf(listID) == 0) return;
  const int kind = entryOf(listID);
  row(listID).showSoldierGains(parameMane->GetMyLVStat(kind), parameMane->GetMyLVStatPlusLV1(kind));
}

void ListSoldierContentMane::LvUpButtonUpd2(int listID) {
  SoldierListContent& views = row(listID);
  const int kind = entryOf(listID);
  const dataMyPrame& stat = parameMane->GetMyLVStat(kind);
  const bool known = kind <= seigenID;
  known ? views.SetButtonLVUP(stat) : views.SetOFFButtonLVUP(stat);
  SoldierListContent_OnOff& sortie = *views.SLCOnOff;
  mainC->myMana->IsStopSol(kind) ? sortie.on() : sortie.off();
  known&& stat.lv > 0 ? sortie.activeTrue() : sortie.activeFlase();
}

// Both spans are indexed by kind, not by row, and must reach as far as the highest kind with a
// level on show. A timer at 1.5 of 6 seconds fills a quarter of the gauge.
void ListSoldierContentMane::myTimeUpdate(std::span<const float> myTime, std::span<const float> myTimeMax) {
  if (!object().activeInHierarchy()) return;
  for (const int listID : shownRows()) {
    const int kind = entryOf(listID);
    const float filled = levelOf(listID) > 0 ? clamp01(myTime[kind] / myTimeMax[kind]) : kEmptyGauge;
    row(listID).contentListGauge->object().setScaleX(filled);
  }
}

// Placement and labels are redone first; refreshAllButtons then shows or hides the bulk buttons
// for the new type.
void ListSoldierContentMane::AllUpdLVUP10100FromOption() {
  for (const int listID : shownRows()) row(listID).SetButtonPos_Text(levelOf(listID));
  refreshAllButtons();
}

int ListSoldierContentMane::levelOf(int listID) const { return SaveDatMediator::GetSoldierLV(entryOf(listID)); }

void ListSoldierContentMane::buttonClick(int listID) { lvupXX(listID, levelsPerPress(levelOf(listID))); }

// Buys up to the next multiple, not a fixed count: level 37 with step 10 buys 3 levels, and level
// 40 buys a full 10.
void ListSoldierContentMane::button10Click(int listID) {
  const int level = levelOf(listID);
  lvupXX(listID, levelsToMultiple(level, bulkSteps(level).small));
}

void ListSoldierContentMane::button100Click(int listID) {
  const int level = levelOf(listID);
  lvupXX(listID, levelsToMultiple(level, bulkSteps(level).large));
}

// When LvUps_My reports failure, the rows and the end of the list stay as they are.
void ListSoldierContentMane::lvupXX(int listID, int count) {
  if (parameMane->LvUps_My(entryOf(listID), count)) {
    contentList[listID]->pop();
    seigen();  // Rebinds every row: a kind's first level reveals the next.
  }
  AudioSound::Sound_System_Buy();
}

void ListSoldierContentMane::buttonOnOffClick(int listID) {
  AudioSound::Sound_System_Ok();
  mainC->myMana->KirikaeStopSol(entryOf(listID));
  // Recolours the row at once instead of at the next half-second refresh.
  refreshAllButtons();
}

}  // namespace quarvel
