/*
 * Fills the rows of the hero's list and handles their purchases. The list has more entries than
 * rows: itemUpdate binds a row to an entry through contentZyunban, and the show methods then draw
 * it as the hero, with stats and bulk buttons, or as a skill, with a description and a value. Both
 * end in LvUpButtonUpd2, which settles the condition, the price and whether the button can be
 * pressed. After a purchase the preview ends and the shown rows are refreshed, since one purchase
 * can change what the others offer.
 */
#include "screens/lists/hero_list.h"

#include "app/audio/sound_effects.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/hub.h"
#include "economy/upgrades/upgrades.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/mediator.h"
#include "screens/hud/hud.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr int kHeroColors = 1;  // of the hero's row, by `SkillParame::backColor`

int heroLevel() { return SaveDatMediator::GetHeroSkillLV(kEntryHero); }

// What the smaller bulk button buys up to; the larger one buys ten times that.
int bulkStep(int level) { return level >= 1000 ? 100 : 10; }

// A `maxlv` of 0 means no limit. Otherwise it lies one above the last level: with 10, an entry is
// complete at level 9.
bool isAtMaximum(const SkillParame& entry) { return entry.maxlv != 0 && entry.lv >= entry.maxlv - 1; }

// An entry without a description is still hidden from the player. The hero is exempt, so an empty
// `setumei` never hides that row.
bool isSecret(const SkillParame& entry) { return entry.contentID != kEntryHero && entry.setumei.empty(); }

}  // namespace

void HeroListContent::SetButtonPos(int skillID) {
  // The saved option counts for the hero alone; other entries pass false whatever it says.
  placeMainButton(skillID == kEntryHero && SaveDatMediator::GetLVUPButtonType1());
}

void HeroListContent::showCondition(const SkillParame& entry) {
  // The condition is shown only while it matters: it needs a requirement, a text for it and a
  // level left to buy.
  const bool applies = entry.zyoukeni1 != 0 && !entry.zyouken.empty() && !isAtMaximum(entry);
  kasenImage->setEnabled(applies);
  if (!applies) {
    textZyouken->setText("");
  } else {
    textZyouken->setText(ParameMane::skillZyouken(entry) ? entry.zyouken
                                                         : QORStr::RT_Color(entry.zyouken, look.unmetCondition));
  }
}

void HeroListContent::showOffer(const SkillParame& entry) {
  // A secret entry shows its cost but skips the rest, so neither its state nor the "!" mark gives
  // it away.
  if (isSecret(entry)) {
    lvupCoinImageIcon->setEnabled(true);
    showLockedOffer(L::g("レベルアップ"), entry.coinNextCost);
    return;
  }

  const bool isHero = entry.contentID == kEntryHero;
  const bool soldOut = isAtMaximum(entry);
  const bool affordable = MainParameMana::IsUpCoin(entry.coinNextCost);
  // The hero starts at level 1 and the skills at 0, so these are the levels at which nothing has
  // been bought yet. The mark appears only if the first purchase is possible right now.
  const bool isNew = entry.contentID != kEntryNewDungeon && entry.lv == (isHero ? 1 : 0);
  buttonLVUP->interactable = !soldOut && affordable && ParameMane::skillZyouken(entry);
  bikkuriIcon->setEnabled(isNew && buttonLVUP->interactable);
  lvupCoinImageIcon->setEnabled(!soldOut);
  textLvUpTitle->setText(L::g(soldOut ? "最大レベル" : "レベルアップ"));
  textCost->setText(soldOut ? "" : priceText(L::Tani(entry.coinNextCost), affordable));
  if (isHero) offerBulkButtons(entry.lv, affordable);
}

void ListHeroContentMane::setContentList(const std::vector<UIScrollContent*>& rows) {
  keepRows(rows);
  for (int listID = 0; listID < std::ssize(rows); ++listID) {
    HeroListContent& views = row(listID);
    wireRow(views, listID);
    // The handler keeps a pointer to this panel, which must therefore outlive the button's use.
    views.optionButton->onClick = [this] { onZitouHuinOption(); };
    if (std::ranges::find(views.look.wordyLanguages, L::gcountryNum) != views.look.wordyLanguages.end()) {
      // The sizes are reduced from their present values, so running this twice on the same rows
      // would shrink them twice.
      views.textSetumei->style.fontSize -= views.look.wordyDescriptionShrink;
      views.textSetumei->style.lineSpacing -= views.look.wordyLineSpacingShrink;
      views.textAtai->style.fontSize -= views.look.wordyValueShrink;
    }
  }
  // Only the first row ever shows the hero.
  row(0).textLabelATK->setText(L::gTMP("攻撃力"));
  row(0).textLabelSPEED->setText(L::gTMP("移動速度"));
  // With 20 entries this passes 19, the last index into contentZyunban.
  uiScrollC->setItemTimes(static_cast<int>(contentZyunban.size()) - 1);
}

void ListHeroContentMane::itemUpdate(UIScrollContent& content, int listID, int contentID) {
  HeroListContent& views = *content.heroListContent;
  const int skillID = contentZyunban[contentID];
  views.hero->setActive(skillID == kEntryHero);
  views.skill->setActive(skillID != kEntryHero);
  views.option->setActive(skillID == kEntryAutoSeal);
  // The icon goes by the place in the list, not by the entry's id, so the `skill` sprites must
  // stay in the order of contentZyunban.
  views.imageIcon->sprite = skillTounokakeraGraMane->skill[contentID];
  views.SetButtonPos(skillID);
  // The row may have shown another entry before, whose preview must not carry over.
  endPreview(listID);
}

void ListHeroContentMane::showCurrent(int listID) {
  if (skillOf(listID) == kEntryHero) {
    setHeroTextButtonUpdate(listID);
  } else {
    setSkillTextButtonUpdate(listID, false);
  }
}

void ListHeroContentMane::showPreview(int listID) {
  if (skillOf(listID) == kEntryHero) {
    row(listID).showGains(parameMane->GetHeroLVStat(), parameMane->GetHeroLVStatPlusLV1());
  } else {
    setSkillTextButtonUpdate(listID, true);
  }
}

void ListHeroContentMane::LvUpButtonUpd2(int listID) {
  const ParameMane::Entry entry = parameMane->getSkillParame(skillOf(listID));
  row(listID).showCondition(*entry);
  row(listID).showOffer(*entry);
}

void ListHeroContentMane::setHeroTextButtonUpdate(int listID) {
  HeroListContent& views = row(listID);
  const dataMyPrame& stat = parameMane->GetHeroLVStat();
  views.contentImage->color = views.look.colors[kHeroColors].card;
  views.imageIcon->color = Color::white();
  views.textName->setText(L::g("勇者"));
  views.showStats(stat);
  // At level 250 the buttons are labelled 10 and 100; from level 1000 on, 100 and 1000.
  views.labelBulkButtons(bulkStep(stat.lv), 10 * bulkStep(stat.lv));
  LvUpButtonUpd2(listID);
}

void ListHeroContentMane::setSkillTextButtonUpdate(int listID, bool nextOn) {
  HeroListContent& views = row(listID);
  const int skillID = skillOf(listID);
  const ParameMane::Entry current = parameMane->getSkillParame(skillID);
  // A finished entry has no next level to show, and a secret one must not reveal it.
  const bool preview = nextOn && !isAtMaximum(*current) && !isSecret(*current);
  const ParameMane::Entry shown = preview ? parameMane->getSkillParame(skillID, 1) : current;

  // The level stays the current one even in a preview; the name, colours, description and value
  // come from the entry one level ahead.
  views.showLevel(current->lv);
  views.textName->setText(shown->name);
  views.contentImage->color = views.look.colors.at(shown->backColor).card;
  views.imageBack->color = views.look.colors.at(shown->backColor).band;
  views.imageIcon->color = isSecret(*current) ? Color::black() : Color::white();
  views.textSetumei->setText(shown->setumei);
  views.textGenzai->setText(shown->prmae.empty() ? "" : L::g(preview ? "レベルアップ_次" : "現在"));
  views.textAtai->setText(preview ? previewText(shown->prmae) : shown->prmae);
  if (skillID == kEntryAutoSeal) {
    // The option has no use before the first level is bought, so until then it is dimmed and
    // cannot be pressed.
    views.optionButton->interactable = current->lv > 0;
    views.optionIcoImage->color.a = current->lv > 0 ? 1 : 0.2f;
  }
  LvUpButtonUpd2(listID);
}

void ListHeroContentMane::AllUpdLVUP10100FromOption() {
  // Only the shown rows are moved; the others get their button position from itemUpdate when they
  // scroll in.
  for (const int listID : shownRows()) row(listID).SetButtonPos(skillOf(listID));
  refreshAllButtons();
}

void ListHeroContentMane::onZitouHuinOption() { mainC->windowUIMana->onZitouHuinOption(); }

void ListHeroContentMane::buttonClick(int listID) {
  const int skillID = skillOf(listID);
  if (skillID == kEntryHero) {
    lvupHeroXX(listID, levelsPerPress(heroLevel()));
  } else if (skillID == kEntryNewDungeon) {
    // The offline-coin window and the list are closed before SkillReset starts the new dungeon.
    mainC->windowUIMana->houtiCoinWindowKyouseiClose();
    MainGameUI::CloseBotMainListWindow();
    mainC->mainParaMana->SkillReset();
    AudioSound::Sound_System_Ok();
  } else {
    buySkill(listID);
  }
}

void ListHeroContentMane::button10Click(int listID) {
  // The level is read at the press, so the step follows the hero past 1000, where it grows from 10
  // to 100.
  lvupHeroXX(listID, levelsToMultiple(heroLevel(), bulkStep(heroLevel())));
}

void ListHeroContentMane::button100Click(int listID) {
  lvupHeroXX(listID, levelsToMultiple(heroLevel(), 10 * bulkStep(heroLevel())));
}

void ListHeroContentMane::lvupHeroXX(int listID, int count) {
  if (parameMane->LvUps_Hero(count)) {
    endPreview(listID);
    // The purchase lowered the coins, which can put the prices in other rows out of reach.
    refreshAllButtons();
    contentList[listID]->pop();
  }
  AudioSound::Sound_System_Buy();
}

void ListHeroContentMane::buySkill(int listID) {
  // A result of -1 means that nothing was bought, so there is no sound and no redraw.
  if (parameMane->heroSkillLVUP(skillOf(listID)) == -1) return;
  AudioSound::Sound_System_Buy();

  GameObject& bought = contentList[listID]->object();
  // In quick purchases the previous tween may still be running and would pull against the new
  // scale. The row holds its popped size for 0.1 s and is back to normal after 0.2 s.
  killTweens(bought);
  bought.setLocalScale(UIScrollContent::kPopScale);
  tweenScale(bought, Vec2(1), 0.1f).delay(0.1f);

  // A skill can reveal others, and a power-up changes the hero's stats.
  for (const int other : shownRows()) endPreview(other);
}

}  // namespace quarvel
