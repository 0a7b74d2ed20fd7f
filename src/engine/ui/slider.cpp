/*
 * Turns pointer positions into whole numbers, with setValue as the one path for the pointer, code
 * and range changes.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace quarvel {

void Slider::setValue(int value) {
  value = std::clamp(value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  show();
  if (changed && onValueChanged) onValueChanged(value);
}

void Slider::setRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  // Clamps the old value into the new range, and redraws even if it stays, as its fraction may
  // differ.
  setValue(value_);
}

void Slider::onPointerDown(Vec2 position) {
  const Rect box = object().rect().bounds();
  const float fraction = clamp01((object().world().inverse().point(position).x - box.min.x) / box.width());
  // With a range of 0 to 3, a press at 0.4 of the width gives 1.2, rounded to 1.
  setValue(min_ + static_cast<int>(std::lround(fraction * static_cast<float>(max_ - min_))));
}

void Slider::show() {
  const float fraction = max_ > min_ ? static_cast<float>(value_ - min_) / static_cast<float>(max_ - min_) : 0;
  if (fill) fill->setAnchors(fill->anchorMin(), {fraction, fill->anchorMax().y});
  if (handle) handle->setAnchors({fraction, handle->anchorMin().y}, {fraction, handle->anchorMax().y});
}

}  // namespace quarvel
