#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class GameCamera;
class Sprite;
class SpriteRenderer;

// One cloud ("kumo"). It sways sideways, lags behind the camera, and returns from above or below once out of sight.
// `i` is its place in the list: later clouds are smaller, fainter and farther away.
class KumoData {
 public:
  explicit KumoData(SpriteRenderer& renderer) : sr(&renderer) {}

  void FirstReInit(int i, float soraY, const Sprite* sprite);
  void ReInit(int i, float soraY, const Sprite* sprite);
  void Upd(int i, float soraY, float tempY, float dt, float alphaFactor);
  // Releases a cloud that was held back.
  void Kaihou();

 private:
  void drawSway(int nearest, int farthest);
  void drawScale(int i);
  void moveTo(float y);

  SpriteRenderer* sr;
  float kumoXtime = 0;   // phase of the sway
  float kumoFirxtX = 0;  // its centre
  float kumoMaxX = 0;    // its amplitude
  float kumoAlpha = 1;
  float kumoAlphaBairitu = 1;  // fades it out at night
};

// The living part of the sky: breathing haze, clouds that grow in number with height, and the moon. It sits on the
// camera's object, as do the fogs and the moon, and starts disabled. Despite its name it has no thread.
class BackAnime_Thread : public Component {
 public:
  // The last clouds of the list are held back for greater heights.
  static constexpr int offKumoTimes = 11;

  GameCamera* gameCameraC = nullptr;
  SpriteRenderer* fog1 = nullptr;
  SpriteRenderer* fog2 = nullptr;
  SpriteRenderer* moon1 = nullptr;
  std::vector<SpriteRenderer*> kumoSR;
  std::vector<const Sprite*> kumoSP;  // at least three

  void init() { setEnabled(true); }
  // A random index into kumoSP, unlike the last two.
  int getKumoSPNum();

 private:
  void start() override;
  void update() override;

  void breathe(float dt);
  void releaseClouds(float soraY, float dt);
  void recycleClouds(float soraY, float dt);

  std::vector<KumoData> KumoDatas;
  int offKumoTimesOnTimes = 0;  // clouds released so far
  float tempY = 0;              // the height in the previous frame
  double fogTimeX = 0;
  double fogTimeY = 0;
  float backSoraTime = 4;   // release
  float backSoraTime2 = 4;  // recycling
  float backSoraTime3 = 0;  // breathing
  int parentKumoNum = 0;
  int parentKumoNum2 = 0;
};

}  // namespace quarvel
