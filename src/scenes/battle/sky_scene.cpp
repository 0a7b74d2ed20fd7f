// The battle camera, with the sky and the landscape that it moves and the reset animation that it drives.

#include "battle/camera/game_camera.h"
#include "battle/camera/reset_animation.h"
#include "battle/camera/screen_fit.h"
#include "battle/camera/sky.h"
#include "battle/effects/guild_hat.h"
#include "battle/effects/magic_lamp.h"
#include "battle/main_game.h"
#include "engine/render/camera.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/layers.h"
#include "scenes/kit/widgets.h"

namespace quarvel {
namespace {

constexpr int kCloudCount = 16;
// Height of the three mountain layers and the forest; the ground stays at 0.
constexpr float kLandscapeFoot = -100;

// The sky pictures are children of the camera's object and so travel with it. The clouds hang
// under the world instead, and the camera moves past them.
void buildSky(GameObject& world, GameCamera& camera) {
  GameObject& eye = camera.object();
  // The orders are -60, -59 and -58, so evening covers day and night covers both. Fading an upper
  // picture lets the one beneath show through.
  camera.backSoraSR = &addPicture(eye, "day", "sky/day", layer::kSky);
  camera.backSora2SR = &addPicture(eye, "evening", "sky/evening", layer::kSky + 1);
  camera.backSora3sr = &addPicture(eye, "night", "sky/night", layer::kSky + 2);

  auto& sky = eye.add<BackAnime_Thread>();
  sky.setEnabled(false);
  sky.gameCameraC = &camera;
  sky.moon1 = &addPicture(eye, "moon", "sky/moon", layer::kHaze);
  sky.fog1 = &addPicture(eye, "haze", "sky/fog1", layer::kHaze);
  sky.fog2 = &addPicture(eye, "rays", "sky/fog2", layer::kHaze);
  sky.kumoSP = Sprite::frames("sky/clouds");
  GameObject& clouds = world.addChild("clouds");
  for (int i = 0; i < kCloudCount; ++i) {
    // Each cloud starts on the first picture; the whole set is in kumoSP for choosing others.
    sky.kumoSR.push_back(&addPicture(clouds, "cloud", "sky/clouds/0", layer::kClouds));
  }
  camera.backAnime_Thread = &sky;
}

// Needs camera.camrraScriptExt to be set, since each layer copies that pointer.
void buildLandscape(GameObject& landscape, GameCamera& camera) {
  // Every call of addLayer takes the next order, so the calls must run from back to front:
  // mountain1 gets -30 and the ground, last, -26, still behind the battlement at -20.
  int order = layer::kLandscape;
  const auto addLayer = [&](const std::string& name, float y) {
    SpriteRenderer& picture = addPicture(landscape, name, "sky/" + name, order++, {0, y});
    auto& fit = picture.object().add<SpriteCameraXYSet>();
    fit.sr = &picture;
    fit.targetCamrraScript = camera.camrraScriptExt;
    fit.xmin = fit.xmax = true;
    return &picture.object();
  };
  camera.haikeiYama1 = addLayer("mountain1", kLandscapeFoot);
  camera.haikeiYama2 = addLayer("mountain2", kLandscapeFoot);
  camera.haikeiYama3 = addLayer("mountain3", kLandscapeFoot);
  camera.haikeiMori = addLayer("forest", kLandscapeFoot);
  addLayer("ground", 0);
}

GameCamera_ResetAnime& buildResetAnimation(GameObject& object, MainGame& game) {
  auto& reset = object.add<GameCamera_ResetAnime>();
  reset.mainC = &game;

  // The cover has a canvas of its own at kResetWall. The hat and the lamp are drawn one order
  // higher, so they stay visible on the white wall.
  GameObject& cover = object.addChild("cover", false).add<Canvas>(layer::kResetWall).object();
  reset.screenOverRideWall = &cover.add<ScreenTranslationOverRideWall>();
  reset.screenOverRideWall->sr = &kit::backdrop(cover, Color::white());

  auto& hat = object.addChild("quest hat", false).add<GuildHat>();
  hat.guildHat = Sprite::get("effects/hat_guild");
  hat.guildHat2 = Sprite::get("effects/hat_veteran");
  hat.sr = &hat.object().add<SpriteRenderer>(hat.guildHat, layer::kOverResetWall);
  reset.girudoBousiObj = &hat;

  auto& lamp = object.addChild("magic lamp", false).add<MahounoRanmp>();
  lamp.mahouRanpuSR = &lamp.object().add<SpriteRenderer>(Sprite::get("effects/lamp"), layer::kOverResetWall);
  reset._MahounoRanmp = &lamp;
  return reset;
}

}  // namespace

// The camera's own components come first, because buildLandscape reads camrraScriptExt. The
// finished camera is entered in game at the end, where buildBattleEffects picks it up.
void buildBattleCamera(GameObject& world, MainGame& game) {
  GameObject& eye = world.addChild("battle camera");
  auto& camera = eye.add<GameCamera>();
  camera.gameCamera = &eye.add<Camera>();
  camera.camrraScriptExt = &eye.add<CamrraScriptExt>();
  camera.camrraScriptExt->cameraCmponent = camera.gameCamera;
  buildSky(world, camera);
  buildLandscape(world.addChild("landscape"), camera);
  camera.resetAnime = &buildResetAnimation(world.addChild("reset animation"), game);
  game.gameCameraC = &camera;
}

}  // namespace quarvel
