#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace quarvel {

// A picture: one SVG file under the art folder. Its measures are read when it is first asked for, its pixels when it
// is first drawn. Sprites last as long as the program and are passed as `const Sprite*`.
class Sprite {
 public:
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static void setFolder(std::filesystem::path folder);
  // `name` is the path without ".svg". A missing file is a FatalError.
  static const Sprite* get(std::string_view name);
  // Null when there is no such file.
  static const Sprite* find(std::string_view name);
  // The sprites `folder`/0, `folder`/1 and so on; there must be at least one.
  static const std::vector<const Sprite*>& frames(std::string_view folder);

  // Around the pivot, in units.
  Rect bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
  std::filesystem::path file() const;

  std::string name;
  Vec2 size{0};       // In world or canvas units.
  Vec2 pivot{0.5f};   // As fractions of the size, from the bottom left.
  Borders slice;      // The nine-slice borders, in units.
  float density = 2;  // Atlas pixels to a unit.
  int index = 0;      // Counts up from 0 in the order of loading.
};

}  // namespace quarvel
