#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <tuple>

#include "drive/picture.h"
#include "engine/application.h"
#include "engine/render/cover_bands.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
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

// What the window would redraw for each picture: the picture itself, its damage against the one before, and the
// picture kept as the window keeps it, drawn only in the pieces of the damage.
class DamagedPictures : public PictureBackend {
 public:
  void draw(const DrawList& list) override {
    damaged = damage.update(list, size);
    covers = list.covers;
    PictureBackend::draw(list);
    piecesBehindCovers(list, damaged, pieces);
    drawPieces(list, pieces, kept);
  }

  // The pixels where the kept picture is not the whole one.
  int stalePixels() const {
    int stale = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) {
      const Rgba a = kept.pixels[i], b = picture().pixels[i];
      stale += a.r != b.r || a.g != b.g || a.b != b.b;
    }
    return stale;
  }

  Vec2 size = Screen::deviceSize();  // Of the picture that the lists are made for, within the device's.
  Damage damage;
  std::vector<Rect> damaged;
  std::vector<DrawList::Cover> covers;
  std::vector<DamagePiece> pieces;
  Bitmap kept{Screen::kDeviceWidth, Screen::kDeviceHeight};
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
  Renderer renderer(backend);
  const DrawList& list = renderer.build(Screen::deviceSize());
  const int triangles = static_cast<int>(list.vertices.size() / 3);
  // Each cover still ends at its own quad, which a window leaves out before.
  for (const DrawList::Cover& cover : list.covers) {
    EXPECT_LE(cover.end + 6, std::ssize(list.vertices));
    if (cover.end + 6 > std::ssize(list.vertices)) continue;
    Rect quad{list.vertices[cover.end].position, list.vertices[cover.end].position};
    for (int i = 1; i < 6; ++i) {
      quad = {glm::min(quad.min, list.vertices[cover.end + i].position),
              glm::max(quad.max, list.vertices[cover.end + i].position)};
    }
    EXPECT_EQ(quad.intersection(cover.rect), cover.rect);
  }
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
  // Covers are looked up by bands of rows: a box across the line between two bands, under a cover that begins bands
  // above it, and one beside a cover that ends on such a line.
  EXPECT_EQ(trianglesDrawn({{{100, 360}, {50, 50}}, {{0, 200}, {400, 400}}}), 2);
  EXPECT_EQ(trianglesDrawn({{{100, 384}, {50, 50}}, {{0, 0}, {400, 384}}}), 4);
}

// A picture of 100 x 70 texels that is mostly empty: a translucent disc, an opaque bar and a lone texel, both on the
// edges of cells.
class SparsePictures : public PictureBackend {
 public:
  Bitmap rasterise(const Sprite& /*sprite*/, int width, int height) override {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float distance = std::hypot(static_cast<float>(x) - 30, static_cast<float>(y) - 25);
        if (distance < 20) bitmap.at(x, y) = {200, 120, 40, static_cast<uint8_t>(250 - 12 * distance)};
        if (y >= 48 && y < 52 && x >= 10) bitmap.at(x, y) = {30, 60, 220, 255};
      }
    }
    bitmap.at(80, 64) = {10, 200, 90, 200};
    return bitmap;
  }
};

TEST(CellsTest, AnUprightPictureDrawnAsItsFilledCellsLooksTheSameAndFillsLess) {
  SparsePictures pictures;
  Atlas atlas(pictures);
  Sprite sprite;
  sprite.size = {100, 70};
  sprite.density = 1;
  const Atlas::Region cut = atlas.sprite(&sprite, false);
  ASSERT_TRUE(cut.cells);
  Atlas::Region whole = cut;
  whole.cells.reset();
  const Rect box{Vec2(0), sprite.size}, picture{Vec2(0), Screen::deviceSize()};
  const Affine placements[] = {Affine::of({100, 200}, Vec2(4)), Affine::of({13.4f, 21.7f}, Vec2(2.37f)),
                               Affine::of({600.3f, 900}, {-3.1f, 5.3f}), Affine::of({70, 1000}, {2.61f, -3.83f})};
  for (const Affine& placement : placements) {
    SCOPED_TRACE(testing::Message() << "placed at " << placement.origin.x << ", " << placement.origin.y);
    DrawList lists[2];
    Bitmap drawn[2];
    for (int way = 0; way < 2; ++way) {
      Painter painter(atlas, lists[way]);
      painter.state = {placement, Color::white(), picture};
      painter.quad(box, way == 0 ? cut : whole, Color::rgb(0xffeecc, 0.7f));
      pictures.draw(lists[way]);
      drawn[way] = pictures.picture();
    }
    EXPECT_GT(lists[0].vertices.size(), 6u);
    EXPECT_LT(filledPixels(lists[0], picture), 0.8 * filledPixels(lists[1], picture));
    int worst = 0;
    for (size_t i = 0; i < drawn[0].pixels.size(); ++i) {
      const Rgba a = drawn[0].pixels[i], b = drawn[1].pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 1);
  }

  // Turned, or so small that its blocks would leave out little, it stays whole.
  for (const Affine& placement : {Affine::of({300, 300}, Vec2(2), 30), Affine::of({300, 300}, Vec2(1))}) {
    DrawList list;
    Painter painter(atlas, list);
    painter.state = {placement, Color::white(), picture};
    painter.quad(box, cut, Color::white());
    EXPECT_EQ(list.vertices.size(), 6u);
  }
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

// Upright quads of one colour, drawn in this order: a cover is opaque and hides what comes before it.
struct Quad {
  Rect rect;
  Rgba color{51, 102, 153, 255};
  bool cover = false;
};

DrawList quads(const std::vector<Quad>& drawn, const Rect& clip = {Vec2(0), Screen::deviceSize()}) {
  DrawList list;
  list.background = {0, 0, 0, 255};
  for (const Quad& quad : drawn) {
    const int first = static_cast<int>(list.vertices.size());
    const Vec2 a = quad.rect.min, c = quad.rect.max, b{c.x, a.y}, d{a.x, c.y};
    for (const Vec2 corner : {a, b, c, a, c, d}) list.vertices.push_back({corner, quad.color, Vec2(0)});
    if (quad.cover) list.covers.push_back({quad.rect.intersection(clip), first});
  }
  list.batches = {{0, false, clip, 0, static_cast<int>(list.vertices.size())}};
  return list;
}

// Lists drawn whole and as a window that keeps its picture draws them, on a white picture.
class KeptListTest : public testing::Test {
 protected:
  KeptListTest() { pictures.upload(0, 0, 0, Bitmap(4, 4, {255, 255, 255, 255})); }

  DamagedPictures pictures;
};

// A window that is not the device's size puts the edges of clips between pixels. A clip lets through the pixels whose
// centres lie within it: so a triangle that changes there damages them, and they are not left stale.
TEST_F(KeptListTest, AClipBetweenPixelsIsDamagedAsFarAsItLetsTheTrianglesDraw) {
  const Rgba red{220, 40, 40, 255}, blue{40, 40, 220, 255};
  struct Case {
    Vec2 size;  // Of the window's picture: a list clipped to 24 x 48 units of the device is this many pixels there.
    Rect clip;
  };
  const float wide = 500.0f / Screen::kDeviceWidth, narrow = 650.0f / Screen::kDeviceWidth;
  const Case cases[] = {
      {{500, 889}, {Vec2(0), Vec2(24, 48) * wide}},                                   // Edges at 16.7 and 33.3 pixels.
      {{650, 1156}, {Vec2(30) * narrow, Vec2(30) * narrow + Vec2(24, 48) * narrow}},  // From 27.1 to 48.8 and 70.4.
      {{500, 889}, {Vec2(2.6f, 0), Vec2(47.5f, 32.5f)}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "clipped to " << test.clip.max.x << " x " << test.clip.max.y);
    pictures.damage.invalidate();
    pictures.size = test.size;
    const Rect across{Vec2(0), Vec2(96)};  // Wider than the clip all round.
    pictures.draw(quads({{across, red}}, test.clip));
    ASSERT_EQ(pictures.stalePixels(), 0);
    pictures.draw(quads({{across, blue}}, test.clip));
    EXPECT_EQ(pictures.stalePixels(), 0);
    const Rect scissor = quads({}, test.clip).batches[0].scissor();
    // The window's last pixel in the clip is drawn, so a stale one would show.
    const Rgba last = pictures.picture().at(static_cast<int>(scissor.max.x) - 1, static_cast<int>(scissor.max.y) - 1);
    EXPECT_EQ(std::tuple(last.r, last.b), std::tuple(blue.r, blue.b));
  }
}

// A crowd in which every other figure moves each frame, so that hundreds of small rectangles change: they are joined
// into a few, which hold every change, and nothing beside the crowd.
TEST_F(KeptListTest, AMovingCrowdIsRedrawnInAFewRectanglesThatHoldItAll) {
  const Rect crowd{{40, 700}, {680, 1240}};
  const auto frame = [&](float step) {
    std::vector<Quad> figures;
    for (float y = crowd.min.y; y < crowd.max.y; y += 20) {
      for (float x = crowd.min.x; x < crowd.max.x; x += 20) {
        const float moved = std::fmod((x + y) / 20, 2) == 0 ? step : 0;
        figures.push_back({{{x + moved, y}, {x + moved + 8, y + 10}}, {200, 60, 90, 255}});
      }
    }
    return quads(figures);
  };
  pictures.draw(frame(0));
  for (const float step : {2.0f, 5.0f, 3.0f}) {
    pictures.draw(frame(step));
    EXPECT_EQ(pictures.stalePixels(), 0);
    EXPECT_LE(pictures.damaged.size(), 12u);
    for (const Rect& rect : pictures.damaged) EXPECT_GE(rect.min.y, crowd.min.y - 64);
  }
}

// A picture whose size is no whole number of tiles ends in part of a tile, and the coarser tiles gathered from them
// reach past its right and bottom edges: a crowd that moves there is damaged all the same, and no damage lies beyond
// the picture.
TEST_F(KeptListTest, ACrowdAtTheEdgesOfAPictureOfNoWholeNumberOfTilesIsRedrawnThere) {
  pictures.size = {650, 1156};
  const Rect picture{Vec2(0), pictures.size};
  const auto frame = [&](float step) {
    std::vector<Quad> figures;
    for (int row = 0; row * 20 < 1156; ++row) {
      for (int column = 0; column * 20 < 650; ++column) {
        const float moved = (row + column) % 2 == 0 ? step : 0;
        const Vec2 at(static_cast<float>(column * 20) + 6 + moved, static_cast<float>(row * 20) + 6);
        figures.push_back({{at, at + Vec2(12, 14)}, {200, 60, 90, 255}});
      }
    }
    return quads(figures, picture);
  };
  pictures.draw(frame(0));
  for (const float step : {2.0f, 5.0f, 3.0f}) {
    pictures.draw(frame(step));
    EXPECT_EQ(pictures.stalePixels(), 0);
    for (const Rect& rect : pictures.damaged) EXPECT_EQ(rect.intersection(picture), rect);
  }
}

TEST(CoverBandsTest, EveryRowLiesInOneBandAndEveryCoverInEachBandThatItReachesInto) {
  const std::vector<DrawList::Cover> covers = {
      {{{0, 0}, {720, 96}}, 6},        // 0: the first two bands
      {{{0, 1100}, {720, 1156}}, 12},  // 1: the last whole band and the part below it
      {{{0, -50}, {10, -10}}, 18},     // 2: above the picture
      {{{0, 1200}, {720, 1300}}, 24},  // 3: below it
      {{{0, 128}, {720, 192}}, 30},    // 4: from one line between bands to the next
  };
  CoverBands bands;
  bands.assign(covers, 1156);  // 18 bands and a part.
  ASSERT_EQ(bands.count(), 19);
  const std::pair<float, int> rows[] = {{-100, 0},  {0, 0},     {63.9f, 0}, {64, 1}, {1151, 17},
                                        {1152, 18}, {1155, 18}, {5000, 18}, {NAN, 0}};
  for (const auto& [row, band] : rows) EXPECT_EQ(bands.bandOf(row), band) << "row " << row;
  const auto in = [&](int band) {
    const std::span<const int> indices = bands.covers(band);
    return std::vector<int>(indices.begin(), indices.end());
  };
  EXPECT_EQ(in(0), (std::vector<int>{0, 2}));
  EXPECT_EQ(in(1), std::vector<int>{0});
  EXPECT_EQ(in(2), std::vector<int>{4});
  EXPECT_TRUE(in(3).empty());
  EXPECT_EQ(in(17), std::vector<int>{1});
  EXPECT_EQ(in(18), (std::vector<int>{1, 3}));

  bands.assign(covers, 0);  // No rows at all: one band holds every cover.
  ASSERT_EQ(bands.count(), 1);
  EXPECT_EQ(in(0), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Where an opaque cover is drawn after a triangle, the triangle's coming, going or moving changes nothing: it damages
// only what lies outside the covers. A cover that moves damages what it leaves and what it takes.
TEST_F(KeptListTest, WhatACoverDrawnLaterHidesIsNotDamaged) {
  const Rect bar{{0, 0}, {720, 96}}, panel{{0, 640}, {720, 1280}}, pillar{{300, 200}, {400, 500}};
  const Rgba cloud{250, 250, 250, 255}, wall{120, 90, 60, 255}, enemy{200, 60, 90, 255};
  struct Case {
    const char* what;
    DrawList before, after;
    std::vector<Rect> damaged, undamaged;  // Wholly within the damage, and outside it.
  };
  const Case cases[] = {
      {"a cloud that moves behind the top bar",
       quads({{{{100, 16}, {200, 64}}, cloud}, {bar, wall, true}}),
       quads({{{{108, 16}, {208, 64}}, cloud}, {bar, wall, true}}),
       {},
       {bar}},
      {"a cloud that moves out from behind it",
       quads({{{{100, 40}, {200, 90}}, cloud}, {bar, wall, true}}),
       quads({{{{100, 60}, {200, 160}}, cloud}, {bar, wall, true}}),
       {{{100, 96}, {200, 160}}},
       {{{0, 0}, {720, 80}}}},
      {"an enemy that moves behind a list and the bar, both",
       quads({{{{300, 50}, {360, 700}}, enemy}, {bar, wall, true}, {panel, wall, true}}),
       quads({{{{310, 50}, {370, 700}}, enemy}, {bar, wall, true}, {panel, wall, true}}),
       {{{300, 112}, {370, 624}}},
       {{{0, 0}, {720, 80}}, {{0, 656}, {720, 1280}}}},
      {"an enemy in front of the list, which covers only what comes before it",
       quads({{bar, wall, true}, {panel, wall, true}, {{{300, 700}, {360, 760}}, enemy}}),
       quads({{bar, wall, true}, {panel, wall, true}, {{{310, 700}, {370, 760}}, enemy}}),
       {{{300, 700}, {370, 760}}},
       {{{0, 0}, {720, 96}}}},
      {"a list that slides away from an enemy still behind it",
       quads({{{{300, 700}, {360, 760}}, enemy}, {panel, wall, true}}),
       quads({{{{300, 700}, {360, 760}}, enemy}, {{{0, 800}, {720, 1280}}, wall, true}}),
       {{{0, 640}, {720, 800}}},
       {{{0, 0}, {720, 608}}}},
      {"an enemy that moves where a new list now hides it",
       quads({{{{300, 700}, {360, 760}}, enemy}}),
       quads({{{{310, 700}, {370, 760}}, enemy}, {panel, wall, true}}),
       {panel},
       {}},
      // The one that came and the one that went have the same bounds, but only the new one lies behind the list.
      {"a figure in front of the list that changes and goes behind it",
       quads({{panel, wall, true}, {{{300, 700}, {360, 760}}, enemy}}),
       quads({{{{300, 700}, {360, 760}}, cloud}, {panel, wall, true}}),
       {{{300, 700}, {360, 760}}},
       {}},
      {"an enemy wider than the pillar in front of it, which moves",
       quads({{{{100, 300}, {600, 360}}, enemy}, {pillar, wall, true}}),
       quads({{{{110, 300}, {610, 360}}, enemy}, {pillar, wall, true}}),
       {{{100, 300}, {300, 360}}, {{400, 300}, {610, 360}}},
       {{{320, 300}, {384, 360}}}},
  };
  const auto holds = [](const std::vector<Rect>& rects, const Rect& area) {
    // Every pixel of the area lies in one of the rectangles.
    for (float y = area.min.y; y < area.max.y; ++y) {
      for (float x = area.min.x; x < area.max.x; ++x) {
        const Vec2 pixel(x + 0.5f, y + 0.5f);
        if (std::none_of(rects.begin(), rects.end(), [&](const Rect& rect) { return rect.contains(pixel); }))
          return false;
      }
    }
    return true;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    pictures.damage.invalidate();
    pictures.draw(test.before);
    pictures.draw(test.after);
    EXPECT_EQ(pictures.stalePixels(), 0);
    for (const Rect& area : test.damaged) EXPECT_TRUE(holds(pictures.damaged, area));
    for (const Rect& area : test.undamaged) {
      for (const Rect& rect : pictures.damaged) {
        EXPECT_TRUE(rect.intersection(area).empty()) << "damaged at " << rect.min.x << ", " << rect.min.y;
      }
    }
  }
}

TEST(DamagePieceTest, TheRectangleIsCutIntoPiecesThatTheCoversHideFrom) {
  DrawList list;
  list.covers = {{{Vec2(0), Vec2(720, 1280)}, 0},  // The sky, first of all.
                 {{{100, 400}, {600, 640}}, 60},   // Two floors of a tower, one above the other.
                 {{{100, 640}, {600, 900}}, 66},
                 {{{300, 500}, {330, 530}}, 90}};  // Too small to cut out.
  struct Case {
    Rect rect;
    std::vector<int> froms;  // Of the pieces that cover most of the rectangle.
  };
  const Case cases[] = {
      {{{160, 528}, {576, 656}}, {60, 66}},  // Across both floors.
      {{{200, 450}, {400, 600}}, {60}},      // Within one.
      {{{0, 0}, {90, 90}}, {0}},             // Beside the tower.
      {{{50, 600}, {650, 700}}, {0, 60, 66}},
  };
  std::vector<DamagePiece> pieces;
  for (const Case& test : cases) {
    piecesBehindCovers(list, {test.rect}, pieces);
    float area = 0;
    std::vector<int> froms;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const DamagePiece& piece = pieces[i];
      EXPECT_EQ(piece.rect.intersection(test.rect), piece.rect);
      area += piece.rect.width() * piece.rect.height();
      for (size_t j = 0; j < i; ++j) EXPECT_TRUE(pieces[j].rect.intersection(piece.rect).empty());
      const bool hidden = std::any_of(list.covers.begin(), list.covers.end(), [&](const DrawList::Cover& cover) {
        return cover.end == piece.from && cover.rect.intersection(piece.rect) == piece.rect;
      });
      EXPECT_TRUE(hidden) << "a piece at " << piece.rect.min.x << ", " << piece.rect.min.y;
      if (std::find(froms.begin(), froms.end(), piece.from) == froms.end()) froms.push_back(piece.from);
    }
    EXPECT_EQ(area, test.rect.width() * test.rect.height());
    std::sort(froms.begin(), froms.end());
    EXPECT_EQ(froms, test.froms);
  }
}

// The window keeps its last picture outside the damage: so nothing may change there, and drawing only the damage,
// from the covers in it on, makes the same picture.
class KeptPictureTest : public GameTest {
 protected:
  void expectChangesOnlyWithinTheDamage(const char* what, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver.frame();
      const Bitmap next = pictures.takePicture();
      double damagedPixels = 0;
      for (const Rect& rect : pictures.damaged) damagedPixels += rect.width() * rect.height();
      partlyDamaged += damagedPixels > 0 && damagedPixels < Screen::kDeviceWidth * Screen::kDeviceHeight / 2.0;
      for (int y = 0; y < next.height; ++y) {
        for (int x = 0; x < next.width; ++x) {
          // Where the driver's filtering leaves an opaque cover a hair short of opaque, a level of rounding.
          const Rgba kept = pictures.kept.at(x, y), whole = next.at(x, y);
          const int difference =
              std::max({std::abs(kept.r - whole.r), std::abs(kept.g - whole.g), std::abs(kept.b - whole.b)});
          ASSERT_LE(difference, 1) << what << ": the kept picture differs at " << x << ", " << y;
          const Rgba a = last.at(x, y), b = next.at(x, y);
          const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
          if (change == 0) continue;
          const Vec2 pixel(x + 0.5f, y + 0.5f);
          const bool damaged = std::any_of(pictures.damaged.begin(), pictures.damaged.end(),
                                           [&](const Rect& rect) { return rect.contains(pixel); });
          // Behind a cover that same hair lets what moves beneath show by a level.
          const bool covered =
              change == 1 && std::any_of(pictures.covers.begin(), pictures.covers.end(),
                                         [&](const auto& cover) { return cover.rect.contains(pixel); });
          ASSERT_TRUE(damaged || covered)
              << what << ": the pixel at " << x << ", " << y << " changed outside the damage";
        }
      }
      last = next;
    }
  }

  DamagedPictures pictures;
  Bitmap last;
  int partlyDamaged = 0;
};

// Clouds drift behind the title's bars, enemies breathe behind the bottom bar and the list, and the list is flicked.
TEST_F(KeptPictureTest, NothingChangesOutsideTheDamageAtTheTitleInABattleAndAsAListOpens) {
  driver.run("reach 300");
  driver.scene();
  driver.run("wait 3");  // The title has come in.
  last = pictures.takePicture();
  expectChangesOnlyWithinTheDamage("the title", 40);
  driver.run("start\nwait 2");
  expectChangesOnlyWithinTheDamage("the battle", 60);
  driver.press("tab.soldier");
  expectChangesOnlyWithinTheDamage("the soldier list", 40);
  driver.run("drag 360 1000 360 700 0.1");
  expectChangesOnlyWithinTheDamage("the flicked list", 30);
  EXPECT_GT(partlyDamaged, 100);
}

}  // namespace
}  // namespace quarvel
