#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class Camera;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;

// The corners of a camera's view in world units, measured once. Its users take them as offsets from the camera, so the
// first `init` must come while the camera stands at the origin.
class CamrraScriptExt : public Component {
 public:
  Camera* cameraCmponent = nullptr;

  Vec2 cameraMin{0};
  Vec2 cameraMax{0};
  float cameraW = 0;
  float cameraH = 0;

  void init();

 private:
  bool isInit = false;
};

// Stretches a sprite between opposite edges of the view, or pins it to the left or the right one.
class SpriteCameraXYSet : public Component {
 public:
  SpriteRenderer* sr = nullptr;
  CamrraScriptExt* targetCamrraScript = nullptr;
  bool xmin = false;
  bool xmax = false;
  bool ymin = false;
  bool ymax = false;
  float plusHScale = 0;                 // extra height, as a share of the view's
  bool aspectFix = false;               // the other axis takes the same scale
  Component* statCompActive = nullptr;  // enabled once the sprite is fitted

  // Does nothing until the sprite changes.
  void Set();
  // Moves a stretched sprite along with the camera.
  void SetPos();

 private:
  void start() override { Set(); }
  void followCamera();

  const Sprite* fitted_ = nullptr;
  Vec2 reCameraLocPos{0};
};

// Lays a UI rectangle over a sprite.
class RTFSpriteSetXYWH : public Component {
 public:
  SpriteRenderer* targetSR = nullptr;
  RectTransform* receiveRTF = nullptr;
  bool setW = false;
  bool setH = false;

  void Set();
};

// The image that covers the screen during a game reset.
class ScreenTranslationOverRideWall : public Component {
 public:
  Image* sr = nullptr;

  void ON();
  void OFF();
};

}  // namespace quarvel
