/*
 * Builds the list pages on which the hero, the skills and the soldiers are levelled up. A page's
 * list calls a row builder, which puts together a portrait, stat chips and level-up buttons and
 * enters them in the row's content object, where the list code finds them. What depends on
 * changing state, such as the size of a stat or the place of the buy button, is left to callbacks
 * that read those views again later. The main game and the managers read from it must be set
 * before the pages are built.
 */
#include <algorithm>
#include <tuple>

#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "foundation/text/localisation.h"
#include "save/mediator.h"
#include "scenes/lists/list_kit.h"
#include "scenes/lists/list_layouts.h"
#include "screens/lists/hero_list.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/soldier_list.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kNameHeight = 34;
constexpr float kDetailTop = 44;
constexpr float kPortraitWidth = 100;
constexpr float kSwitchWidth = 84;

// Asked anew at each call, so a row can follow a change of the setting without being rebuilt.
bool hasBulkButtons() { return SaveDatMediator::GetLVUPButtonType1(); }

// The main level-up button of a row: its height and y alone, and above the bulk buttons.
constexpr MainButtonPlaces kHeroButtonPlaces{.height = 100, .y = 7, .heightWithBulk = 90, .yWithBulk = 57};
// Heights are measured from the bottom of the column. The bulk pair takes up 6 to 55, so a main
// button that starts at 56 just clears it and ends at 56 + 75 = 131. The hero's runs from 57 to
// 147.
constexpr MainButtonPlaces kSoldierButtonPlaces{.height = 100, .y = 7, .heightWithBulk = 75, .yWithBulk = 56};

HeroRowLook heroRowLook() {
  return {
      .colors = {{
          {.band = Color::rgb(0x90B290), .card = Color::rgb(0x69786B)},
          {.band = Color::rgb(0x85A4C3), .card = Color::rgb(0x687487)},
          {.band = Color::rgb(0xDC9164), .card = Color::rgb(0xB05E46)},
      }},
      .unmetCondition = "#FF8888",
      .wordyLanguages = {kSpanish, kIndonesian},
      .wordyDescriptionShrink = 2,
      .wordyLineSpacingShrink = 0.15f,
      .wordyValueShrink = 3,
  };
}

constexpr SwitchLook kDeployed{Color::rgb(0x687487), Color::rgb(0x7CCEFF), Color::rgb(0x2045B0), 0.8f, 0.1f};
constexpr SwitchLook kHeldBack{{0.3f, 0.32f, 0.38f}, {0.82f, 0.48f, 0.65f}, {0.45f, 0.2f, 0.15f}, 1, 1};

// The texts belong to the chip's objects and these pointers only refer to them, so a Stat can be
// copied, as the chip's callback does.
struct Stat {
  Text* caption;
  Text* value;
  Text* gain;
};

// The middle of a card, under its name.
GameObject& details(GameObject& parent) {
  // The right margin is 186 + 2 * 10 = 206, the width of the buy button with a padding on either
  // side of it.
  return group(parent, "details", fill(kRowTextLeft, kDetailTop, kRowTextRight, 9));
}

constexpr float kValueSize = 22;
// How far a long value and its caption shrink together before the caption gives way, and the least gap between them.
constexpr float kLeastShare = 0.8f;
constexpr float kCaptionGap = 5;

// One of up to four chips. Its three texts share a line: the gain of a preview comes first, then the value, and the
// caption shows while there is room left.
Stat statChip(GameObject& table, int index, const std::string& name, std::string_view iconSprite) {
  // The index counts through two columns of two rows, so it must lie between 0 and 3.
  GameObject& chip = plate(table, cell(index, 2, 2, 3)).object();
  icon(chip, iconSprite, left(4, 25, 25));
  const Place line = fill(32, 2, 7, 2);
  const Stat stat{&label(chip, name + ".caption", line, kCaption.right()),
                  &label(chip, name + ".value", line, Type{kValueSize}.bold().left()),
                  &label(chip, name + ".gain", line, Type{20}.bold().right())};
  // These limits match the clamp in the callback below: a value may go from 22 down to 17.6. The
  // gain is left out, as its size does not change here.
  for (Text* shared : {stat.caption, stat.value}) {
    shared->smallestFontSize = shared->style.fontSize * kLeastShare;
    shared->largestFontSize = shared->style.fontSize;
  }
  // The fit is worked out again before drawing because the texts and the language's scale can
  // change after the chip is built. The Stat is captured by value, as the local one is gone by
  // then.
  beforeDrawing(chip, [stat] {
    const bool previews = !stat.gain->text().empty();
    // Widths at full size; a text's width goes with its size. A caption squeezed by the language's scale also moves
    // towards the middle, as it is scaled about the middle of the line.
    const float share = stat.value->style.fontSize / kValueSize;
    // Dividing by the present share gives the width at full size. A value measured as 80 while
    // shrunk to 0.8 counts as 100. Without this the result would depend on the last size, and the
    // text could grow and shrink by turns.
    const float value = stat.value->contentSize().x / share;
    const float squeeze = stat.caption->object().localScale().x;
    const float caption = stat.caption->contentSize().x / share * squeeze;
    const float width = stat.value->rect().size().x;
    const float captionEnd = width * (1 + squeeze) / 2;
    // With the caption's end at 120, a value of 70 and a caption of 60 give 115 / 130, so both
    // shrink to about 0.88. If they need 160 together, 115 / 160 is raised to 0.8; they would
    // still take 128, and the caption is hidden. A preview hides the caption anyway, so the value
    // keeps its full size.
    const float fit = previews ? 1 : std::clamp((captionEnd - kCaptionGap) / (value + caption), kLeastShare, 1.0f);
    if (fit != share) {
      stat.value->style.fontSize = kValueSize * fit;
      stat.caption->style.fontSize = kCaption.size * fit;
    }
    // During a preview the value stays only if the gain leaves it 4 units of space. On a line of
    // 120 a value of 70 stays beside a gain of 40, as 40 < 46, but a value of 80 is hidden.
    stat.value->setEnabled(!previews || stat.gain->contentSize().x < width - value * fit - 4);
    // The tenth of a unit allows for the rounding of sizes.
    stat.caption->setEnabled(!previews && (value + caption) * fit + kCaptionGap <= captionEnd + 0.1f);
  });
  return stat;
}

// The chips that the hero and the soldiers share. Returns the captions of attack and speed.
std::pair<Text*, Text*> buildFighterStats(UpgradeRow& views, GameObject& table) {
  const Stat hp = statChip(table, 0, "hp", "icons/heart");
  const Stat attack = statChip(table, 1, "attack", "icons/sword");
  const Stat speed = statChip(table, 2, "speed", "icons/boot");
  // This caption is fixed here and not entered in the views. The other two go back to the caller,
  // since the hero and the soldiers keep them under different members.
  hp.caption->setText("HP");
  views.textHP = hp.value;
  views.textPHP = hp.gain;
  views.textATK = attack.value;
  views.textPATK = attack.gain;
  views.textSPEED = speed.value;
  views.textPSPEED = speed.gain;
  return {attack.caption, speed.caption};
}

void buildPortrait(UpgradeRow& views, GameObject& card, const std::string& name, float height) {
  views.imageIcon = &framedIcon(card, "", topLeft(kRowPadding, 7, kPortraitWidth, height));
  // The picture's parent is the frame, and the level tag is hung on that so that it does not
  // depend on the picture's own size.
  GameObject& frame = *views.imageIcon->object().parent();
  // The picture stops 25 above the frame's bottom and the tag covers 5 to 29, so they overlap by 4
  // units.
  fill(8, 7, 8, 25).applyTo(views.imageIcon->rect());
  GameObject& tag = plate(frame, acrossBottom(5, 24, 5), kNight.withAlpha(0.85f)).object();
  views.textLV = &label(tag, name + ".level", fill(3, -1, 3, -1), Type{19}.bold());
}

// Returns the pair of bulk buttons.
GameObject& buildLevelUpButtons(UpgradeRow& views, GameObject& column, const std::string& name) {
  const BuyButton buy = buyButton(column, name + ".buy", "icons/coin");
  // The BuyButton holds references, so these are the addresses of the views themselves and stay
  // good when the local is gone.
  views.buttonLVUP = &buy.button;
  views.buttonCLVUP = &buy.forwarder;
  views.textLvUpTitle = &buy.title;
  views.textCost = &buy.price;
  views.lvupCoinImageIcon = &buy.currency;
  views.bikkuriIcon = &badge(buy.button.object());

  // The top of this pair, 6 + 49 = 55, sets the lowest y that the main button may have while the
  // pair shows. A change here must be matched in the button places at the top.
  GameObject& pair = group(column, "bulk", acrossBottom(6, 49));
  ButtonW& small = button(pair, name + ".buy10", cell(0, 2, 1, 2), ButtonKind::Primary);
  ButtonW& large = button(pair, name + ".buy100", cell(1, 2, 1, 2), ButtonKind::Primary);
  for (ButtonW* bulk : {&small, &large}) bulk->buttonTMP->style.wrap = false;
  views.buttonLVUP10 = &small;
  views.buttonCLVUP10 = &addForwarder(small);
  views.textLVUP10 = small.buttonTMP;
  views.buttonLVUP100 = &large;
  views.buttonCLVUP100 = &addForwarder(large);
  views.textLVUP100 = large.buttonTMP;
  return pair;
}

void buildSkillTexts(HeroListContent& views, GameObject& part) {
  views.imageBack = &nameRule(part);
  views.kasenImage = &plate(part, topRight(kRowPadding, 7, 250, 28), kNight.withAlpha(0.85f));
  views.textZyouken = &label(views.kasenImage->object(), "skill.condition", fill(8, 2, 8, 2), kCaption.in(kText));

  GameObject& texts = details(part);
  views.textSetumei = &label(texts, "skill.description", fill(4, -3, 0, 28), Type{20}.wrapped().left());
  views.textSetumei->style.lineSpacing = -16;
  // The chip fills the 28 units that the description leaves free at the bottom.
  Image& chip = plate(texts, acrossBottom(0, 28));
  views.textGenzai = &label(chip.object(), "skill.now", left(8, 92, 26), kCaption.left());
  views.textAtai = &label(chip.object(), "skill.value", fill(104, 0, 8, 0), Type{22}.bold().left());
  // An empty label hides the whole chip, so a skill without one shows no bare plate.
  showWhile(chip, [&views] { return !views.textGenzai->text().empty(); });
}

// One row serves for the hero and for a skill. Both groups are built, and whether the hero group
// is active tells the callbacks below which of the two the row shows.
void buildHeroRow(UIScrollContent& row, Image& face) {
  GameObject& card = face.object();
  auto& views = *(row.heroListContent = &card.add<HeroListContent>());
  views.look = heroRowLook();
  views.mainButtonPlaces = kHeroButtonPlaces;
  views.contentImage = &face;
  // Both groups must exist before the stats and the skill texts are built, as those calls
  // dereference them.
  views.hero = &group(card, "hero");
  views.skill = &group(card, "skill");
  buildPortrait(views, card, "hero", kCardHeight - 16);
  std::tie(views.textLabelATK, views.textLabelSPEED) = buildFighterStats(views, details(*views.hero));
  buildSkillTexts(views, *views.skill);
  views.textName = &label(card, "hero.name", topLeft(kRowTextLeft + 4, 5, 310, kNameHeight), kRowName);

  ButtonW& option = spriteButton(card, "hero.option", "ui/round_button", bottomRight(kRowTextRight, 6, 56, 56));
  addForwarder(option);
  views.option = &option.object();
  views.optionButton = &option;
  views.optionIcoImage = &icon(option.object(), "icons/options", fill(10));

  GameObject& column = buyColumn(card);
  GameObject& bulk = buildLevelUpButtons(views, column, "hero");
  beforeDrawing(card, [&views, &bulk] {
    // The bulk pair belongs to the hero, so a row that shows a skill hides it.
    bulk.setActive(views.hero->activeSelf());
    // The description makes way for the option button.
    fill(4, -3, views.option->activeSelf() ? 56 : 0, 28).applyTo(views.textSetumei->rect());
  });
  // The buy button can stand in the middle only when nothing else needs the room: on the hero's
  // row the bulk pair, on a skill's row the plate with its condition at the top right.
  centreWhile(column, [&views] { return views.hero->activeSelf() ? !hasBulkButtons() : !views.kasenImage->enabled(); });
}

// The portrait must have been built, because the cross that marks a held-back soldier is laid over
// its picture.
void buildSortieSwitch(SoldierListContent& views, Image& face) {
  auto& look = *(views.SLCOnOff = &face.object().add<SoldierListContent_OnOff>());
  look.deployedLook = kDeployed;
  look.heldBackLook = kHeldBack;
  ButtonW& touch = spriteButton(face.object(), "soldier.switch", "", topRight(kRowTextRight - 4, -2, kSwitchWidth, 50));
  // The button itself is invisible and only takes the touch. At 84 by 50 it is larger than the
  // picture of 76 by 38 in its middle, which makes it easier to hit.
  touch.image->color = Color::clear();
  views.buttonCOnOff = &addForwarder(touch);
  look.button = &touch;
  look.haniScrIm = touch.image;
  look.contentIm = &face;
  look.onoffIm = &switchPicture(touch.object(), centred(76, 38), [&look] { return look.isOn(); });
  look.batuIm = &icon(views.imageIcon->object(), "icons/cross", fill(6));
  showWhile(*look.batuIm, [&look] { return !look.isOn(); });

  // The switch colours trough and bar alike, so both are plain white.
  look.gaugeBack = &plate(face.object(), bottomLeft(kRowPadding + 2, 8, kPortraitWidth - 4, 10));
  // One bar is entered in both objects, so a change through either shows on it. The pivot lies at
  // the left edge, so that end stays put when the bar is scaled, and the margin of 1 leaves a rim
  // of the trough visible.
  look.gauge = views.contentListGauge = &plate(look.gaugeBack->object(), fill(1).pivotedAt({0, 0.5f}));
}

void buildSoldierRow(UIScrollContent& row, Image& face) {
  GameObject& card = face.object();
  auto& views = *(row.soldierListContent = &card.add<SoldierListContent>());
  views.mainButtonPlaces = kSoldierButtonPlaces;
  // The portrait ends 27 - 7 = 20 above the card's bottom, which leaves room for the gauge at 8 to
  // 18.
  buildPortrait(views, card, "soldier", kCardHeight - 27);

  // The strip runs from 4 to 42 below the card's top, 2 above the details. Its right margin of 206
  // + 84 - 4 = 286 ends it exactly where the switch begins.
  ButtonW& name = spriteButton(card, "soldier.details", "ui/row",
                               fill(kRowTextLeft, 4, kRowTextRight + kSwitchWidth - 4, kCardHeight - kDetailTop + 2),
                               [&views] { views.BUTTON_Detail(); });
  name.image->borderScale = 0.7f;
  addForwarder(name);
  icon(name.object(), "ui/arrow_right", right(8, 24, 24));
  views.nameBackButton = &name;
  // One text is both the row's name and the button's caption.
  views.textName = name.buttonTMP = &label(name.object(), "label", fill(10, 2, 36, 3), kRowName);

  GameObject& table = details(card);
  std::tie(views.textTitleATK, views.textTitleSPEED) = buildFighterStats(views, table);
  const Stat interval = statChip(table, 3, "interval", "icons/hourglass");
  views.textTitleAddTime = interval.caption;
  views.textAddTime = interval.value;
  views.textPAddTime = interval.gain;

  buildSortieSwitch(views, face);
  GameObject& column = buyColumn(card);
  buildLevelUpButtons(views, column, "soldier");
  centreWhile(column, [] { return !hasBulkButtons(); });
}

// The manager type needs members for the parameter manager and the panel. The parameter manager is
// read from the main game once, here, so it has to be set by now.
template <class Manager>
Manager& addUpgradePage(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet, std::string name,
                        RowBuilder buildRow) {
  auto& list = addListPage<Manager>(scene, sheet, std::move(name), std::move(buildRow));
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
  // The soldier list is also entered in the main game's myMana, unlike the hero list, so that
  // object must exist already.
  panel.listSoldierContentMana = scene.mainGame->myMana->listSoldierContentManeC = &list;
}

}  // namespace quarvel
