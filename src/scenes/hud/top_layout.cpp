/*
 * Builds what hangs from the top edge: the bar with its counters, the round event buttons in two
 * columns, and the chest countdown and skill-damage panel below the bar. Each part gets its views
 * first or alongside the behaviour that drives them, and the behaviour is given pointers to those
 * views. `hud` must already carry a UITouchCheck, and MainGame must already point to its
 * MainGameUI, since both are written to here.
 */
#include "scenes/hud/top_layout.h"

#include "battle/main_game.h"
#include "economy/quests/quest_manager.h"
#include "engine/screen.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/hud/bonus_countdown.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/hud/skill_damage_panel.h"
#include "screens/hud/top_bar.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kBelowBar = kTopBarHeight + kGap;
constexpr float kChipTop = 8;
constexpr float kChipHeight = 64;
constexpr Color kBandColor = Color::rgb(0x161D3F);
constexpr Color kSilhouetteEmblem = Color::rgb(0x4A5D9C);
constexpr Color kGlass = kNight.withAlpha(0.9f);  // panels over the battle: dark enough to read over the bricks

// A tap on it summons nobody.
void keepTapsFromField(GameObject& hud, GameObject& widget) {
  // The list keeps a bare pointer, so a widget entered here must live as long as the display.
  // `hud` has to be the very object that carries the UITouchCheck.
  hud.get<UITouchCheck>()->SKillButtons.push_back(&widget);
}

// One count of the top bar: its caption over its icon and value.
void buildCounter(GameObject& bar, const std::string& name, float x, float width, Text*& caption, Text*& value) {
  // The two reference parameters are the managers' own fields, so the labels made here are wired
  // up as they are created.
  GameObject& chip = well(bar, topLeft(x, kChipTop, width, kChipHeight)).object();
  caption = &label(chip, name + ".caption", acrossTop(4, 22, 5), kCaption);
  icon(chip, "icons/" + name, bottomLeft(6, 7, 28, 28));
  value = &label(chip, name + ".count", fill(35, 26, 5, 6), kHeading);
}

// Makes one event button in the given column. Columns start at 10 and at 10 + 88 = 98, so the
// second ends at 182, inside the 186 of kEventColumnsWidth. Buttons of the same column get exactly
// the same place.
TakarabakoBounsButton* buildEventButton(GameObject& parent, const std::string& event, int column) {
  constexpr float kSize = 84;
  const float x = 10 + static_cast<float>(column) * (kSize + 4);
  ButtonW& button = spriteButton(parent, "event." + event, "ui/round_button", topLeft(x, kBelowBar, kSize, kSize));
  GameObject& object = button.object();
  // `parent` is the "events" group, whose own parent is the display.
  keepTapsFromField(*parent.parent(), object);
  auto& views = object.add<TakarabakoBounsButton>();
  views.btn = &button;
  views.back = button.image;
  views.ico = &icon(object, "events/" + event, centred(60, 60));
  // A button comes in as a black silhouette. Meanwhile its rim stays lit and its emblem shows in the dark, so that it
  // reads as a button waking up and never as a hole.
  const Image& back = *views.back;
  // A second copy of the emblem, over the one in `views.ico`. It is tinted here, so the colour of
  // `views.ico` is left alone.
  Image& emblem = icon(object, "events/" + event, centred(60, 60));
  Image& rim = icon(object, "ui/ring", fill());
  // Dark but not fully transparent counts as a silhouette: red 0.2 with alpha 0.6 does, while red
  // 0.5 or alpha 0 does not.
  const auto inSilhouette = [&back] { return back.color.r < 0.5f && back.color.a > 0; };
  showWhile(emblem, [&back, &emblem, inSilhouette] {
    // The tint is renewed inside the visibility test, so the emblem fades in step with the
    // button's own alpha.
    emblem.color = kSilhouetteEmblem.withAlpha(back.color.a);
    return inSilhouette();
  });
  showWhile(rim, [&back, &rim, inSilhouette] {
    rim.color = kGold.withAlpha(back.color.a);
    return inSilhouette();
  });
  views.bikkuri = &icon(object, "ui/badge", topRight(-2, -2, 30, 30));
  button.buttonTMP = &label(object, "count", acrossBottom(-4, 32), kHeading.outlined());
  button.buttonTMP->object().setActive(false);
  return &views;
}

void buildCountdown(GameObject& hud) {
  // The behaviour sits on the outer group and only the inner plate is hidden, so the behaviour
  // stays active and can show it.
  auto& countdown = group(hud, "chest_bonus", top(kBelowBar, 176, 56)).add<BoxRedExtraUIMana>();
  GameObject& panel = plate(countdown.object(), fill(), kGlass).object();
  panel.setActive(false);
  icon(panel, "icons/chest_red", left(8, 46, 46));
  countdown.layoutRTF = &panel.rect();
  countdown.timeTxt = &label(panel, "chest_bonus.time", fill(58, 4, 10, 4), kTitle.in(kGold));
}

// The behaviour moves and sizes most of these as it folds and unfolds the panel.
void buildSkillDamagePanel(GameObject& hud) {
  // Pivoted at its top right corner, so a change of size extends it to the left and downwards
  // while that corner stays put.
  ButtonW& button = spriteButton(hud, "skill_damage", "ui/plate", topRight(8, kBelowBar, 180, 86).pivotedAt({1, 1}));
  button.image->color = kGlass;
  GameObject& object = button.object();
  auto& panel = object.add<TopUiSolSkillBounus>();
  button.onClick = [&panel] { panel.ButtonAct(); };
  panel.itemIcoImg = &icon(object, "items/67", top(0, 36, 36));
  panel.titleTxt = &label(object, "skill_damage.title", top(0, 100, 46), kCaption.wrapped().in(kGold));
  panel.titleTxt->style.lineSpacing = -12;
  panel.valTxt = &label(object, "skill_damage.bonus", acrossTop(0, 30, 16), kCaption.in(kText));
  panel.brImg = &divider(object, 98, 8);
  panel.dameTxt = &label(object, "skill_damage.averages", fill(12, 112, 8, 16), kCaption.in(kText).left().top());
  panel.sankakuImg = &icon(object, "ui/triangle", bottomRight(8, 0, 12, 12));
  keepTapsFromField(hud, object);
}

}  // namespace

// The order of the pictures matters: the colour band and the crest lie behind the bar's own
// picture, which is added after them. The band starts one device height above the bar and ends one
// unit inside it, so no gap opens at the joint.
void buildTopBar(GameScene& scene, GameObject& hud) {
  GameObject& bar = hitArea(hud, "top_bar", acrossTop(0, kTopBarHeight));
  keepTapsFromField(hud, bar);
  // The bar's colour runs on behind the banner, up to the screen's edge.
  image(bar, "", acrossTop(-Screen::kDeviceHeight, Screen::kDeviceHeight + 1), kBandColor);
  // What the banner covers, once there is one.
  GameObject& crest = group(bar, "crest", acrossTop(-60, 56));
  divider(crest, 26, 24);
  // This patch of band colour covers the middle of the divider, so the logo stands in a break of
  // the line.
  image(crest, "", centred(170, 56), kBandColor);
  icon(crest, "title/logo_en", centred(150, 50));
  image(bar, "ui/top_bar", fill());

  auto& info = bar.add<TopInfoUIMana>();
  auto& texts = bar.add<TopInfoUITextMana>();
  info.topInfoUITextMana = &texts;
  info.mainUIRT = &hud.rect();
  texts.mainC = scene.mainGame;
  scene.mainGame->mainGameUIC->_TopInfoUIMana = &info;

  GameObject& purse = well(bar, topLeft(8, kChipTop, 232, kChipHeight)).object();
  icon(purse, "icons/coin", left(8, 46, 46));
  texts.CoinText = &label(purse, "coins", fill(58, 4, 12, 4), kTitle.in(kGold).right());
  texts.CoinText->setText("0");

  // The wells follow one another with gaps of 4: the purse ends at 8 + 232 = 240, this one covers
  // 244 to 346, and the next starts at 350. Widening one means moving those after it.
  buildCounter(bar, "floor", 244, 102, info.bestFloorSetumei_TMPText, texts.BestFloorText);
  buildCounter(bar, "seal", 350, 90, info.huinSetumei_TMP, texts.HuinTimesText);
  buildCounter(bar, "hero", 444, 110, info.heroTimesSetumei_TMP, texts.HeroTimesText);
  buildCounter(bar, "soldier", 558, 90, info.soldierTimesSetumei_TMP, texts.SoldierTimesText);
  scene.optionsButton = &roundButton(bar, "options", "icons/options", topRight(4, kChipTop, kRoundButton, kChipHeight));
}

void buildEventButtons(GameScene& scene, GameObject& hud) {
  GameObject& parent = group(hud, "events");
  auto& events = parent.add<LeftTopButtonUIMana>();
  events.mainC = scene.mainGame;
  // Five buttons lie on one another in column 0 and five in column 1. If two of a column show at
  // once, the one made later is on top.
  events.buttonObj_BoxRed = buildEventButton(parent, "red_chest", 0);
  events.buttonObj_kuesuto = buildEventButton(parent, "quest", 0);
  events.buttonObj_BoxGreen = buildEventButton(parent, "login_bonus", 0);
  events.buttonObj_SolSkill1 = buildEventButton(parent, "blue_crystal", 0);
  events.buttonObj_SolSkill2 = buildEventButton(parent, "red_crystal", 0);
  events.buttonObj_timeLimitRanking = buildEventButton(parent, "timed_ranking", 1);
  events.buttonObj_タイムランキング追加報酬再生待ち = buildEventButton(parent, "video_reward", 1);
  events.buttonObj_BoxGoldLV1 = buildEventButton(parent, "gold_chest1", 1);
  events.buttonObj_BoxGoldLV2 = buildEventButton(parent, "gold_chest2", 1);
  events.buttonObj_HoutiKidouBonus = buildEventButton(parent, "offline_bonus", 1);
  scene.mainGame->mainGameUIC->leftTopButtonUIMana = &events;
  // `kuestMana` must be set by now; it shares this button with `events`.
  scene.mainGame->kuestMana->kuesutoButtonIcoImage = events.buttonObj_kuesuto;
}

void buildBonusPanels(GameObject& hud) {
  buildCountdown(hud);
  buildSkillDamagePanel(hud);
}

}  // namespace quarvel
