/*
 * Builds four windows: a soldier's details, the list of soldier skills, the details of one skill,
 * and the automatic sealing. Each builder makes a framed window, adds a component to its root,
 * stores pointers to the widgets in it and binds the buttons to its methods; buildSkillWindows()
 * then hands the components to the window hub and the soldier list. Skill tiles and skill buttons
 * are shared by more than one window. FitToDescription goes on working after the building and
 * resizes the skill window to its text.
 */
#include "battle/main_game.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/skills/skill_scene.h"
#include "screens/effects/gradient.h"
#include "screens/lists/soldier_list.h"
#include "screens/skills/auto_seal_window.h"
#include "screens/skills/skill_list.h"
#include "screens/skills/skill_window.h"
#include "screens/skills/soldier_window.h"
#include "screens/widgets/pointer_forwarders.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kSkillTile = 66;
constexpr float kSkillButtonHeight = 92;  // the tile and the level under it

// A skill's icon on the plate that shows its type, for the three images of either window.
template <class Holder>
void addSkillTile(Holder& holder, GameObject& parent, const Place& place, float rim) {
  // The plate is white, so that the gradient on it supplies the colour. The normal and the grey
  // icon cover the same area, so which of them shows is up to the holder.
  holder.icoBackImage = &plate(parent, place, Color::white());
  GameObject& tile = holder.icoBackImage->object();
  tile.add<Feldry::UI::UIGradient2>();
  holder.icoImage = &icon(tile, "", fill(rim));
  holder.icoGrayScaleImage = &icon(tile, "", fill(rim));
  holder.icoGrayScaleImage->greyscale = true;
  holder.icoGrayScaleImage->color = Color::grey(0.7f);
}

Prefab<SoldierDetailWindow_SkillP> skillButton() {
  return {"skill", [](GameObject& object) -> SoldierDetailWindow_SkillP& {
            left(0, kSkillTile, kSkillButtonHeight).applyTo(object.rect());
            auto& skill = object.add<SoldierDetailWindow_SkillP>();
            skill.btn = &spriteButton(object, "skill", "", fill(), [&skill] { skill.ActBtn(); });
            // The button has no picture of its own: its image is made transparent and remains as
            // the area to press, which takes in the level under the tile as well.
            skill.btn->image->color = Color::clear();
            addSkillTile(skill, skill.btn->object(), top(0, kSkillTile, kSkillTile), 4);
            skill.lv = &label(skill.btn->object(), "level", acrossBottom(0, 24, -2), kCaption.bold().in(kText));
            return skill;
          }};
}

// One line of the soldier's stats: an icon, room for its name, and the value, which it returns.
Text& addStat(GameObject& body, float y, std::string_view sprite, std::string nameKey, std::string name) {
  GameObject& row = plate(body, acrossTop(y, 72)).object();
  icon(row, sprite, left(12, 40, 40));
  const Place namePlace = left(60, 124, 60);
  // An empty key stands for the fixed text HP, which is set directly instead of going through
  // caption().
  if (nameKey.empty()) {
    label(row, "name", namePlace, kSmall.left().in(kMutedText)).setText("HP");
  } else {
    caption(row, std::move(nameKey), namePlace, kSmall.left().wrapped().in(kMutedText));
  }
  return label(row, std::move(name), fill(192, 2, 10, 2), kHeading.left());
}

SoldierDetailWindow& buildSoldierWindow(GameObject& parent) {
  const Window frame = window(parent, "soldier", {640, 880});
  GameObject& body = frame.body;
  auto& soldier = frame.root.add<SoldierDetailWindow>();
  frame.addClose([&soldier] { soldier.BUTTON_close(); });
  soldier.textName = &frame.title;

  soldier.icoImage = &framedIcon(body, "", top(4, 112, 112, -110));
  label(body, "LV", top(52, 50, 44, -10), kHeading.in(kMutedText)).setText("LV");
  soldier.textLV = &label(body, "soldier.level", top(36, 200, 60, 124), kDisplay.left().in(kGold));

  const auto heading = [&body](std::string key, float y) {
    caption(body, std::move(key), topLeft(4, y, 480, 36), kHeading.left().in(kGold));
  };
  heading("ステータス", 120);
  soldier.textHP = &addStat(body, 160, "icons/heart", "", "soldier.hp");
  soldier.textATK = &addStat(body, 238, "icons/sword", "攻撃力", "soldier.attack");
  soldier.textSPEED = &addStat(body, 316, "icons/boot", "移動速度", "soldier.speed");

  heading("兵士スキル", 410);
  helpButton(body, "soldier.help", topRight(0, 396, 56, 56), SolSkillDetailWindow::ActSetume);
  soldier.skillRow = &group(plate(body, acrossTop(456, 116)).object(), "skills", fill(24, 14, 12, 10));
  soldier.soldierSkillButtonP = skillButton();
  soldier.textSolSkillSetumei = &label(body, "skill_note", acrossTop(578, 76, 4), kSmall.left().wrapped());

  // The item slots, which are not in use.
  divider(body, 664);
  for (int slot = 0; slot < 3; ++slot) {
    well(body, topLeft(62 * static_cast<float>(slot), 708, 56, 56)).object().add<SoldierDetailWindow_ItemP>();
  }
  soldier.textSolItemSetumei = &label(body, "item_note", fill(200, 682, 0, 4), kSmall.left().wrapped().in(kMutedText));
  return soldier;
}

SolSkillListWindow_OneP& buildListRow(GameObject& object) {
  // The row is 5 less than OneH, so rows placed OneH apart leave a gap of 5. The pivot at the top
  // lets a row's position be given by its upper edge.
  acrossTop(0, SolSkillListWindow::OneH - 5).pivotedAt({0.5f, 1}).applyTo(object.rect());
  auto& row = object.add<SolSkillListWindow_OneP>();
  GameObject& face = card(object, fill(0, 0, 12, 0)).object();
  row.icoImage = &icon(face, "", left(6, 72, 72));
  row.skillRow = &group(face, "skills", fill(84, 6, 0, 2));
  row.skillP = skillButton();
  return row;
}

SolSkillListWindow& buildSkillList(GameObject& parent) {
  constexpr float kRow = SolSkillListWindow::OneH;
  constexpr int kRows = SolSkillListWindow::SelectYMax;
  // The view is one row short of all rows together, so that they always cover it.
  constexpr float kViewHeight = (kRows - 1) * kRow;

  const Window frame = window(parent, "skill_list", {680, kViewHeight + 84});
  auto& list = frame.root.add<SolSkillListWindow>();
  localise(frame.title, "兵士スキル一覧");
  frame.addClose([&list] { list.Close(); });
  ScrollView& view = scrollArea(frame.body, "skill_list.view", fill(-4, 0, -8, 0), 0);
  list.contentsRTF = view.content;
  // The two markers have no height and lie one row above the view and at its lower edge. They hang
  // on the view and not on its content, so they stay put while the rows scroll past.
  list.scrollLimitPos1 = &group(view.object(), "upper marker", acrossTop(-kRow, 0));
  list.scrollLimitPos2 = &group(view.object(), "lower marker", acrossTop(kViewHeight, 0));
  list._oneP = {"row", buildListRow};
  return list;
}

// The skill window is as tall as its description needs. It does not shrink while open, so that the preview of the
// next level, shown while the pointer is on the level-up button, cannot make it jump.
class FitToDescription : public Component {
 public:
  FitToDescription(RectTransform& frame, const Text& description) : frame_(frame), description_(description) {}

 private:
  static constexpr float kWidth = 540;
  static constexpr float kShortest = 500;
  static constexpr float kTallest = 740;
  // The sum is 390. The 128 and 112 are the margins of the inset in buildSkillWindow(), and 14 and
  // 12 those of the description within it; a change there has to be made here too.
  static constexpr float kAround = 56 + 128 + 14 + 12 + 112 + 28 + 40;  // all but the description, and two lines more

  // Forgets the last height, so that a window opened again may be shorter, and the last text, so
  // that the same description is measured afresh.
  void onEnable() override { height_ = 0, text_.clear(); }

  void lateUpdate() override {
    // The frame is resized on a change of text alone. An empty description matches the cleared
    // text, so the frame then keeps the height it has.
    if (text_ == description_.text()) return;
    text_ = description_.text();
    // The text is measured in the tallest frame, so that the height of the moment cannot limit the
    // result.
    frame_.setSizeDelta({kWidth, kTallest});
    // A description 200 high gives 590; one of 80 gives 470 and is raised to 500; one of 400 gives
    // 790 and is cut to 740. After 590, a text of 150 would need 540 but the frame stays at 590.
    // As height_ never exceeds kTallest, the lower bound stays within the upper one, as std::clamp
    // requires.
    height_ = std::clamp(description_.contentSize().y + kAround, std::max(height_, kShortest), kTallest);
    frame_.setSizeDelta({kWidth, height_});
  }

  RectTransform& frame_;
  const Text& description_;
  std::string text_;
  float height_ = 0;
};

SolSkillDetailWindow& buildSkillWindow(GameObject& parent) {
  // Narrow enough to leave the red crystal's button free for the next draw.
  const Window frame = window(parent, "skill", {540, 740});
  GameObject& body = frame.body;
  auto& skill = frame.root.add<SolSkillDetailWindow>();
  skill.windowKuroBackImage = &frame.backdrop;
  // The frame animates its own scale as it opens, so the reveal scales the whole window.
  skill.windowRtf = &frame.root;
  skill.closeBtn = &frame.addClose([&skill] { skill.Close(); });
  skill.hatenaBtn = &frame.addHelp(SolSkillDetailWindow::ActSetume);
  // In result mode nothing dims the game, and a "?" hanging past the frame's corner would sit on the event buttons.
  topLeft(6, -16, kRoundButton, kRoundButton).applyTo(skill.hatenaBtn->object().rect());
  skill.titleTxt = &frame.title;
  fill(104, 6, 60, 18).applyTo(frame.title.rect());
  // Hangs on the title's parent, because the title itself begins at 104 and the icon spans 58 to
  // 102, to the left of it.
  skill.titleIco = &icon(*frame.title.object().parent(), "", topLeft(58, 8, 44, 44));

  skill.unitImage = &icon(card(body, topLeft(0, 12, 100, 100)).object(), "", fill(10));
  addSkillTile(skill, body, topLeft(108, 12, 100, 100), 7);
  skill.skillLvName = &label(body, "skill.name", topLeft(222, 2, 254, 120), kTitle.left().wrapped());

  GameObject& inset = well(body, fill(0, 128, 0, 112)).object();
  skill.skillSetumei = &label(inset, "skill.description", fill(18, 14, 18, 12), kParagraph);

  skill.solSkillCrystalSetumei = &label(body, "skill.note", bottomLeft(4, 0, 280, 104), kSmall.left().wrapped());
  skill.lvUpBtn =
      &button(body, "skill.level_up", bottomRight(0, 4, 180, 92), ButtonKind::Primary, [&skill] { skill.ActLvup(); });
  // Comes after the description label has been made. The component keeps references to the frame's
  // transform and to that label, so both must live as long as it does.
  frame.frame.object().add<FitToDescription>(frame.frame.rect(), *skill.skillSetumei);
  auto& hover = skill.lvUpBtn->object().add<BtnPointerExt>();
  // The preview and the return to the current level both change the description, and
  // FitToDescription answers in its next lateUpdate(): a longer preview makes the window grow, and
  // it stays that tall when the pointer leaves.
  hover.pointerEntered = [&skill] { skill.SetumeiPlusLv1(); };
  hover.pointerExited = [&skill] { skill.SetumeiCurrentLv(); };
  return skill;
}

// A captioned floor number in one half of the window.
Text& addFloorNumber(GameObject& row, int half, std::string_view sprite, std::string key, std::string name) {
  GameObject& box = well(row, cell(half, 2, 1, kGap)).object();
  icon(box, sprite, left(16, 60, 60));
  caption(box, std::move(key), fill(84, 10, 12, 62), kSmall.in(kMutedText));
  return label(box, std::move(name), fill(84, 38, 12, 8), kDisplay);
}

AutoHuinOpWindow& buildAutoSealWindow(GameScene& scene) {
  const Window frame = window(*scene.windows, "auto_seal", {620, 590});
  GameObject& body = frame.body;
  auto& seal = frame.root.add<AutoHuinOpWindow>();
  seal.mainC = scene.mainGame;
  localise(frame.title, "モンスター自動封印");

  caption(body, "封印を調整す", acrossTop(4, 92), kBody.wrapped());
  GameObject& floors = group(body, "floors", acrossTop(104, 104));
  seal.bestFloor = &addFloorNumber(floors, 0, "icons/floor", "最上階", "auto_seal.top");
  seal.HuiinFloor = &addFloorNumber(floors, 1, "icons/seal", "封印", "auto_seal.seal");

  seal.slider = &slider(body, "auto_seal.slider", acrossTop(270, 56, 40));
  // The marks start at one spot over the slider's middle. The loop variable is a reference to the
  // pointer, so the labels land in the array itself.
  for (Text*& mark : seal.n) mark = &label(seal.slider->object(), "mark", centred(80, 30, 0, 38), kSmall.bold());
  seal.tyuui = &label(body, "auto_seal.warning", acrossTop(340, 76), kSmall.wrapped());
  localise(
      *frame.choice("close", Window::Side::Middle, ButtonKind::Secondary, [&seal] { seal.BUTTON_Close(); }).buttonTMP,
      "閉じる");
  return seal;
}

}  // namespace

// The skill window opens over the two before it.
void buildSkillWindows(GameScene& scene) {
  WindowUIMana& hub = *scene.mainGame->windowUIMana;
  // The soldier list must already exist under gameCanvas, since the result of the search is
  // dereferenced at once.
  scene.gameCanvas->getInChildren<ListSoldierContentMane>()->soldierDetailWindow = &buildSoldierWindow(*scene.windows);
  hub._SolSkillListWindow = &buildSkillList(*scene.windows);
  hub._SolSkillDetailWindow = &buildSkillWindow(*scene.windows);
  hub.autoHuinOpWindowC = &buildAutoSealWindow(scene);
}

}  // namespace quarvel
