/*
 * Fills the statistics page: three hero cards, a panel with two columns of figures and, below
 * them, the item grid. The widgets are handed to the InfoWindow component as pointers, together
 * with two item prefabs and the first cell's position. The grid is laid out in its own larger
 * units and scaled down; FitToGrid turns its height back into the window's height when the frame
 * is enabled.
 */
#include "scenes/kit/kit.h"
#include "scenes/options/option_pages.h"
#include "screens/options/statistics_window.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kHeroesHeight = 172;
constexpr float kFiguresTop = kHeroesHeight + kGap;
constexpr float kFiguresHeight = 350;
constexpr float kGridTop = kFiguresTop + kFiguresHeight + kGap;
constexpr float kFrameMargins = 84;  // above and below a window's body

// The grid is wider than the canvas, and is scaled down to the body.
constexpr float kGridMargin = 13;
constexpr float kGridWidth = InfoWindow::kColumns * InfoWindow::kColumnPitch + 2 * kGridMargin;
// The body is the page less kPadding on both sides. Dividing it by the grid's width makes the
// scaled grid span the body exactly, whatever the number of columns.
constexpr float kGridScale = (kStatisticsPageSize.x - 2 * kPadding) / kGridWidth;

// The window grows with the item grid.
class FitToGrid : public Component {
 public:
  explicit FitToGrid(const RectTransform& grid) : grid_(grid) {}

 private:
  void onEnable() override {
    // The size is in the grid's own units, hence the scale. An inactive grid counts as 0, which
    // leaves 84 + 172 + 350 = 606 plus two gaps. The height is taken on enabling, so the grid must
    // have its size by then.
    const float gridHeight = grid_.object().activeSelf() ? grid_.size().y * kGridScale : 0;
    object().rect().setHeight(kFrameMargins + kGridTop + gridHeight);
  }

  const RectTransform& grid_;
};

struct HeroCard {
  Image* portrait;
  Text* hp;
  Text* attackLabel;
  Text* attack;
};

HeroCard heroCard(GameObject& row, int index, std::string_view kind) {
  GameObject& face = card(row, cell(index, 3, 1, 8)).object();
  image(face, "ui/glow", top(0, 150, 104), kSky.withAlpha(0.45f));
  Image& portrait = icon(face, "units/" + std::string(kind) + "/10", top(8, 88, 88));
  GameObject& values = plate(face, acrossBottom(10, 64, 8)).object();
  const Type name = kCaption.left();
  const Type value = kSmall.bold().right();
  label(values, "hp_label", topLeft(8, 4, 40, 28), name).setText("HP");
  return {&portrait, &label(values, "hp", topRight(8, 4, 110, 28), value.in(kGreen)),
          &label(values, "attack_label", bottomLeft(8, 4, 62, 28).pivotedAt({0, 0.5f}), name),
          &label(values, "attack", bottomRight(8, 4, 104, 28), value.in(kGold))};
}

void buildHeroes(InfoWindow& info, GameObject& body) {
  GameObject& row = group(body, "heroes", acrossTop(0, kHeroesHeight));
  const HeroCard hero = heroCard(row, 0, "hero");
  info.heroHP = hero.hp;
  info.heroATK = hero.attack;
  info.atkLabel1 = hero.attackLabel;

  // The second and third cards also hand over their portraits, so that the component can reach
  // those pictures; the first card's portrait is not passed on.
  const HeroCard berserker = heroCard(row, 1, "hero");
  info.basakaIm = berserker.portrait;
  info.basakaHP = berserker.hp;
  info.basakaATK = berserker.attack;
  info.atkLabel2 = berserker.attackLabel;

  const HeroCard demon = heroCard(row, 2, "demon");
  info.mazinIm = demon.portrait;
  info.mazinHP = demon.hp;
  info.mazinATK = demon.attack;
  info.atkLabel3 = demon.attackLabel;
}

// The two columns keep their size, so that their lines stay level.
Text* column(GameObject& parent, std::string name, const Type& type) {
  // The negative bottom margin lets the text run 20 past the panel. Both columns need the same
  // margins, spacing and top alignment, or a label would no longer stand level with its value.
  Text& text = label(parent, std::move(name), fill(24, 12, 24, -20), type.top());
  text.style.minFontSize = 0;
  text.style.lineSpacing = -5;
  return &text;
}

Prefab<InfoItem> itemCell(float size) {
  return {"item", [size](GameObject& object) -> InfoItem& {
            centred(size, size).applyTo(object.rect());
            plate(object, fill(), kCard.withAlpha(0.7f));
            auto& made = object.add<InfoItem>();
            made.icoImage = &icon(object, "", fill(5, 2, 5, 8));
            made.hatenaImage = &icon(object, "icons/question", fill(14));
            made.hatenaImage->greyscale = true;
            made.hatenaImage->color.a = 0.45f;
            made.lv = &label(object, "level", acrossBottom(-2, 25), Type{19}.bold().outlined());
            return made;
          }};
}

void buildItemGrid(InfoWindow& info, GameObject& body) {
  // Built with a height of 0. As the pivot is at the top left, growth and scaling leave that
  // corner where it is.
  GameObject& grid = well(body, topLeft(0, kGridTop, kGridWidth, 0).pivotedAt({0, 1})).object();
  grid.setLocalScale(kGridScale);
  info.itemGrid = &grid.rect();
  info.maskObj = &plate(grid, acrossBottom(8, 66, 8), kNight.withAlpha(0.35f)).object();
  info.infoItemObj = itemCell(64);
  info.infoItemMiniObj = itemCell(58);
  // The centre of the first cell: the margin and half a column in from the left and down from the
  // top, with y negative downwards.
  info.firstPos = Vec2(1, -1) * (kGridMargin + InfoWindow::kColumnPitch / 2);
}

}  // namespace

InfoWindow& buildStatisticsPage(const Window& page) {
  auto& info = page.root.add<InfoWindow>();
  page.addHelp([&info] { info.kougekiryokuSetumeiButtonON(); });
  buildHeroes(info, page.body);

  GameObject& figures = well(page.body, acrossTop(kFiguresTop, kFiguresHeight)).object();
  for (const float top : {12.0f, 162.0f}) plate(figures, acrossTop(top, 27, 12), kCard);  // behind the headings
  info.windowInfoText = column(figures, "records.labels", kSmall.left());
  info.windowInfoAnsText = column(figures, "records.values", kSmall.right().in(kGold));

  buildItemGrid(info, page.body);
  // Comes after buildItemGrid(), which sets the itemGrid that is dereferenced here.
  page.frame.object().add<FitToGrid>(*info.itemGrid);
  return info;
}

}  // namespace quarvel
