#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {

// Picks a whole number along the width of its object, which needs a hit target. It moves the horizontal anchors of
// `handle` and the right anchor of `fill`, whose parents should span that width; either may be unset.
class Slider : public PointerHandler {
 public:
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  // Whenever the value changes, by the pointer or by code.
  std::function<void(int)> onValueChanged;

  int value() const { return value_; }
  void setValue(int value);
  void setRange(int min, int max);

  bool takesDrags() const override { return true; }
  void onPointerDown(Vec2 position) override;
  void onDrag(Vec2 position, Vec2) override { onPointerDown(position); }

 private:
  void onEnable() override { show(); }
  void show();

  int min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace quarvel
