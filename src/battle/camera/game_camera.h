#pragma once

#include <array>
#include <optional>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class BackAnime_Thread;
class Camera;
class CamrraScriptExt;
class GameCamera_ResetAnime;
class SpriteRenderer;

// The camera over the tower. The player drags it up and down, it glides on, and a double tap flies it to the best
// floor. It colours the sky by height, and publishes its view so that what lies outside can save work.
class GameCamera : public Component, public Instance<GameCamera> {
 public:
  // A layer of the landscape, which follows `share` of the camera's climb.
  struct Backdrop {
    GameObject* object;
    float share;
    float firstY = 0;
  };

  // The lowest y of the camera. Heights of the sky count from here.
  static constexpr float kGroundY = 70;
  // The heights between which the night ("yoru") fades in.
  static constexpr float yoruY1___ = 318000;
  static constexpr float yoruY2___ = 321500;

  // The bottom and top of the view in world units, and the same with a margin.
  static inline float CameraWorldMinY = 0;
  static inline float CameraWorldMaxY = 0;
  static inline float CameraWorldMinY_Margin10Per = 0;
  static inline float CameraWorldMaxY_Margin10Per = 0;
  static inline float CameraWorldMinY_Margin20Per = 0;
  static inline float CameraWorldMaxY_Margin20Per = 0;

  Camera* gameCamera = nullptr;
  CamrraScriptExt* camrraScriptExt = nullptr;
  BackAnime_Thread* backAnime_Thread = nullptr;
  GameCamera_ResetAnime* resetAnime = nullptr;
  // The day, evening and night skies ("sora"). They are children of the camera.
  SpriteRenderer* backSoraSR = nullptr;
  SpriteRenderer* backSora2SR = nullptr;
  SpriteRenderer* backSora3sr = nullptr;
  // The landscape ("haikei"): three ranges of mountains and a forest.
  GameObject* haikeiYama1 = nullptr;
  GameObject* haikeiYama2 = nullptr;
  GameObject* haikeiYama3 = nullptr;
  GameObject* haikeiMori = nullptr;

  // Where coins fly to: the left edge, above the top, as seen from the bottom centre of the view.
  Vec2 lt{0};

  static bool Camera10pInWorldY_GameObjs(float y) {
    return y >= CameraWorldMinY_Margin10Per && y <= CameraWorldMaxY_Margin10Per;
  }
  static bool Camera20pInWorldY_GameObjs(float y) {
    return y >= CameraWorldMinY_Margin20Per && y <= CameraWorldMaxY_Margin20Per;
  }

  // The camera's height: 0 at the ground, 1 at the best floor.
  float GetWariaiY() const;
  bool cameraInY(Vec2 screenPoint) const;
  // Flies to the best floor if this tap completes a double tap on the top-jump area.
  void IfTopJump(Vec2 tap);
  void saveAllSaveFunc() const;

 private:
  enum class Finger { None, Began, Pressed, Dragging };

  struct Tap {
    Vec2 position{0};
    double time = -1;
  };

  void awake() override;
  void start() override;
  void update() override;

  // How far the finger moves the camera in this frame; none when the camera is free to glide.
  std::optional<float> followFinger();
  void scroll(float dt);
  void tintSky(float height);
  void publishView() const;

  std::array<Backdrop, 4> backdrops_{};
  float globalDY = 0;  // the glide, in world units a frame, downwards
  float backSoraTime = 4;
  bool isTopJumpAnimation = false;

  Finger tTouchOn = Finger::None;
  Vec2 tMousePos{0};
  Vec2 tMouseFirstPos{0};
  Tap daburuKurikku1;  // the last tap, which may be the first of a double tap
};

}  // namespace quarvel
