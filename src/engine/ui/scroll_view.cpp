#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/frame_time.h"

namespace quarvel {
namespace {

constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kSlowestGlide = 4;  // Canvas units a second.
// How much of a drag's speed each new step brings in: the rest is the speed so far, which smooths a shaky finger.
constexpr float kDragSpeedWeight = 0.4f;

}  // namespace

float ScrollView::range() const { return std::max(0.0f, content->size().y - object().rect().size().y); }

void ScrollView::scrollTo(float offset) {
  velocity_ = 0;
  setOffset(offset);
}

void ScrollView::setOffset(float offset) {
  const Vec2 position(content->anchoredPosition().x, std::clamp(offset, 0.0f, range()));
  if (position != content->anchoredPosition()) content->setAnchoredPosition(position);
}

void ScrollView::onDrag(Vec2 /*position*/, Vec2 delta) {
  dragging_ = true;
  const float step = object().world().inverse().vector(delta).y;
  setOffset(offset() + step);
  if (Time::deltaTime() > 0) velocity_ = blend(velocity_, step / Time::deltaTime(), kDragSpeedWeight);
}

void ScrollView::update() {
  if (dragging_) return;
  velocity_ *= std::pow(kSpeedKeptPerSecond, Time::deltaTime());
  if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
  setOffset(offset() + velocity_ * Time::deltaTime());
}

void ScrollView::onDisable() {
  velocity_ = 0;
  dragging_ = false;
}

}  // namespace quarvel
