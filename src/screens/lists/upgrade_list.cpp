/*
 * Holds the row texts, press handling and timed refreshes that the hero and soldier lists share. A
 * subclass hands its rows to keepRows and then wires each with wireRow, after which presses arrive
 * through the forwarders. A press marks the row in previews_ and calls the subclass's showPreview;
 * update later counts the mark down and endPreview calls showCurrent. Purchases go to the
 * subclass's click methods. The button refresh runs on a timer of its own and does not touch the
 * preview marks.
 */
#include "screens/lists/upgrade_list.h"

#include "battle/units/unit_table.h"
#include "engine/frame_time.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "screens/lists/list_panel.h"
#include "screens/widgets/pointer_forwarders.h"

namespace quarvel {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kPreviewSeconds = 1;
// Previews are aged in steps of this size, so one second takes two checks: the first leaves about
// 0.2, the second ends it. A preview thus lasts roughly 0.8 to 1.6 seconds after release,
// depending on when the first check falls.
constexpr float kPreviewCheckSeconds = 0.8f;
// After this many game resets the bulk buttons are there from the second level on.
constexpr int kVeteranResets = 30;

// The previews compare with the whole number that the row shows.
BigDoubleQOR gain(const BigDoubleQOR& now, const BigDoubleQOR& next) {
  // With 10.6 now and 11.9 next, the row shows 10 and the gain is 1.9, not 1.3.
  return BigDoubleQOR(next).mainasu(BigDoubleQOR(now).floor());
}

}  // namespace

std::string previewText(std::string_view text) { return QORStr::RT_Color(text, "#66DDFF"); }

std::string priceText(std::string_view price, bool affordable) {
  return affordable ? std::string(price) : QORStr::RT_Color(price, "#933b37");
}

// A speed of 123450 becomes "1234.50" and then "1,234.50". Commas go in from the right, so the
// positions still to come stay valid. The loop stops before the first digit, or before the digit
// after a minus sign, so "123.00" and "-123.00" get none.
std::string speedText(float speed) {
  std::string text = formatFixed(speed / 100, 2);
  for (auto digit = static_cast<int>(text.find('.')) - 3; digit > (speed < 0 ? 1 : 0); digit -= 3) {
    text.insert(digit, ",");
  }
  // Now in the language's signs.
  const std::string& group = L::g("桁区切り");
  const std::string& point = L::g("小数点");
  std::string shown;
  // Each sign is replaced in a single pass. Replacing one after the other would mix them up in a
  // language that writes the group sign as "." and the point as ",".
  for (const char c : text) shown += c == ',' ? group : c == '.' ? point : std::string(1, c);
  return shown;
}

std::string UpgradeRow::gainText(std::string_view gain, bool differs) {
  return differs ? previewText(gain) : QORStr::RT_Color(gain, "#FFFFFF");
}

void UpgradeRow::showStats(const dataMyPrame& stat) {
  showLevel(stat.lv);
  textHP->setText(L::Tani(stat.hp));
  textATK->setText(L::Tani(stat.atk));
  textSPEED->setText(speedText(stat.speed));
  for (Text* preview : {textPHP, textPATK, textPSPEED}) preview->setText("");
}

void UpgradeRow::showLevel(int level) { textLV->setText("LV " + std::to_string(level)); }

void UpgradeRow::showGains(const dataMyPrame& now, const dataMyPrame& next) {
  textPHP->setText(gainText("+" + L::Tani(gain(now.hp, next.hp)), next.hp != now.hp));
  textPATK->setText(gainText("+" + L::Tani(gain(now.atk, next.atk)), next.atk != now.atk));
  textPSPEED->setText(gainText("+" + speedText(next.speed - now.speed), next.speed != now.speed));
}

void UpgradeRow::showLockedOffer(std::string_view title, const BigDoubleQOR& price) {
  constexpr std::string_view kLocked = "#333333BA";
  textLvUpTitle->setText(QORStr::RT_Color(title, kLocked));
  textCost->setText(QORStr::RT_Color(L::Tani(price), kLocked));
  buttonLVUP->interactable = false;
  bikkuriIcon->setEnabled(false);
}

// The buttons appear from levels 11 and 41, or both from level 2 for a veteran. Without the coins
// they stay visible but cannot be pressed.
void UpgradeRow::offerBulkButtons(int level, bool affordable) {
  const bool direct = SaveDatMediator::GetLVUPButtonType1();
  const bool veteran = DataVIro81Wrapper::resetTimes_pto7() >= kVeteranResets;
  const auto offer = [&](Button* button, int afterLevel) {
    const bool shown = direct && level > (veteran ? 1 : afterLevel);
    button->object().setActive(shown);
    button->interactable = shown && affordable;
  };
  offer(buttonLVUP10, 10);
  offer(buttonLVUP100, 40);
}

void UpgradeRow::labelBulkButtons(int smallStep, int largeStep) {
  textLVUP10->setText("x" + std::to_string(smallStep));
  textLVUP100->setText("x" + std::to_string(largeStep));
}

void UpgradeRow::placeMainButton(bool withBulk) {
  const MainButtonPlaces& places = mainButtonPlaces;
  RectTransform& rect = buttonLVUP->object().rect();
  // Height and y come from the layout's places, while x stays where it is.
  rect.setHeight(withBulk ? places.heightWithBulk : places.height)
      .setAnchoredPosition({rect.anchoredPosition().x, withBulk ? places.yWithBulk : places.y});
}

// Gives each list id its preview entry, which buttonDown and buttonUp index without a check.
void UpgradeList::keepRows(const std::vector<UIScrollContent*>& rows) {
  contentList = rows;
  previews_.resize(rows.size());
}

void UpgradeList::wireRow(UpgradeRow& row, int listID) {
  const auto wirePress = [this, listID](ButtonScriptUpDownExit* forwarder) {
    forwarder->buttonId = listID;
    forwarder->down = [this](int id) { buttonDown(id); };
    forwarder->up = [this](int id) { buttonUp(id); };
  };
  // The click handler outlives this call, so it captures the button and the action by value. It
  // tests `interactable` at the time of the click because the forwarder reports clicks on a
  // greyed-out button too.
  const auto wireButton = [&](ButtonScriptUpDownClick* forwarder, const Button* button,
                              void (UpgradeList::*action)(int)) {
    wirePress(forwarder);
    forwarder->down = [this](int id) { lvUpButtonDown(id); };
    forwarder->click = [this, button, action](int id) {
      if (button->interactable) (this->*action)(id);
    };
  };
  wirePress(contentList[listID]->buttonScript1);
  wireButton(row.buttonCLVUP, row.buttonLVUP, &UpgradeList::buttonClick);
  wireButton(row.buttonCLVUP10, row.buttonLVUP10, &UpgradeList::button10Click);
  wireButton(row.buttonCLVUP100, row.buttonLVUP100, &UpgradeList::button100Click);
}

std::vector<int> UpgradeList::shownRows() const {
  std::vector<int> shown;
  for (int listID = 0; listID < std::ssize(contentList); ++listID) {
    if (contentList[listID]->object().activeSelf()) shown.push_back(listID);
  }
  return shown;
}

int UpgradeList::entryOf(int listID) const { return uiScrollC->getContentIDFromListID(listID); }

// With a multiplier of 10, level 7 buys 3 levels; with 1 it buys one. The multiplier must not be
// 0, as levelsToMultiple takes a remainder by it.
int UpgradeList::levelsPerPress(int level) const {
  return SaveDatMediator::GetLVUPButtonType1() ? 1 : levelsToMultiple(level, bottomMainListWindowMana->lvupbairitu());
}

void UpgradeList::buttonDown(int listID) {
  UIScroll::buttonDown();
  // The time left stays 0, which agePreviews skips, so the preview holds until release.
  previews_[listID] = {.nextStatOn = true};
  showPreview(listID);
}

void UpgradeList::buttonUp(int listID) {
  UIScroll::buttonUp();
  previews_[listID] = {.nextStatOn = true, .nextStatOffTime = kPreviewSeconds};
  showPreview(listID);
}

void UpgradeList::endPreview(int listID) {
  previews_[listID] = {};
  showCurrent(listID);
}

// Clears previews left from before the list was hidden, so it opens on current values.
void UpgradeList::onEnable() {
  for (const int listID : shownRows()) endPreview(listID);
}

void UpgradeList::update() {
  nextStatOnTime += Time::deltaTime();
  if (nextStatOnTime > kPreviewCheckSeconds) {
    // The elapsed time is handed over before it is reset, so a long frame is counted in full.
    agePreviews(nextStatOnTime);
    nextStatOnTime = 0;
  }
  updtime += Time::deltaTime();
  if (updtime >= kRefreshSeconds) {
    updtime = 0;
    refreshAllButtons();
  }
}

void UpgradeList::refreshAllButtons() {
  for (const int listID : shownRows()) LvUpButtonUpd2(listID);
}

void UpgradeList::agePreviews(float elapsed) {
  for (const int listID : shownRows()) {
    Preview& preview = previews_[listID];
    if (!preview.nextStatOn || preview.nextStatOffTime <= 0) continue;
    preview.nextStatOffTime -= elapsed;
    // endPreview overwrites the entry that `preview` refers to, so nothing may read it after this.
    if (preview.nextStatOffTime <= 0) endPreview(listID);
  }
}

}  // namespace quarvel
