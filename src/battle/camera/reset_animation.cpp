/*
 * Plays the reset behind a white wall that is held and then faded out. StartGameResetAnime raises
 * the wall and restarts the clock, StartResetAnime_CheckGirudoBousi decides whether the hat comes
 * down first, and UPD, called each frame by the camera, runs the chosen course until `finish`
 * clears up.
 */
#include "battle/camera/reset_animation.h"

#include "app/audio/music.h"
#include "battle/camera/game_camera.h"
#include "battle/camera/screen_fit.h"
#include "battle/effects/guild_hat.h"
#include "battle/effects/magic_lamp.h"
#include "battle/main_game.h"
#include "economy/quests/quest_manager.h"
#include "engine/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "online/reports/player_data_report.h"

namespace quarvel {
namespace {

// The reset itself takes a long frame, which must not swallow the hat's descent.
constexpr float kLongestStep = 0.04f;

constexpr float kPlainHoldSeconds = 0.75f;
// From full alpha down to 0.05 this takes about 2.4 seconds, after the hold.
constexpr float kPlainFadeSpeed = 0.4f;

// The quest course holds for 0.65 seconds, lowers the hat for 5, rests it for 1 and fades for
// about 0.7, some 7.3 seconds in all.
constexpr float kQuestHoldSeconds = 0.65f;
constexpr float kDescentSeconds = 5;
constexpr float kHatHoldSeconds = 1;
constexpr float kQuestFadeSpeed = 1.4f;

// Above the camera, with `left` of the descent (1 to 0) still to go.
float hatHeight(float left) { return left * left * (150 * left + static_cast<float>(Screen::height()) * 0.5f); }

}  // namespace

void GameCamera_ResetAnime::StartGameResetAnime() {
  resetAnimeTime = 0;
  resetAnimeOn = true;
  screenOverRideWall->sr->color = Color::white();
  screenOverRideWall->ON();
}

void GameCamera_ResetAnime::StartResetAnime_CheckGirudoBousi() {
  // This flag steers UPD and `finish` as well and keeps its value between resets, so the check
  // belongs to every reset.
  resetAnimeKuesutoOn = mainC->kuestMana->kuesutoStartHantei();
  girudoBousiObj->object().setActive(resetAnimeKuesutoOn);
  if (!resetAnimeKuesutoOn) return;
  placeHat(hatHeight(1));
  girudoBousiObj->sr->color = Color::white();
  girudoBousiObj->Anime0(mainC->kuestMana->isRekisenKuesutoON);
}

void GameCamera_ResetAnime::StartResetAnime_CheckMahouRanpu() {
  _MahounoRanmp->StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime();
}

void GameCamera_ResetAnime::UPD() {
  // Stands before the test, so the lamp is also updated while no reset is playing.
  _MahounoRanmp->UPD_FromGameCameraResetAnime();
  if (!resetAnimeOn) return;
  const float dt = Time::deltaTime();
  // Only the clock is capped; the fades below use the full frame time.
  resetAnimeTime += std::min(dt, kLongestStep);
  if (resetAnimeKuesutoOn) {
    playQuest(dt);
  } else if (resetAnimeTime > kPlainHoldSeconds && fadeWall(dt * kPlainFadeSpeed)) {
    finish();
  }
}

void GameCamera_ResetAnime::playQuest(float dt) {
  const float time = resetAnimeTime - kQuestHoldSeconds;
  if (time <= 0) return;
  if (time < kDescentSeconds) {
    // Squaring what is left makes the hat slow down as it arrives. On a screen 1280 high it starts
    // 790 above the camera, and at half time only about 179 remain.
    placeHat(hatHeight(1 - time / kDescentSeconds));
    girudoBousiObj->Anime1(time / kDescentSeconds);
  } else if (time < kDescentSeconds + kHatHoldSeconds) {
    placeHat(0);
    girudoBousiObj->Anime2();
  } else {
    const bool faded = fadeWall(dt * kQuestFadeSpeed);
    const float alpha = screenOverRideWall->sr->color.a;
    // The hat fades a little ahead of the wall: at a wall alpha of 0.5 it has 0.375.
    girudoBousiObj->sr->color.a = alpha * 0.5f + alpha * alpha * 0.5f;
    if (faded) finish();
  }
}

void GameCamera_ResetAnime::placeHat(float addY) {
  girudoBousiObj->SetPosFromCameraPos(mainC->gameCameraC->object().position(), addY);
}

bool GameCamera_ResetAnime::fadeWall(float amount) {
  float& alpha = screenOverRideWall->sr->color.a;
  alpha -= amount;
  // The last 0.05 is not faded; `finish` switches the wall off instead.
  return alpha <= 0.05f;
}

void GameCamera_ResetAnime::finish() {
  resetAnimeOn = false;
  girudoBousiObj->object().setActive(false);
  screenOverRideWall->OFF();
  // The window opens only now, when the hat and the wall are gone.
  if (resetAnimeKuesutoOn) mainC->kuestMana->OpenStartKuesutoWindow();
  GameAudioMana::EndGameResetAnime();
  ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();
}

}  // namespace quarvel
