#include "engine/render/atlas_warmer.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quarvel {
namespace {

struct CountingBackend : RenderBackend {
  Bitmap rasterise(const Sprite&, int, int) override { return {side, side}; }
  void upload(int page, int, int, const Bitmap&) override {
    ++uploads;
    pages = std::max(pages, page + 1);
  }
  void draw(const DrawList&) override {}

  int side = 4;  // Of every picture.
  int uploads = 0;
  int pages = 0;
};

class AtlasWarmerTest : public testing::Test {
 protected:
  void warm() {
    while (warmer.work(Screen::deviceSize())) {
    }
  }

  CountingBackend backend;
  Renderer renderer{backend};
  AtlasWarmer warmer{renderer.atlas()};
};

TEST_F(AtlasWarmerTest, AHiddenWindowOpensWithNothingLeftToRasterise) {
  GameObject& window = Scene::root().addChild("window");
  window.add<Canvas>();
  window.addChild("icon").add<Image>(Sprite::get("ui/well")).rect().stretch(0, 0, 0, 0);
  Text& text = window.addChild("title").add<Text>("記録");
  text.rect().stretch(0, 0, 0, 0);
  text.outlineWidth = 2;
  window.setActive(false);
  warm();

  backend.uploads = 0;
  window.setActive(true);
  text.setText("記録 42");
  EXPECT_FALSE(renderer.build(Screen::deviceSize()).vertices.empty());
  EXPECT_EQ(backend.uploads, 0);
}

// A list's rows, say, drawn smaller or larger than their canvas: their letters are rasterised at the size drawn.
class ScaledTextTest : public AtlasWarmerTest, public testing::WithParamInterface<float> {};

TEST_P(ScaledTextTest, IsWarmedAtTheSizeItIsDrawn) {
  GameObject& window = Scene::root().addChild("window");
  window.add<Canvas>();
  GameObject& rows = window.addChild("rows");
  rows.setLocalScale(Vec2(GetParam()));
  rows.addChild("caption").add<Text>("攻撃力").rect().stretch(0, 0, 0, 0);
  window.setActive(false);
  warm();

  backend.uploads = 0;
  window.setActive(true);
  EXPECT_FALSE(renderer.build(Screen::deviceSize()).vertices.empty());
  EXPECT_EQ(backend.uploads, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTextTest, testing::Values(0.7f, 1.0f, 1.6f));

// A value and its caption on one line, shrunk together as the value grows after the warming: whatever size between
// they are given, and whatever digits the value comes to, nothing is left to rasterise.
struct SharedLine {
  float share;  // Of the largest size.
  const char* value;
};

class SharedLineTest : public AtlasWarmerTest, public testing::WithParamInterface<SharedLine> {};

TEST_P(SharedLineTest, IsWarmedAtEverySizeItMayTake) {
  GameObject& list = Scene::root().addChild("list");
  list.add<Canvas>();
  GameObject& row = list.addChild("row");
  row.setLocalScale(Vec2(0.71f));
  Text& caption = row.addChild("caption").add<Text>("攻撃力", TextStyle{.fontSize = 21});
  Text& value = row.addChild("value").add<Text>("15京", TextStyle{.fontSize = 22, .bold = true});
  for (Text* text : {&caption, &value}) {
    text->rect().stretch(0, 0, 0, 0);
    text->smallestFontSize = text->style.fontSize * 0.8f;
    text->largestFontSize = text->style.fontSize;
  }
  list.setActive(false);
  warm();

  backend.uploads = 0;
  value.setText(GetParam().value);
  for (Text* text : {&caption, &value}) text->style.fontSize = text->largestFontSize * GetParam().share;
  list.setActive(true);
  EXPECT_FALSE(renderer.build(Screen::deviceSize()).vertices.empty());
  EXPECT_EQ(backend.uploads, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharedLineTest,
                         testing::Values(SharedLine{1, "15京"}, SharedLine{0.97f, "15京"}, SharedLine{0.9f, "2036京"},
                                         SharedLine{0.83f, "9,870.5京"}, SharedLine{0.8f, "15京"}));

TEST_F(AtlasWarmerTest, SurveysAgainWhenTheInterfaceGainsParts) {
  GameObject& list = Scene::root().addChild("list");
  list.add<Canvas>();
  list.setActive(false);
  warm();

  // Rows made for the list before it first opens, as a game start does.
  list.addChild("row").add<Text>("剣士").rect().stretch(0, 0, 0, 0);
  AtlasWarmer::surveyAgain();
  warm();
  backend.uploads = 0;
  list.setActive(true);
  EXPECT_FALSE(renderer.build(Screen::deviceSize()).vertices.empty());
  EXPECT_EQ(backend.uploads, 0);
}

// A caption that its panel writes only as it is first shown, in a language that may change until then.
TEST_F(AtlasWarmerTest, ATextWrittenAsItFirstShowsFindsTheLettersItsOwnerForesaw) {
  GameObject& panel = Scene::root().addChild("panel");
  panel.add<Canvas>();
  Text& caption = panel.addChild("caption").add<Text>();
  caption.rect().stretch(0, 0, 0, 0);
  std::string language = "クリスタルパワー";
  caption.foreseenText = [&language] { return language; };
  panel.setActive(false);
  warm();

  language = "Pouvoir des cristaux";
  AtlasWarmer::surveyAgain();
  warm();
  backend.uploads = 0;
  panel.setActive(true);
  caption.setText(language);
  EXPECT_FALSE(renderer.build(Screen::deviceSize()).vertices.empty());
  EXPECT_EQ(backend.uploads, 0);
}

TEST_F(AtlasWarmerTest, AListFindsTheIconsForeseenForItsRows) {
  // Numbered pictures: a unit's icon is the last frame of its animation, which the sweep of the art folder leaves out.
  const Sprite* icon = Sprite::get("units/00/10");
  AtlasWarmer::foresee(icon);
  warm();

  backend.uploads = 0;
  GameObject& list = Scene::root().addChild("list");
  list.add<Canvas>();
  list.addChild("row").add<Image>(icon).rect().stretch(0, 0, 0, 0);
  renderer.build(Screen::deviceSize());
  EXPECT_EQ(backend.uploads, 0);
}

TEST_F(AtlasWarmerTest, StopsBeforeTheAtlasIsCrowded) {
  backend.side = 1000;
  warm();
  // It stops once a picture lands on the eighth page: the atlas would empty itself beyond ten.
  EXPECT_EQ(backend.pages, 8);
}

}  // namespace
}  // namespace quarvel
