/*
 * Plays the hat's descent in the order Anime0, Anime1 on each frame, Anime2. isDescending_ lets
 * the arrival run once per descent, however often Anime2 is called.
 */
#include "battle/effects/guild_hat.h"

#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween.h"

namespace quarvel {

void GuildHat::SetPosFromCameraPos(Vec2 camera, float addY) { object().setPosition(camera + Vec2(0, addY)); }

void GuildHat::Anime0(bool veteran) {
  isRekisen = veteran;
  isDescending_ = false;
  time = 0;
  object().setLocalScale(1);
  sr->setSprite(guildHat);
}

void GuildHat::Anime1(float endWariai) {
  isDescending_ = true;
  if (!isRekisen) return;
  time += Time::deltaTime();
  const float interval = endWariai < 0.5f ? 0.1f : 0.05f;
  if (time <= interval) return;

  // The chance is zero up to a third of the way and reaches 0.8 at the end. A failed draw restores
  // the plain hat and sets the clock below zero, so the next draw takes slightly longer.
  const bool flips = Random::value() < 1.2f * endWariai - 0.4f;
  sr->setSprite(flips && sr->sprite() == guildHat ? guildHat2 : guildHat);
  time = flips ? 0 : 0.1f * interval - 0.03f;
}

void GuildHat::Anime2() {
  if (!std::exchange(isDescending_, false)) return;
  if (isRekisen) sr->setSprite(guildHat2);
  tweenScale(object(), Vec2(1.1f), 0.5f).ease(Ease::OutBack);
}

}  // namespace quarvel
