#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class GameCamera;
class SpriteRenderer;
class Sprite;

// The emblem that appears in the battle world above the last floor. Tapping it opens the closing message.
class TopFloorLogo : public Component {
 public:
  GameCamera* gameCamera = nullptr;
  SpriteRenderer* sr = nullptr;
  const Sprite* engSP = nullptr;  // the words in English, for every language but Japanese

  // Shows the marker, once a run, if the run has come that far.
  void OnMyTopFloor();
  // Whether the pointer is on it.
  bool IsHIT() const;

 private:
  void update() override;

  bool isPressHIT = false;
  bool isOnMyTopFloor = false;
};

}  // namespace quarvel
