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

// The picture of what a message pays: its first reward sprite, or else the picture that its caller gave. It is never
// the sprite of the badge on the corner, which would then be shown twice.
const Sprite* rewardPicture(const CommonPopWindow& popup) {
  static const std::pair<std::string_view, std::string_view> kRewards[] = {
      {"\"QOREmoji\" index=2", "icons/coin"},       {"\"QOREmoji\" index=4", "icons/crystal"},
      {"\"QOREmoji\" index=8", "icons/chest_gold"}, {"\"RedBox\"", "icons/chest_red"},
      {"\"SkillUp1\"", "icons/skill_crystal_blue"}, {"\"SkillUp2\"", "icons/skill_crystal_red"},
  };
  const std::string& text = popup.mainText->text();
  std::size_t first = std::string::npos;
  const Sprite* picture = popup.picture;
  for (const auto& [tag, sprite] : kRewards) {
    if (const std::size_t at = text.find(tag); at < first) {
      first = at;
      picture = Sprite::get(sprite);
    }
  }
  return picture != popup.icoImage->sprite ? picture : nullptr;
}

// A short message does not sit at the top of a well sized for ten lines: the well shrinks to its text, low in the
// window, and the room above shows the picture of the reward; with no reward, the well is centred. The window keeps
// the size that its caller gave it, and the picture's size follows the room that this leaves, not the text, so that a
// message has the same picture in every language. A text shorter than the smallest well sits in its middle.
constexpr float kTextMargins = 12 + 8;  // above and below the text in its well
constexpr float kWellSlack = 8;         // beyond the text and its margins
constexpr float kSmallestWell = 96;
constexpr float kSmallestPicture = 64;
constexpr float kLargestPicture = 150;
constexpr float kPictureShare = 0.4f;  // of the room, for a picture above the well
constexpr float kSidePicture = 100;
constexpr float kBodyMargins = 56 + 28;

Place textInWell(float shiftDown) { return fill(16, 12 + shiftDown, 16, 8 - shiftDown); }

void fitToContent(CommonPopWindow& popup, GameObject& sheet, Image& picture) {
  struct Fitted {
    std::string text;
    Vec2 window{0};
    const Sprite* icon = nullptr;
  };
  beforeDrawing(sheet, [&popup, &sheet, &picture, fitted = Fitted{}]() mutable {
    const Vec2 window = popup.windowTF->sizeDelta();
    if (fitted.text == popup.mainText->text() && fitted.window == window && fitted.icon == popup.icoImage->sprite) {
      return;
    }
    fitted = {popup.mainText->text(), window, popup.icoImage->sprite};
    Text& text = *popup.mainText;
    const float room = window.y - kBodyMargins - kButtonHeight - kGap;
    fill(-8, 0, -8, kButtonHeight + kGap).applyTo(sheet.rect());
    textInWell(0).applyTo(text.rect());
    const auto wellFor = [](const Text& text) {
      return std::max(kSmallestWell, text.contentSize().y + kTextMargins + kWellSlack);
    };
    const float wanted = wellFor(text);
    const Sprite* reward = rewardPicture(popup);
    const float free = room - wanted - kGap;
    picture.setEnabled(false);
    if (wanted >= room) return;
    // The text keeps its height, so it keeps its size and its lines: only its place in the well changes.
    const auto centreText = [&](float well) {
      const float spare = well - text.contentSize().y - kTextMargins - kWellSlack;
      textInWell(std::max(0.0f, spare / 2)).applyTo(text.rect());
    };
    const auto centreWell = [&](float left, float height) {
      const float margin = (room - height) / 2;
      fill(left, margin, -8, kButtonHeight + kGap + margin).applyTo(sheet.rect());
      centreText(height);
    };
    const float above = std::round(std::min(kLargestPicture, room * kPictureShare));
    if (reward && above >= kSmallestPicture && free >= above) {
      fill(-8, free + kGap, -8, kButtonHeight + kGap).applyTo(sheet.rect());
      centreText(wanted);
      top((free - above) / 2, above, above).applyTo(picture.rect());
      picture.sprite = reward;
      picture.setEnabled(true);
      return;
    }
    // A low window has its picture beside the well, when the text still fits the narrower well at its full size:
    // a longer translation takes a line more rather than lose the picture.
    const float side = std::min(room, kSidePicture);
    if (reward && side >= kSmallestPicture) {
      fill(side + kGap, 0, -8, kButtonHeight + kGap).applyTo(sheet.rect());
      const float narrow = wellFor(text);
      if (narrow <= room && !text.overflows() && text.layout().fontSize >= text.style.fontSize) {
        centreWell(side + kGap, narrow);
        topLeft(0, (room - side) / 2, side, side).applyTo(picture.rect());
        picture.sprite = reward;
        picture.setEnabled(true);
        return;
      }
    }
    // Nothing to show beside the text: the well sits in the middle of the room above the buttons.
    centreWell(-8, wanted);
  });
}

// Its size, its icon's size and its first button's place are set for each message.
CommonPopWindow& buildPopup(GameObject& root) {
  const Window frame = dressAsWindow(root, {540, 500});
  // A message with no title keeps the ribbon that every other window has.
  frame.nameWhenUntitled();
  auto& popup = root.add<CommonPopWindow>();
  popup.windowTF = &frame.frame.rect();
  popup.titleTMP = &frame.title;
  Image& picture = icon(frame.body, "icons/coin", top(0, 96, 96));
  picture.preserveAspect = true;
  GameObject& sheet = well(frame.body, fill(-8, 0, -8, kButtonHeight + kGap)).object();
  popup.mainText = &label(sheet, "popup.text", textInWell(0), kParagraph);

  GameObject& medallion = image(frame.frame.object(), "ui/round_button", topLeft(-20, -26, 76, 76)).object();
  popup.icoImage = &icon(medallion, "", centred(28, 28));
  popup.icoImage->object().setLocalScale(1.2f);
  popup.icoBikkuri = Sprite::get("icons/notice");

  popup.button1 = &frame.choice("button1", Side::Right, ButtonKind::Primary, [&popup] { popup.BUTTON_button1(); });
  popup.button2 = &frame.choice("button2", Side::Left, ButtonKind::Secondary, [&popup] { popup.BUTTON_button2(); });
  popup.close = &frame.addClose([&popup] { popup.BUTTON_close(); });
  fitToContent(popup, sheet, picture);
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
  // The question needs no title; the ribbon carries the game's name, as the top bar's crest does.
  frame.nameWhenUntitled();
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
