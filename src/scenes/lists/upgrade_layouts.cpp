#include <tuple>

#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "scenes/lists/list_layouts.h"
#include "scenes/lists/list_parts.h"
#include "screens/lists/hero_list.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/soldier_list.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kCardHeight = 154;
constexpr float kNameHeight = 36;
constexpr float kDetailTop = 46;
constexpr float kPortraitSize = 102;
constexpr Color kCaptionOnCard = Color::rgb(0xDCE4F5);

struct StatLine {
  Text* caption;
  Text* value;
  Text* gain;
};

// The dark table in the middle of a fighter's card.
GameObject& statTable(GameObject& parent) {
  GameObject& table = plate(parent, fill(kRowTextLeft, kDetailTop, kRowTextRight, 8)).object();
  return group(table, "stats", fill(6, 2, 8, 2));
}

StatLine statLine(GameObject& table, int index, int count, const std::string& name, std::string_view iconSprite) {
  GameObject& line = group(table, name, cell(index, 1, count));
  const Type type = count > 3 ? Type{19} : kSmall;
  icon(line, iconSprite, left(0, 22, 22));
  return {&label(line, name + ".caption", left(26, 90, 24).pivotedAt({0, 0.5f}), kCaption.left().in(kCaptionOnCard)),
          &label(line, name + ".value", left(114, 120, 28), type.bold().right()),
          &label(line, name + ".gain", right(0, 104, 24), kCaption.bold().right())};
}

// The lines that the hero and the soldiers share. Returns the captions of attack and speed.
std::pair<Text*, Text*> buildFighterStats(UpgradeRow& views, GameObject& table, int lineCount) {
  const StatLine hp = statLine(table, 0, lineCount, "hp", "icons/heart");
  const StatLine attack = statLine(table, 1, lineCount, "attack", "icons/sword");
  const StatLine speed = statLine(table, 2, lineCount, "speed", "icons/boot");
  hp.caption->setText("HP");
  views.textHP = hp.value;
  views.textPHP = hp.gain;
  views.textATK = attack.value;
  views.textPATK = attack.gain;
  views.textSPEED = speed.value;
  views.textPSPEED = speed.gain;
  return {attack.caption, speed.caption};
}

void buildPortrait(UpgradeRow& views, GameObject& card, const std::string& name, float levelHeight) {
  views.imageIcon = &framedIcon(card, "", topLeft(kRowPadding, 8, kPortraitSize, kPortraitSize - 6));
  views.textLV = &label(card, name + ".level", topLeft(kRowPadding, kPortraitSize + 2, kPortraitSize, levelHeight),
                        kSmall.bold().outlined().in(kGold));
}

// The bulk buttons go under `bulkParent`, which must fill the card.
void buildLevelUpButtons(UpgradeRow& views, GameObject& card, GameObject& bulkParent, const std::string& name) {
  const BuyButton buy = buyButton(card, name + ".buy", "icons/coin");
  views.buttonLVUP = &buy.button;
  views.buttonCLVUP = &buy.forwarder;
  views.textLvUpTitle = &buy.title;
  views.textCost = &buy.price;
  views.lvupCoinImageIcon = &buy.currency;
  views.bikkuriIcon = &badge(buy.button.object());

  GameObject& pair = group(bulkParent, "bulk", bottomRight(kRowPadding, 6, kBuyWidth, 49));
  ButtonW& small = button(pair, name + ".buy10", cell(0, 2, 1, 2), ButtonKind::Primary);
  ButtonW& large = button(pair, name + ".buy100", cell(1, 2, 1, 2), ButtonKind::Primary);
  for (ButtonW* bulk : {&small, &large}) bulk->buttonTMP->style.wrap = false;
  views.buttonLVUP10 = &small;
  views.buttonCLVUP10 = &addForwarder(small);
  views.textLVUP10 = small.buttonTMP;
  views.buttonLVUP100 = &large;
  views.buttonCLVUP100 = &addForwarder(large);
  views.textLVUP100 = large.buttonTMP;
}

void buildSkillTexts(HeroListContent& views, GameObject& part) {
  const Place band = fill(kRowTextLeft, 7, kRowPadding, kCardHeight - 7 - kNameHeight);
  views.imageBack = &plate(part, band);
  // The condition is often pale red, which needs a darker ground than the band.
  views.kasenImage = &plate(part, topRight(kRowPadding + 3, 10, 258, kNameHeight - 6), kNight.withAlpha(0.85f));
  views.textZyouken = &label(views.kasenImage->object(), "skill.condition", fill(8, 2, 8, 2), kCaption.in(kText));

  GameObject& texts = statTable(part);
  views.textSetumei = &label(texts, "skill.description", fill(4, 2, 0, 32), Type{19}.wrapped().left().top());
  views.textSetumei->style.lineSpacing = -8;
  views.textGenzai = &label(texts, "skill.now", bottomLeft(4, 3, 84, 28), kCaption.left().in(kCaptionOnCard));
  views.textAtai = &label(texts, "skill.value", bottomLeft(92, 3, 250, 28), kSmall.bold().left());
}

void buildHeroRow(UIScrollContent& row, Image& face) {
  GameObject& card = face.object();
  auto& views = *(row.heroListContent = &card.add<HeroListContent>());
  views.contentImage = &face;
  views.hero = &group(card, "hero");
  views.skill = &group(card, "skill");
  buildPortrait(views, card, "hero", 42);
  std::tie(views.textLabelATK, views.textLabelSPEED) = buildFighterStats(views, statTable(*views.hero), 3);
  buildSkillTexts(views, *views.skill);
  views.textName =
      &label(card, "hero.name", topLeft(kRowTextLeft + 10, 7, 284, kNameHeight), kHeading.left().outlined());

  ButtonW& option = spriteButton(card, "hero.option", "ui/round_button", bottomRight(kRowTextRight, 6, 56, 56));
  addForwarder(option);
  views.option = &option.object();
  views.optionButton = &option;
  views.optionIcoImage = &icon(option.object(), "icons/options", fill(10));
  buildLevelUpButtons(views, card, *views.hero, "hero");
}

void buildSortieSwitch(SoldierListContent& views, Image& face) {
  auto& look = *(views.SLCOnOff = &face.object().add<SoldierListContent_OnOff>());
  ButtonW& touch = spriteButton(face.object(), "soldier.switch", "", topRight(kRowTextRight - 4, -2, 88, 54));
  touch.image->color = Color::clear();
  views.buttonCOnOff = &addForwarder(touch);
  look.button = &touch;
  look.haniScrIm = touch.image;
  look.contentIm = &face;
  look.onoffIm = &switchPicture(touch.object(), centred(76, 38), [&look] { return look.isOn(); });
  look.batuIm = &icon(views.imageIcon->object(), "icons/cross", fill(12));
  showWhile(*look.batuIm, [&look] { return !look.isOn(); });

  // The switch colours trough and bar alike, so both are plain white.
  look.gaugeBack = &plate(face.object(), bottomLeft(kRowPadding, 9, kPortraitSize, 14));
  look.gauge = views.contentListGauge = &plate(look.gaugeBack->object(), fill(2).pivotedAt({0, 0.5f}));
}

void buildSoldierRow(UIScrollContent& row, Image& face) {
  GameObject& card = face.object();
  auto& views = *(row.soldierListContent = &card.add<SoldierListContent>());
  buildPortrait(views, card, "soldier", 27);

  ButtonW& details = button(card, "soldier.details", topLeft(kRowTextLeft, 4, 282, kNameHeight + 6),
                            ButtonKind::Secondary, [&views] { views.BUTTON_Detail(); });
  details.image->borderScale = 0.6f;
  addForwarder(details);
  icon(details.object(), "ui/arrow_right", topRight(8, 7, 24, 24));
  views.nameBackButton = &details;
  views.textName = details.buttonTMP;
  views.textName->style.align = HAlign::Left;
  views.textName->style.wrap = false;
  fill(12, 3, 36, 7).applyTo(views.textName->rect());

  GameObject& table = statTable(card);
  std::tie(views.textTitleATK, views.textTitleSPEED) = buildFighterStats(views, table, 4);
  const StatLine interval = statLine(table, 3, 4, "interval", "icons/hourglass");
  views.textTitleAddTime = interval.caption;
  views.textAddTime = interval.value;
  views.textPAddTime = interval.gain;

  buildSortieSwitch(views, face);
  buildLevelUpButtons(views, card, card, "soldier");
}

template <class Manager>
Manager& addUpgradePage(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet, std::string name,
                        RowBuilder buildRow) {
  auto& list = addListPage<Manager>(scene, sheet, std::move(name), kCardHeight, std::move(buildRow));
  list.parameMane = scene.mainGame->parameMane;
  list.bottomMainListWindowMana = &panel;
  return list;
}

}  // namespace

void buildHeroList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet) {
  auto& list = addUpgradePage<ListHeroContentMane>(scene, panel, sheet, "hero_list", buildHeroRow);
  list.skillTounokakeraGraMane = scene.mainGame->mainParaMana->skillTounokakeraGraMane;
  panel.listHeroContentMane = &list;
}

void buildSoldierList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet) {
  auto& list = addUpgradePage<ListSoldierContentMane>(scene, panel, sheet, "soldier_list", buildSoldierRow);
  list.heroGraMane = scene.mainGame->heroGraMane;
  panel.listSoldierContentMana = scene.mainGame->myMana->listSoldierContentManeC = &list;
}

}  // namespace quarvel
