#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/render/sprite.h"

namespace quarvel {
namespace {

constexpr int kPageSize = RenderBackend::kPageSize;

struct Upload {
  int page, x, y, width, height;
};

// Every picture is blank at the size asked for; the backend keeps where each went.
struct RecordingBackend : RenderBackend {
  Bitmap rasterise(const Sprite&, int width, int height) override { return {width, height}; }
  void upload(int page, int x, int y, const Bitmap& bitmap) override {
    uploads.push_back({page, x, y, bitmap.width, bitmap.height});
  }
  void draw(const DrawList&) override {}
  void releasePages() override { released = uploads.size(); }

  int pages() const {
    int count = 0;
    for (const Upload& upload : uploads) count = std::max(count, upload.page + 1);
    return count;
  }
  // Those written to since the atlas last let its pages go.
  int heldPages() const {
    int count = 0;
    for (size_t i = released; i < uploads.size(); ++i) count = std::max(count, uploads[i].page + 1);
    return count;
  }

  std::vector<Upload> uploads;
  size_t released = 0;
};

class AtlasTest : public testing::Test {
 protected:
  // At two pixels to a unit, so that the picture has `width` x `height` pixels before its padding.
  void pack(int width, int height) {
    Sprite& sprite = sprites_.emplace_back();
    sprite.size = Vec2(width, height) / 2.0f;
    sprite.index = static_cast<int>(sprites_.size());
    atlas.sprite(&sprite, false);
  }

  void expectNoOverlaps() const {
    const std::vector<Upload>& uploads = backend.uploads;
    for (size_t i = 0; i < uploads.size(); ++i) {
      const Upload& a = uploads[i];
      ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= kPageSize && a.y + a.height <= kPageSize) << i;
      for (size_t j = 0; j < i; ++j) {
        const Upload& b = uploads[j];
        const bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                           b.y + b.height <= a.y;
        ASSERT_TRUE(apart) << "pictures " << j << " and " << i << " overlap";
      }
    }
  }

  RecordingBackend backend;
  Atlas atlas{backend};

 private:
  std::deque<Sprite> sprites_;
};

TEST_F(AtlasTest, ShortPicturesFillInBesideATallOne) {
  // With its padding the tall one leaves 1,146 x 2,048 pixels beside it: room for 11 x 20 of the small ones.
  pack(900, 2000);
  for (int i = 0; i < 220; ++i) pack(98, 98);
  expectNoOverlaps();
  EXPECT_EQ(backend.pages(), 1);
  pack(98, 98);
  EXPECT_EQ(backend.uploads.back().page, 1);
}

TEST_F(AtlasTest, PicturesOfManySizesShareFewPagesWithoutOverlapping) {
  uint32_t seed = 12345;
  const auto next = [&seed](int below) {
    seed = seed * 1664525 + 1013904223;
    return static_cast<int>(seed >> 16) % below;
  };
  int area = 0;
  while (area < 3 * kPageSize * kPageSize) {
    const bool glyph = next(4) != 0;
    const int width = glyph ? 8 + next(40) : 20 + next(400);
    const int height = glyph ? 8 + next(50) : 20 + next(700);
    pack(width, height);
    area += (width + 2) * (height + 2);
  }
  expectNoOverlaps();
  // Three pages' worth of pictures, and no more than one page left over in gaps.
  EXPECT_LE(backend.pages(), 4);
}

TEST_F(AtlasTest, StartsAfreshOnceCrowded) {
  // Four to a page with the padding: eleven pages take 41.
  for (int i = 0; i < 40; ++i) pack(1000, 1000);
  atlas.clearIfCrowded();  // Ten pages are not crowded.
  pack(1000, 1000);
  EXPECT_EQ(atlas.clears(), 0);
  EXPECT_EQ(backend.heldPages(), 11);
  atlas.clearIfCrowded();
  EXPECT_EQ(atlas.clears(), 1);
  pack(1000, 1000);
  EXPECT_EQ(backend.uploads.back().page, 0);
  EXPECT_EQ(backend.uploads.back().x, 0);
  EXPECT_EQ(backend.uploads.back().y, 0);
  // What the eleven pages held is forgotten, and so are they.
  EXPECT_EQ(backend.heldPages(), 1);
}

}  // namespace
}  // namespace quarvel
