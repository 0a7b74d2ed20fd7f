#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/text/layout.h"

namespace quarvel {

class GameObject;
class Sprite;
class Text;

// Fills the atlas ahead of need, a little each frame, so that a window's first opening finds its pictures and letters
// there: those of the scene's interface, hidden parts included, with the texts that its owners foresee for it, and the
// foreseen pictures, then the small pictures of the art folder, then the digits and signs of numbers in each style of
// ordinary size. It stops for good when the atlas has no more room to spare.
class AtlasWarmer {
 public:
  static constexpr std::chrono::milliseconds kTimeEachFrame{2};

  explicit AtlasWarmer(Atlas& atlas) : atlas_(atlas) {}

  // A picture that a window shows but no scene object holds before it opens, such as the icon that a list gives a
  // row, or one of a numbered set, which the sweep of the art folder leaves out. Every warmer of the process takes it.
  static void foresee(const Sprite* sprite);
  // The interface has gained parts that no survey has seen, such as the rows of a list that has not been opened yet:
  // every warmer of the process surveys the scene again.
  static void surveyAgain();

  // Between frames, for a picture of that many pixels. It finishes the picture or letter that it has begun, so it may
  // overrun. True while there is more to do.
  bool work(Vec2 pictureSize);

 private:
  // When any of these changes, the scene is surveyed again.
  struct Conditions {
    float pixelsPerUnit;
    Script script;
    size_t canvases;
    int generation;  // of the interface, as `surveyAgain` counts them
    bool operator==(const Conditions&) const = default;
  };
  // Font size, boldness, outline width, and how much larger than its canvas it is drawn.
  using Look = std::tuple<float, bool, float, float>;

  void survey();
  void survey(const GameObject& object, std::set<Look>& looks);
  // The font sizes at which the text may be drawn, in canvas units, as finely as its glyphs' sizes go.
  std::vector<float> drawnSizes(const Text& text, float zoom) const;
  void queueSmallPictures();
  void queueText(std::string text, const TextStyle& style, Vec2 box, float outline, float zoom);
  void warm(const Sprite* sprite);
  void noteRoom(const Atlas::Region& region);

  Atlas& atlas_;
  std::optional<Conditions> surveyedFor_;
  std::deque<std::function<void()>> jobs_;  // They hold copies: the scene may change before their turn.
  bool full_ = false;
};

}  // namespace quarvel
