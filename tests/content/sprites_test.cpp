/*
 * Checks that pictures and the names that refer to them match. Every .svg file has to load and
 * show something, and the names found in the source and in the tables have to lead to a picture.
 * Names are paths below the art folder without the extension, so art/ui/panel.svg is "ui/panel".
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/source_literals.h"
#include "engine/render/sprite.h"
#include "engine/sdl/media.h"
#include "foundation/text/table_file.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

// Every soldier needs the pictures 0 to 10.
constexpr int kUnitFrames = 11;

std::filesystem::path artFolder() { return platform::assetsFolder() / "art"; }

// Whether a literal is a whole path, such as "ui/panel", that starts in one of the art folders and is no sound.
bool namesArt(const SourceLiteral& literal) {
  const std::string& text = literal.text;
  // Sounds are named in the same way as pictures, so they are sorted out first.
  if (std::filesystem::exists(platform::assetsFolder() / "audio" / (text + ".ogg"))) return false;
  const auto slash = text.find('/');
  // A literal that ends in a slash or is followed by a plus is only part of a name.
  if (slash == 0 || slash == text.npos || text.ends_with('/') || literal.after.starts_with(" +")) return false;
  // A brace marks a format pattern, a dot a file name, and a space ordinary text. Only the first
  // folder has to exist, so a misspelt "ui/pannel" still counts as art and the test can report it.
  return text.find_first_of("{. ") == text.npos && std::filesystem::is_directory(artFolder() / text.substr(0, slash));
}

TEST(SpritesTest, EveryPictureLoadsAndShowsSomething) {
  const auto files = filesUnder(artFolder(), ".svg");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const Sprite& sprite = *Sprite::get(file.lexically_relative(artFolder()).replace_extension().string());
    // Size times density gives pixels. Rounding up keeps a last, partly covered row or column in
    // the bitmap.
    const Vec2 pixels = sprite.size * sprite.density;
    const Bitmap bitmap =
        rasteriseSvg(sprite, static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Rgba pixel) { return pixel.a > 0; })) << sprite.name;
  }
}

TEST(SpritesTest, EveryNameInTheSourceIsAPictureOrAFolderOfThem) {
  int names = 0;
  for (const auto& literal : sourceLiterals()) {
    if (!namesArt(literal)) continue;
    ++names;
    EXPECT_TRUE(Sprite::find(literal.text) || std::filesystem::is_directory(artFolder() / literal.text))
        << literal.place << ": " << literal.text;
  }
  // Fails if the filter lets nothing through, as the loop would then have checked nothing.
  EXPECT_GT(names, 0);
}

TEST(SpritesTest, EveryPictureOfTheTablesExists) {
  std::vector<std::string> names;
  for (const auto& item : TableFile::asset("tables/items.tsv")) {
    // Ids are padded to two digits: item 7 needs "items/07".
    names.push_back(fmt::format("items/{:02}", item.integer("id")));
  }
  for (const auto& soldier : TableFile::asset("tables/soldiers.tsv")) {
    for (int i = 0; i < kUnitFrames; ++i) names.push_back(fmt::format("units/{:02}/{}", soldier.integer("Gra"), i));
  }
  for (const auto& family : TableFile::asset("tables/enemies.tsv")) {
    const std::string& folder = family.text("Sprites");
    // The columns hold counts, not last numbers: an a of 3 asks for the pictures 0, 1 and 2.
    for (int i = 0; i < family.integer("a"); ++i) names.push_back(fmt::format("{}/{}", folder, i));
    for (int i = 0; i < family.integer("b"); ++i) names.push_back(fmt::format("{}/boss_{}", folder, i));
  }
  for (const auto& name : names) EXPECT_NE(Sprite::find(name), nullptr) << name;
}

}  // namespace
}  // namespace quarvel
