#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include "drive/picture.h"
#include "engine/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

struct Box {
  Vec2 position, size;
  float alpha = 1;
  float degrees = 0;
};

// What the window would redraw for each picture: the picture itself, and its damage against the one before.
class DamagedPictures : public PictureBackend {
 public:
  void draw(const DrawList& list) override {
    damaged = damage.update(list, Screen::deviceSize());
    PictureBackend::draw(list);
  }

  Damage damage;
  std::vector<Rect> damaged;
};

// Boxes on a canvas, in drawing order, placed from the bottom left: the triangles that are left to draw.
int trianglesDrawn(std::initializer_list<Box> boxes) {
  GameObject& canvas = Scene::root().addChild("canvas");
  canvas.add<Canvas>();
  for (const Box& box : boxes) {
    GameObject& object = canvas.addChild("box");
    object.add<Image>(nullptr, Color::rgb(0x336699).withAlpha(box.alpha)).rect().place({0, 0}, box.position, box.size);
    object.setRotation(box.degrees);
  }
  PictureBackend backend;
  const int triangles = static_cast<int>(Renderer(backend).build(Screen::deviceSize()).vertices.size() / 3);
  canvas.destroy();
  Application::frame();
  return triangles;
}

TEST(CoverTest, OnlyWhatAnOpaqueUprightRectangleDrawnLaterHidesWhollyIsLeftOut) {
  const Box small{{100, 100}, {50, 50}}, large{{0, 0}, {400, 400}};
  EXPECT_EQ(trianglesDrawn({small, large}), 2);
  EXPECT_EQ(trianglesDrawn({large, small}), 4);
  EXPECT_EQ(trianglesDrawn({small, {large.position, large.size, 0.99f}}), 4);
  EXPECT_EQ(trianglesDrawn({small, {large.position, large.size, 1, 10}}), 4);
  EXPECT_EQ(trianglesDrawn({{{380, 380}, {50, 50}}, large}), 4);
  EXPECT_EQ(trianglesDrawn({{{100, 100}, {50, 50}, 1, 45}, large}), 2);
}

// A red triangle over its bounds (10, 10) to (20, 20), and a blue one further right.
DrawList twoTriangles() {
  DrawList list;
  const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  list.vertices = {{{10, 10}, red, {0, 0}},  {{20, 10}, red, {0, 0}},  {{10, 20}, red, {0, 0}},
                   {{12, 10}, blue, {0, 0}}, {{60, 10}, blue, {0, 0}}, {{12, 20}, blue, {0, 0}}};
  list.batches = {{0, false, {Vec2(0), Vec2(100)}, 0, 6}};
  return list;
}

bool covers(const std::vector<Rect>& rects, const Rect& area) {
  return std::any_of(rects.begin(), rects.end(), [&](const Rect& rect) { return rect.intersection(area) == area; });
}

TEST(DamageTest, DamagesWhatCameWentMovedOrChangedPlaces) {
  const Rect first{Vec2(10), Vec2(20)}, whole{Vec2(0), Vec2(200)};
  Damage damage;
  DrawList list = twoTriangles();
  EXPECT_EQ(damage.update(list, Vec2(100)).size(), 1u);
  EXPECT_TRUE(damage.update(list, Vec2(100)).empty());
  EXPECT_EQ(damage.update(list, Vec2(200)), std::vector<Rect>{whole});

  list.vertices[1].position.x = 30;
  const std::vector<Rect> moved = damage.update(list, Vec2(200));
  EXPECT_TRUE(covers(moved, {Vec2(10), Vec2(30, 20)}));
  EXPECT_FALSE(covers(moved, whole));

  std::rotate(list.vertices.begin(), list.vertices.begin() + 3, list.vertices.end());
  EXPECT_TRUE(covers(damage.update(list, Vec2(200)), {Vec2(12, 10), Vec2(20)}));

  list.vertices.resize(3);
  list.batches[0].count = 3;
  EXPECT_TRUE(covers(damage.update(list, Vec2(200)), first));

  list.background = {0, 0, 255, 255};
  EXPECT_EQ(damage.update(list, Vec2(200)), std::vector<Rect>{whole});
}

// The window keeps its last picture outside the damage: so nothing may change there.
class KeptPictureTest : public GameTest {
 protected:
  void expectChangesOnlyWithinTheDamage(const char* what, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver.frame();
      const Bitmap next = pictures.takePicture();
      double damagedPixels = 0;
      for (const Rect& rect : pictures.damaged) damagedPixels += rect.width() * rect.height();
      partlyDamaged += damagedPixels > 0 && damagedPixels < Screen::kDeviceWidth * Screen::kDeviceHeight / 2;
      for (int y = 0; y < next.height; ++y) {
        for (int x = 0; x < next.width; ++x) {
          const Rgba a = last.at(x, y), b = next.at(x, y);
          if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
          const Vec2 pixel(x + 0.5f, y + 0.5f);
          const bool damaged = std::any_of(pictures.damaged.begin(), pictures.damaged.end(),
                                           [&](const Rect& rect) { return rect.contains(pixel); });
          ASSERT_TRUE(damaged) << what << ": the pixel at " << x << ", " << y << " changed outside the damage";
        }
      }
      last = next;
    }
  }

  DamagedPictures pictures;
  Bitmap last;
  int partlyDamaged = 0;
};

TEST_F(KeptPictureTest, NothingChangesOutsideTheDamageAtTheTitleInABattleAndAsAListOpens) {
  driver.run("reach 300");
  driver.scene();
  last = pictures.takePicture();
  expectChangesOnlyWithinTheDamage("the title", 20);
  driver.run("start\nwait 2");
  expectChangesOnlyWithinTheDamage("the battle", 30);
  driver.press("tab.soldier");
  expectChangesOnlyWithinTheDamage("the soldier list", 30);
  EXPECT_GT(partlyDamaged, 20);
}

}  // namespace
}  // namespace quarvel
