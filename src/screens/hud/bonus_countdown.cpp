/*
 * Polls the bonus's remaining time every frame, and also when a red chest is collected, then
 * shows, updates or shrinks the panel to suit. Both show() and shrinkAway() are called over and
 * over, so they act only on a change of state, told by the panel's active flag and isDeadAnime.
 */
#include "screens/hud/bonus_countdown.h"

#include <algorithm>

#include "economy/bonus_boxes.h"
#include "engine/text/number_format.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"

namespace quarvel {
namespace {

constexpr float kLingerSeconds = 0.13f;  // at zero
constexpr float kScaleSeconds = 0.1f;
constexpr float kEntryScale = 1.15f;

}  // namespace

void BoxRedExtraUIMana::start() {
  layoutRTF->object().setActive(false);
  refresh();
  BoxRedExtraBonusMana::boxRedGetAction = [self = Ref(this)] {
    if (self) self->refresh();
  };
}

void BoxRedExtraUIMana::update() { refresh(); }

void BoxRedExtraUIMana::refresh() {
  const float left = BoxRedExtraBonusMana::GetLeftTime();
  // The time runs on below 0: at -0.05 the panel still reads 0.0, and at -0.2 it shrinks.
  if (left < -kLingerSeconds) {
    shrinkAway();
    return;
  }
  if (BoxRedExtraBonusMana::IsExtraBonusON()) show();
  timeTxt->setText(L::decimal(formatFixed(std::max(left, 0.0f), 1)) + QORStr::RT_Size(L::g("秒"), 80));
}

void BoxRedExtraUIMana::show() {
  GameObject& panel = layoutRTF->object();
  if (!panel.activeSelf()) {
    panel.setActive(true);
    panel.setLocalScale(kEntryScale);
    tweenScale(panel, Vec2(1), kScaleSeconds);
  } else if (isDeadAnime) {
    // A bonus that starts during the shrinking rescues the panel. The old tween has to go first,
    // or it would pull the scale back to 0.
    killTweens(panel);
    panel.setLocalScale(1);
    isDeadAnime = false;
  }
}

void BoxRedExtraUIMana::shrinkAway() {
  GameObject& panel = layoutRTF->object();
  if (isDeadAnime || !panel.activeSelf()) return;
  isDeadAnime = true;
  killTweens(panel);
  tweenScale(panel, Vec2(0), kScaleSeconds).onComplete([this, &panel] {
    panel.setActive(false);
    isDeadAnime = false;
  });
}

}  // namespace quarvel
