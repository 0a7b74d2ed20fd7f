#include "scenes/windows/common_windows.h"

#include "app/back_key.h"
#include "app/startup/sequence.h"
#include "battle/effects/crystal_burst.h"
#include "battle/main_game.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/overlays/fade_layer.h"
#include "screens/overlays/loading_screen.h"
#include "screens/touch_router.h"
#include "screens/windows/message_window.h"
#include "screens/windows/popup.h"
#include "screens/windows/quit_window.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;
using Side = Window::Side;

// Its size, its icon's size and its first button's place are set for each message.
CommonPopWindow& buildPopup(GameObject& root) {
  const Window frame = dressAsWindow(root, {540, 500});
  auto& popup = root.add<CommonPopWindow>();
  popup.windowTF = &frame.frame.rect();
  popup.titleTMP = &frame.title;
  GameObject& sheet = well(frame.body, fill(-8, 0, -8, kButtonHeight + kGap)).object();
  popup.mainText = &label(sheet, "popup.text", fill(16, 12, 16, 8), kParagraph);

  GameObject& medallion = image(frame.frame.object(), "ui/round_button", topLeft(-20, -26, 76, 76)).object();
  popup.icoImage = &icon(medallion, "", centred(28, 28));
  popup.icoImage->object().setLocalScale(1.2f);
  popup.icoBikkuri = Sprite::get("icons/notice");

  popup.button1 = &frame.choice("button1", Side::Right, ButtonKind::Primary, [&popup] { popup.BUTTON_button1(); });
  popup.button2 = &frame.choice("button2", Side::Left, ButtonKind::Secondary, [&popup] { popup.BUTTON_button2(); });
  popup.close = &frame.addClose([&popup] { popup.BUTTON_close(); });
  return popup;
}

AllLoadingScreen& buildLoadingScreen(GameObject& parent) {
  GameObject& root = group(parent, "loading_screen");
  root.setActive(false);
  backdrop(root);
  GameObject& panel = image(root, "ui/panel", centred(400, 132)).object();
  icon(panel, "icons/hourglass", left(36, 60, 60));
  auto& screen = root.add<AllLoadingScreen>();
  screen.loadText = &label(panel, "loading_screen.text", fill(112, 24, 28, 24), kTitle.left());
  return screen;
}

SeniLayerMana& buildFadeLayer(GameObject& parent) {
  GameObject& root = group(parent, "fade_layer");
  root.setActive(false);
  auto& layer = root.add<SeniLayerMana>();
  layer.back = &backdrop(root, kNight);
  return layer;
}

MassageWindow& buildMessageWindow(GameObject& parent, WindowUIMana& hub) {
  const Window frame = window(parent, "message", {600, 480});
  auto& message = frame.root.add<MassageWindow>();
  icon(frame.frame.object(), "icons/mail", top(-40, 92, 92));
  message.setumeiText =
      &scrollingText(well(frame.body, Window::aboveChoices()).object(), "message.text", fill(18, 14, 6, 14));

  ButtonW& yes = frame.choice("yes", Side::Right, ButtonKind::Primary, [&hub] { hub.messegeWindowClose(); });
  ButtonW& no = frame.choice("no", Side::Left, ButtonKind::Secondary, [&hub] { hub.messegeWindowNo(); });
  message.yesText = yes.buttonTMP;
  message.noText = no.buttonTMP;
  message.noButtonObj = &no.object();
  return message;
}

}  // namespace

void buildOverlays(GameScene& scene) {
  GameObject& canvas = *scene.overlayCanvas;
  group(canvas, "popups").add<OverloadWindowMana>().commonPopWindow = {"popup", buildPopup, false};
  scene.singletons->allLoadingScreen = &buildLoadingScreen(canvas);
  scene.singletons->_SeniLayerMana = &buildFadeLayer(canvas);
}

void buildWindowHub(GameScene& scene) {
  GameObject& root = group(*scene.gameCanvas, "window_hub");
  auto& hub = root.add<WindowUIMana>();
  hub.mainC = scene.mainGame;
  hub.blueSuisyouAnime = scene.game->getInChildren<BlueSuisyouAnime>();
  scene.mainGame->windowUIMana = &hub;
  // Clear, as each window dims the game itself.
  hub.wallBackObj = &hitArea(root, "modal_wall");
  hub.wallBackObj->setActive(false);

  auto& router = root.add<MainTuchCheck>();
  router.uiWallBackObj = hub.wallBackObj;
  router.kuestMana = scene.mainGame->kuestMana;

  scene.windows = &group(root, "windows");
  hub.massageWindowC = &buildMessageWindow(root, hub);
  buildQuitWindow(root, *scene.backKey);
}

void buildQuitWindow(GameObject& parent, AndroidEscapeFunc& backKey) {
  const Window frame = window(parent, "quit", {540, 300});
  auto& quit = frame.root.add<GameEndKakuninWindow>();
  quit._AndroidEscapeFunc = &backKey;
  backKey.endKakuninWindow = &quit;
  quit.setumeiText = &label(frame.body, "quit.question", Window::aboveChoices(), kTitle.wrapped());
  quit.yesButtonText =
      frame.choice("yes", Side::Right, ButtonKind::Danger, [&quit] { quit.BUTTON_endKakuninYES(); }).buttonTMP;
  quit.noButtonText =
      frame.choice("no", Side::Left, ButtonKind::Secondary, [&quit] { quit.BUTTON_endKakuninNO(); }).buttonTMP;
}

}  // namespace quarvel
