/*
 * Builds the objects that run from launch and joins them by pointer. buildStartup makes the
 * children of the root, has the helpers fill the camera, the audio players, the loading picture
 * and the storage window, and enters what they return in GameScene and in the StaticSceneInitMana
 * component. buildTitle and buildOverlays read scene.startup and scene.singletons, so they must
 * run after it.
 */
#include "scenes/startup/startup_scene.h"

#include "app/audio/music.h"
#include "app/audio/sound_effects.h"
#include "app/debug_tools.h"
#include "app/error_popups.h"
#include "app/screen_setup.h"
#include "app/startup/loading_picture.h"
#include "app/startup/sequence.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/system/debug_switches.h"
#include "save/legacy/conversion.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

Camera& buildCamera(GameObject& object) {
  auto& camera = object.add<Camera>();
  camera.background = kNight;
  object.add<StaticMainCameraMana>().cameraCmponent = &camera;
  return camera;
}

AudioBGM& buildMusic(GameObject& object) {
  auto& music = object.add<AudioBGM>();
  music.bgm_Title = AudioClip::get("music/title");
  music.bgm_B1 = AudioClip::get("music/day");
  music.bgm_B2 = AudioClip::get("music/evening");
  return music;
}

AudioSound& buildSoundEffects(GameObject& object) {
  auto& sound = object.add<AudioSound>();
  sound.sound_System_Ok = AudioClip::get("effects/ok");
  sound.sound_System_Buy = AudioClip::get("effects/buy");
  sound.sound_System_BunusGet = AudioClip::get("effects/bonus");
  sound._Sound_Game_Syoukan = AudioClip::get("effects/summon");
  sound._Sound_Game_TouZouka = AudioClip::get("effects/new_floor");
  sound._Sound_Game_GameReset = AudioClip::get("effects/reset");
  return sound;
}

// The component sits on a group of its own, and the backdrop and the picture are made under that
// same group through loading.object().
FirstLoadImage& buildLoadingPicture(GameObject& canvas) {
  auto& loading = group(canvas, "loading picture").add<FirstLoadImage>();
  loading.back = &backdrop(loading.object());
  loading.loadImage = &icon(loading.object(), "title/loading", centred(240, 240));
  return loading;
}

// The button's callback holds a reference to the component on the window's root, so that component
// must live as long as the button.
ErrorInfoPopWindow& buildStorageWindow(GameObject& canvas) {
  const Window window = kit::window(canvas, "storage", {620, 440});  // room for a reason and a path
  auto& storage = window.root.add<ErrorInfoPopWindow>();
  icon(window.body, "ui/badge", top(-8, 80, 80));
  // The badge above starts at -8 and is 80 high, so it ends at 72; the message starts at 76 to
  // stay clear of it.
  storage.setumeiText = &label(window.body, "message", fill(0, 76, 0, 8), kHeading.balanced());
  storage.closeButton = &window.addClose([&storage] { storage.close(); }).object();
  return storage;
}

// DebugFPS goes on the label's own object and writes through the pointer given here, so the two
// belong together.
void buildFrameRateLabel(GameObject& canvas) {
  Text& text = label(canvas, "frame rate", topRight(kGap, 200, 240, 60), kSmall.right().outlined());
  text.object().add<DebugFPS>().text = &text;
}

}  // namespace

void buildStartup(GameScene& scene, GameObject& root, GameObject& loaded) {
  scene.camera = &buildCamera(root.addChild("camera"));
  root.addChild("screen").add<ScreenMana>();

  GameObject& object = root.addChild("start-up");
  // Set before the next line writes through it, and before the start-up sequence below takes the
  // same pointer.
  scene.singletons = &object.add<InitInstMana>();
  scene.singletons->_DebugMana = &object.add<DebugMana>();

  GameObject& canvas = root.addChild("start-up canvas");
  canvas.add<Canvas>(GameScene::kStartupOrder);
  // The switch is read once, while the scene is built; setting it afterwards does not bring the
  // label into being here.
  if (DebugCheckBox::inst().isDebugLogALL) buildFrameRateLabel(canvas);

  // The sequence shares its object with InitInstMana, DebugMana and SaveDataVIroMana, while the
  // audio players get children of their own and the picture and window hang on the canvas.
  auto& startup = object.add<StaticSceneInitMana>();
  startup.InitEndObj = &loaded;
  startup._InitInstMana = scene.singletons;
  startup._SaveDataVIroMana = &object.add<SaveDataVIroMana>();
  startup._AudioBGM = &buildMusic(root.addChild("music"));
  startup._AudioSound = &buildSoundEffects(root.addChild("sound effects"));
  startup._FirstLoadImage = &buildLoadingPicture(canvas);
  startup._ErrorInfoPopWindow = &buildStorageWindow(canvas);
  // buildTitle reaches the save conversion through this pointer.
  scene.startup = &startup;
}

}  // namespace quarvel
