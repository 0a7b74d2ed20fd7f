/*
 * Assembles the title out of scenery sprites, a logo, two corner buttons and its windows, then
 * ties them to the components that drive them. buildTitle adds the components first and passes
 * references to them down to the helpers, which fill in their fields. The finished set is linked
 * to the game objects and to the save conversion made by buildStartup, and is entered in GameScene
 * last.
 */
#include "scenes/title/title_scene.h"

#include "app/back_key.h"
#include "app/startup/sequence.h"
#include "app/title/title_buttons.h"
#include "app/title/title_flow.h"
#include "app/title/title_look.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "save/legacy/conversion.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/title/title_windows.h"
#include "scenes/windows/common_windows.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr int kCloudCount = 9;
// Position in the list gives the number, from 0 for the sky to 3 for the tower, so a new layer has
// to be inserted where it belongs in the stack.
enum SceneryOrder { kSkyOrder, kFogOrder, kCloudOrder, kTowerOrder };

constexpr float kCornerButtonWidth = 230;
constexpr float kCornerMargin = 20;

void buildScenery(GameObject& scenery, FisrtStartSceenCamera& look) {
  // The child is named after its sprite path, so the nine clouds all bear the same name and are
  // told apart by their place in kumoSR.
  const auto layer = [&scenery](const char* sprite, int order) {
    return &scenery.addChild(sprite).add<SpriteRenderer>(Sprite::get(sprite), order);
  };
  look.backSoraSR = layer("title/sky", kSkyOrder);
  look.fog = &layer("title/fog1", kFogOrder)->object();
  look.fog2 = &layer("title/fog2", kFogOrder)->object();
  look.fog3 = &layer("title/fog3", kFogOrder)->object();
  look.fog4 = &layer("title/fog4", kFogOrder)->object();
  look.kumoSP = Sprite::frames("sky/clouds");
  // Each cloud starts with the first frame; the full set of frames is in kumoSP, for look to
  // choose from.
  for (int i = 0; i < kCloudCount; ++i) look.kumoSR.push_back(layer("sky/clouds/0", kCloudOrder));
  // No pointer is kept, as look has no field for the tower here.
  layer("title/tower", kTowerOrder);
}

void buildLogoAndButtons(GameObject& canvas, FisrtStartSceenCamera& look, TitleMana& buttons) {
  look.logoJASprite = Sprite::get("title/logo_ja");
  look.logoENSprite = Sprite::get("title/logo_en");
  // The English logo is just the starting picture; look holds both sprites, so that either can be
  // put in this image.
  look.logoImage = &icon(canvas, "title/logo_en", top(60, 640, 260));
  look.startText = &label(canvas, "start", bottom(104, 640, 72), Type{48}.bold().in(kGold).outlined());

  // The callback captures the TitleMana component by reference, which is why that component is
  // added before any button is built.
  const ButtonW& backup =
      button(canvas, "title.backup", bottomLeft(kCornerMargin, kCornerMargin, kCornerButtonWidth, kButtonHeight),
             ButtonKind::Secondary, [&buttons] { buttons.BUTTON_backup(); });
  look.backUpButtonImage = backup.image;
  look.backUpButtonText = backup.buttonTMP;

  const ButtonW& language =
      button(canvas, "title.language", bottomRight(kCornerMargin, kCornerMargin, kCornerButtonWidth, kButtonHeight),
             ButtonKind::Secondary, [&buttons] { buttons.BUTTON_LangeChange(); });
  look.langSelectButton = &language.object();
  look.langeChButtonImage = language.image;
  look.langeChButtonText = language.buttonTMP;
}

}  // namespace

void buildTitle(GameScene& scene) {
  // titleCanvas, title and startup are dereferenced here and so must be set beforehand; game and
  // mainGame are copied as they stand, so a later change to them in the scene does not reach flow.
  GameObject& canvas = *scene.titleCanvas;
  auto& flow = scene.title->add<FirstLoad>();
  auto& look = scene.title->add<FisrtStartSceenCamera>();
  auto& buttons = scene.title->add<TitleMana>();
  auto& backKey = scene.title->add<AndroidEscapeFunc>();

  // look and flow point at each other, so both have to exist before either link is made.
  look.firstLoad = &flow;
  look.loadCanvasGroup = &canvas.add<CanvasGroup>();
  buttons.fisrtStartSceenCamera = &look;
  buildScenery(scene.title->addChild("scenery"), look);
  buildLogoAndButtons(canvas, look, buttons);
  buildTitleWindows(canvas, look);
  // This also sets the quit window in backKey, so the link runs both ways before flow receives
  // backKey below.
  buildQuitWindow(canvas, backKey);

  flow.game = scene.game;
  flow.mainC = scene.mainGame;
  flow.loadCanmpas = &canvas;
  flow.fisrtStartSceenCamera = &look;
  flow._AndroidEscapeFunc = &backKey;
  flow.saveDataVIroMana = scene.startup->_SaveDataVIroMana;
  // The conversion was made at start-up, before there was a title, so its link back to flow can be
  // filled in only now.
  flow.saveDataVIroMana->firstLoad = &flow;
  scene.titleFlow = &flow;
  scene.titleButtons = &buttons;
}

}  // namespace quarvel
