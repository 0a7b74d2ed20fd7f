#include "engine/sdl/noto_glyphs.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "engine/sdl/handles.h"

namespace quarvel {
namespace {

constexpr const char* kFamilies[] = {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK KR"};
constexpr int kMeasuringSize = 1000;

using Font = Owned<TTF_Font, TTF_CloseFont>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

// Fontconfig reads each font of a folder whose cache is out of date, and FreeType would wait for ever on a pipe among
// them, as it would on one in place of the chosen font. So the folders are looked through before either reads them.
// It takes a few milliseconds. Then the configuration that was read for it becomes fontconfig's own.
void refuseOddFontFiles() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfig());
  if (!config) return;  // Fontconfig will say so itself.
  const Owned<FcStrList, FcStrListDone> folders(FcConfigGetFontDirs(config.get()));
  while (const FcChar8* folder = folders ? FcStrListNext(folders.get()) : nullptr) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(reinterpret_cast<const char*>(folder),
                                           fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      // Through a link: one that leads nowhere is no font, and fontconfig passes it by at once.
      const fs::file_type type = entry->status(error).type();
      if (error || type == fs::file_type::regular || type == fs::file_type::directory) continue;
      throw FatalError(fmt::format(
          "{} is in a font folder but is not a regular file, so the fonts cannot be read: remove it, or reinstall "
          "the package that it belongs to (fonts-noto-cjk for Noto Sans CJK)",
          entry->path().string()));
    }
  }
  FcConfigSetCurrent(config.get());
}

Font openFace(const char* family, bool bold) {
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                      bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), fields.get()));

  FcChar8* file = nullptr;
  int index = 0;
  Font font;
  if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) == FcResultMatch &&
      (TTF_WasInit() || TTF_Init() == 0)) {
    font.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
  }
  if (!font) throw FatalError(fmt::format("the font {} is missing: install the package fonts-noto-cjk", family));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// Cuts the blank off a rendered line but for one pixel all round. Every pixel is made white, the clear ones too, so
// that filtering does not darken the edges.
GlyphBitmap cropped(const Bitmap& line, int left, int top) {
  int minX = line.width, minY = line.height, maxX = -1, maxY = -1;
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.at(x, y).a == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxX < 0) return {};
  GlyphBitmap glyph{Bitmap(maxX - minX + 3, maxY - minY + 3, {255, 255, 255, 0}), left + minX - 1, top - minY + 1};
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) glyph.bitmap.at(x - minX + 1, y - minY + 1).a = line.at(x, y).a;
  }
  return glyph;
}

class NotoGlyphs : public GlyphSource {
 public:
  float advance(const GlyphKey& glyph) override {
    TTF_Font* font = face(glyph, kMeasuringSize, 0);
    int advance = 0;
    if (!TTF_GlyphIsProvided32(font, glyph.character)) return -1;
    TTF_GlyphMetrics32(font, glyph.character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  GlyphBitmap rasterise(const GlyphKey& glyph) override {
    TTF_Font* font = face(glyph, glyph.pixelSize, glyph.outlinePixels);
    const Surface surface(TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}));
    if (!surface) return {};
    int minX = 0;
    TTF_GlyphMetrics32(font, glyph.character, &minX, nullptr, nullptr, nullptr, nullptr);
    // The ascent that SDL_ttf reports has the outline in it twice; the picture has it once.
    return cropped(bitmapOf(*surface), std::min(minX, 0) - glyph.outlinePixels,
                   TTF_FontAscent(font) - glyph.outlinePixels);
  }

 private:
  struct Face {
    Font font;
    int size = kMeasuringSize;
  };

  TTF_Font* face(const GlyphKey& glyph, int size, int outline) {
    if (!foldersChecked_) {
      refuseOddFontFiles();
      foldersChecked_ = true;
    }
    Face& face = faces_[{glyph.script, glyph.bold}];
    if (!face.font) face.font = openFace(kFamilies[static_cast<int>(glyph.script)], glyph.bold);
    TTF_Font* font = face.font.get();
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    if (std::exchange(face.size, size) != size) TTF_SetFontSize(font, size);
    return font;
  }

  std::map<std::pair<Script, bool>, Face> faces_;
  bool foldersChecked_ = false;
};

}  // namespace

std::unique_ptr<GlyphSource> makeNotoGlyphs() { return std::make_unique<NotoGlyphs>(); }

}  // namespace quarvel

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
