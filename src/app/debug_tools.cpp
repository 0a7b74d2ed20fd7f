/*
 * Removes the development aids from the scene, shows the frame rate, and toggles the one debug
 * flag that has a working button.
 */
#include "app/debug_tools.h"

#include <fmt/format.h>

#include "engine/frame_time.h"
#include "engine/ui/text.h"
#include "foundation/collections.h"
#include "foundation/system/debug_switches.h"
#include "foundation/system/log.h"

namespace quarvel {

void DebugMana::InitInst() {
  publish(this);
  DebugCheckBox::Init();
  if (ShortcutButtonObj) std::exchange(ShortcutButtonObj, nullptr)->destroy();
  if (DamageAveTxt) std::exchange(DamageAveTxt, nullptr)->object().destroy();
}

void DebugFPS::update() {
  constexpr double kShortestSample = 0.005;  // seconds
  ++frameCount;
  const double elapsed = Time::realTime() - prevTime;
  if (elapsed < kShortestSample) return;
  // One frame in 0.02 s gives 50. The index wraps round, so the newest sample replaces the oldest
  // of the three.
  samples_[nextSample_++ % samples_.size()] = static_cast<float>(std::exchange(frameCount, 0) / elapsed);
  prevTime = Time::realTime();

  const float lowest = QORArray::MinArray(samples_);
  // Until three samples are in, an unfilled slot's 0 is the lowest and nothing is written. Later,
  // a change in heisiTimes alone does not refresh the text either.
  if (std::abs(lowest - fps1) <= 0.1f) return;
  fps1 = lowest;
  text->setText(fmt::format("FPS : {:.1f}\n兵士の数 : {}", fps1, heisiTimes));
}

void DebugFuncMana::BUTTON_Debug_HeroMugenSyutugen() {
  isHeroMugenSyutugen = !isHeroMugenSyutugen;
  QORLog::Game(fmt::format("isHeroMugenSyutugen:{}", isHeroMugenSyutugen));
}

}  // namespace quarvel
