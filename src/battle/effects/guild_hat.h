#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class Sprite;
class SpriteRenderer;

// The hat that announces a quest. For a veteran ("rekisen") quest it flickers into the veteran's hat as it descends.
class GuildHat : public Component {
 public:
  SpriteRenderer* sr = nullptr;
  const Sprite* guildHat = nullptr;
  const Sprite* guildHat2 = nullptr;

  void SetPosFromCameraPos(Vec2 camera, float addY);
  // Ready; each frame of the descent, with its progress from 0 to 1; arrived.
  void Anime0(bool veteran);
  void Anime1(float endWariai);
  void Anime2();

 private:
  bool isDescending_ = false;
  bool isRekisen = false;
  float time = 0;
};

}  // namespace quarvel
