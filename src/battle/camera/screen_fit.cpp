/*
 * Fits sprites and UI rectangles to what a camera sees. The view's corners are measured on the
 * first fit and then reused by each sprite that points at the same component. A sprite is scaled
 * or pinned when its image changes; after that, a stretched one is only shifted when the camera
 * has moved.
 */
#include "battle/camera/screen_fit.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/numbers/maths.h"
#include "foundation/scene/scene_tools.h"

namespace quarvel {

void CamrraScriptExt::init() {
  if (std::exchange(isInit, true)) return;
  cameraMin = cameraCmponent->viewportToWorld({0, 0});
  cameraMax = cameraCmponent->viewportToWorld({1, 1});
  cameraW = cameraMax.x - cameraMin.x;
  cameraH = cameraMax.y - cameraMin.y;
}

void SpriteCameraXYSet::Set() {
  // A sprite that is still null equals the initial fitted_, so nothing is measured before there is
  // an image.
  if (fitted_ == sr->sprite()) return;
  fitted_ = sr->sprite();
  CamrraScriptExt& view = *targetCamrraScript;
  view.init();

  Vec2 scale = object().localScale();
  const float fromPivot = fitted_->size.x * scale.x * (1 - fitted_->pivot.x);
  if (xmin && xmax) {
    scale.x = view.cameraW / fitted_->size.x;
    if (aspectFix) scale.y = scale.x;
  } else if (xmin) {
    object().setLocalX(view.cameraMin.x + fromPivot);
  } else if (xmax) {
    object().setLocalX(view.cameraMax.x - fromPivot);
  }
  if (ymin && ymax) {
    // With plusHScale 0.1, a view 1000 high and a sprite 550 high, the scale becomes 1.1 * 1000 /
    // 550 = 2.
    scale.y = (plusHScale + 1) * view.cameraH / fitted_->size.y;
    if (aspectFix) scale.x = scale.y;
  }
  object().setLocalScale(scale);
  followCamera();
  if (statCompActive) statCompActive->setEnabled(true);
}

void SpriteCameraXYSet::SetPos() {
  // The distance is squared, so camera moves below 0.00001 units are ignored. followCamera reads
  // the pivot through fitted_, hence the null check.
  if (fitted_ && QORMath::getLen2(reCameraLocPos, targetCamrraScript->object().localPosition()) >= 1e-10f) {
    followCamera();
  }
}

void SpriteCameraXYSet::followCamera() {
  const CamrraScriptExt& view = *targetCamrraScript;
  reCameraLocPos = view.object().localPosition();
  const Vec2 place = reCameraLocPos + view.cameraMin + Vec2(view.cameraW, view.cameraH) * (1.0f - fitted_->pivot);
  if (xmin && xmax) object().setLocalX(place.x);
  if (ymin && ymax) object().setLocalY(place.y);
}

void RTFSpriteSetXYWH::Set() {
  const GameObject& target = targetSR->object();
  receiveRTF->object().setPosition(target.position());
  // Dividing by this object's world scale turns the sprite's scaled size into local units.
  const Vec2 size = targetSR->sprite()->size * target.localScale() / object().worldScale();
  if (setW) SetW(*receiveRTF, size.x);
  if (setH) SetH(*receiveRTF, size.y);
}

void ScreenTranslationOverRideWall::ON() { object().setActive(true); }

void ScreenTranslationOverRideWall::OFF() { object().setActive(false); }

}  // namespace quarvel
