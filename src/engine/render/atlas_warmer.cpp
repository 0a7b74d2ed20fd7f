#include "engine/render/atlas_warmer.h"

#include <algorithm>
#include <cmath>

#include "engine/lasting.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_glyphs.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// The atlas's last page is left to the battle.
constexpr int kPagesToFill = 7;
constexpr float kLargestCommonFont = 40;
constexpr float kSmallPicturePixels = 320 * 320;
constexpr float kSizeStepPixels = 0.5f;  // Between the sizes at which a text of many sizes is warmed.
// What texts that are only written when their window opens hold most: prices, levels and counts. Their words come
// from tables, in few styles, and are cheap to rasterise as they come.
constexpr const char* kCommonCharacters = "0123456789.,:%+-/()";

struct Foreseen {
  std::vector<const Sprite*> sprites;
  int generation = 0;
};

}  // namespace

void AtlasWarmer::foresee(const Sprite* sprite) {
  std::vector<const Sprite*>& sprites = lasting<Foreseen>().sprites;
  if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(sprite);
}

void AtlasWarmer::surveyAgain() { ++lasting<Foreseen>().generation; }

bool AtlasWarmer::work(Vec2 pictureSize) {
  if (full_) return false;
  const auto end = std::chrono::steady_clock::now() + kTimeEachFrame;
  const Conditions now{pictureSize.y / Screen::deviceSize().y, Fonts::script(), Canvas::all().size(),
                       lasting<Foreseen>().generation};
  if (std::exchange(surveyedFor_, now) != now) survey();
  while (!jobs_.empty() && !full_ && std::chrono::steady_clock::now() < end) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
  }
  if (full_) jobs_.clear();
  return !jobs_.empty();
}

void AtlasWarmer::survey() {
  jobs_.clear();
  std::set<Look> looks;
  survey(Scene::root(), looks);
  for (const Sprite* sprite : lasting<Foreseen>().sprites) jobs_.push_back([this, sprite] { warm(sprite); });
  jobs_.push_back([this] { queueSmallPictures(); });
  for (const auto& [size, bold, outline, zoom] : looks) {
    if (size > kLargestCommonFont) continue;
    queueText(kCommonCharacters, {.fontSize = size, .bold = bold, .wrap = false}, Vec2(0), outline, zoom);
  }
}

void AtlasWarmer::survey(const GameObject& object, std::set<Look>& looks) {
  for (const auto& component : object.components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      jobs_.push_back([this, sprite = image->sprite] { warm(sprite); });
    } else if (const auto* text = dynamic_cast<const Text*>(component.get()); text && object.rectIfAny()) {
      // As the text will be drawn: its object may be scaled, as a list's rows are.
      const Vec2 axis = object.world().yAxis;
      const float zoom = steppedTextZoom(std::hypot(axis.x, axis.y) * Screen::deviceSize().y / Screen::size().y);
      for (const float size : drawnSizes(*text, zoom)) {
        TextStyle style = text->style;
        style.fontSize = size;
        queueText(text->text(), style, object.rectIfAny()->size(), text->outlineWidth, zoom);
        if (text->foreseenText)
          queueText(text->foreseenText(), style, object.rectIfAny()->size(), text->outlineWidth, zoom);
        looks.emplace(size, style.bold, text->outlineWidth, zoom);
      }
    }
  }
  for (const auto& child : object.children()) survey(*child, looks);
}

std::vector<float> AtlasWarmer::drawnSizes(const Text& text, float zoom) const {
  if (text.smallestFontSize <= 0) return {text.style.fontSize};
  // Half a pixel apart, so that every size of glyph between is met, those doubled below a size included.
  const float step = kSizeStepPixels / (surveyedFor_->pixelsPerUnit * zoom);
  std::vector<float> sizes;
  for (float size = text.smallestFontSize; size < text.largestFontSize; size += step) sizes.push_back(size);
  sizes.push_back(text.largestFontSize);
  return sizes;
}

// Numbered pictures are the frames of an animation, which the battle plays, or a set that lists show one to a row,
// which the game foresees: of them only a folder's lone picture is taken.
void AtlasWarmer::queueSmallPictures() {
  const fs::path art = Sprite().file().parent_path();
  std::error_code unreadable;
  for (const auto& entry : fs::recursive_directory_iterator(art, unreadable)) {
    if (entry.path().extension() != ".svg") continue;
    jobs_.push_front([this, art, file = entry.path()] {
      const fs::path folder = file.parent_path();
      if (fs::exists(folder / "0.svg") && (file.stem() != "0" || fs::exists(folder / "1.svg"))) return;
      const Sprite* sprite = Sprite::find(file.lexically_relative(art).replace_extension().generic_string());
      if (!sprite) return;
      const Vec2 pixels = sprite->size * sprite->density;
      if (pixels.x * pixels.y <= kSmallPicturePixels) warm(sprite);
    });
  }
}

void AtlasWarmer::queueText(std::string text, const TextStyle& style, Vec2 box, float outline, float zoom) {
  if (text.empty()) return;
  jobs_.push_back([this, text = std::move(text), style, box, outline, zoom] {
    TextLayout layout;
    layOutText(text, style, box, layout);
    const auto queueGlyph = [this, zoom](const PlacedCharacter& character, float width) {
      const GlyphKey key = glyphKeyOf(character, surveyedFor_->pixelsPerUnit * zoom, width);
      jobs_.push_front([this, key] { noteRoom(atlas_.glyph(key).region); });
    };
    // Fills and outlines apart, since the font is slow to change between them.
    std::erase_if(layout.characters, [](const PlacedCharacter& character) { return character.sprite; });
    for (const PlacedCharacter& character : layout.characters) queueGlyph(character, 0);
    if (outline <= 0) return;
    for (const PlacedCharacter& character : layout.characters) queueGlyph(character, outline);
  });
}

void AtlasWarmer::warm(const Sprite* sprite) { noteRoom(atlas_.sprite(sprite, false)); }

void AtlasWarmer::noteRoom(const Atlas::Region& region) { full_ = region.page >= kPagesToFill; }

}  // namespace quarvel
