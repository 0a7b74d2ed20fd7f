#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class GuildHat;
class MahounoRanmp;
class MainGame;
class ScreenTranslationOverRideWall;

// What the player sees of a game reset: a white wall covers the screen and fades. When a quest comes with the reset,
// the guild's hat first descends in front of it.
class GameCamera_ResetAnime : public Component {
 public:
  MainGame* mainC = nullptr;
  ScreenTranslationOverRideWall* screenOverRideWall = nullptr;
  GuildHat* girudoBousiObj = nullptr;
  MahounoRanmp* _MahounoRanmp = nullptr;

  bool resetAnimeOn = false;

  // The reset calls these three, in this order, before it changes anything: the wall, the hat, the magic lamp.
  void StartGameResetAnime();
  void StartResetAnime_CheckGirudoBousi();
  void StartResetAnime_CheckMahouRanpu();
  void UPD();

 private:
  void playQuest(float dt);
  void placeHat(float addY);
  // True once the wall is as good as gone.
  bool fadeWall(float amount);
  void finish();

  float resetAnimeTime = 0;
  bool resetAnimeKuesutoOn = false;  // a quest starts with this reset
};

}  // namespace quarvel
