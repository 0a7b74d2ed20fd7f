/*
 * Builds the video, banner and consent form out of the game's own UI kit, each on a new canvas
 * under the scene root. The video and the form are modal: openModal registers their canvas for
 * touches and the back key, and closeModal undoes both before it destroys the canvas. The banner
 * registers nothing and is left to its caller to destroy. A Playback component counts the video
 * down and remembers whether it reached the end.
 */
#include "standins/ads/screens.h"

#include <algorithm>
#include <cmath>

#include "app/back_key.h"
#include "engine/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr int kBannerOrder = GameScene::kOverlayOrder - 1;
constexpr int kModalOrder = GameScene::kStartupOrder + 1;

// It starts inactive.
GameObject& addCanvas(std::string name, int order) {
  // Playback draws as soon as it is enabled, through pointers that are filled in after it is
  // added, so the canvas must stay inactive until it is complete.
  return Scene::root().addChild(std::move(name), false).add<Canvas>(order).object();
}

void openModal(GameObject& canvas, Action onBack) {
  canvas.setActive(true);
  MainTuchCheck::AddNotTouchObj(canvas);
  AndroidEscapeFunc::AddEscapeFunc(canvas, std::move(onBack));
}

void closeModal(GameObject& canvas) {
  MainTuchCheck::RemoveNotTouchObj(canvas);
  AndroidEscapeFunc::RemoveEscapeFunc(canvas);
  canvas.setActive(false);
  canvas.destroy();
}

// The countdown of a video.
class Playback : public Component {
 public:
  Text* status = nullptr;
  Image* progress = nullptr;
  float length = 0;
  std::function<void()> onFinished;

  bool isFinished() const { return finished_; }

 private:
  void onEnable() override { show(); }

  void update() override {
    if (finished_) return;
    played_ += Time::deltaTime();
    // Once this is set, update returns at once, so onFinished runs a single time, after the final
    // state has been shown.
    finished_ = played_ >= length;
    show();
    if (finished_) onFinished();
  }

  void show() {
    // The comparison also keeps a length of 0 from dividing by zero: the bar is simply full.
    progress->fillAmount = played_ >= length ? 1 : played_ / length;
    // Rounded up, so 4.2 seconds left reads as 5, and 0 is not shown while time remains.
    const std::string left = fmt::format("{:.0f}", std::ceil(length - played_));
    status->setText(finished_ ? L::g("報酬を獲得できます") : QORStr::Rep(L::g("報酬まであと[0]秒"), "[0]", left));
    status->color = finished_ ? kGold : kText;
  }

  float played_ = 0;
  bool finished_ = false;
};

}  // namespace

void showLocalVideo(float seconds, std::function<void()> onFinished, std::function<void(bool)> onClosed) {
  GameObject& canvas = addCanvas("video", kModalOrder);
  image(canvas, "ui/video_card", fill()).raycastTarget = true;
  caption(plate(canvas, topLeft(24, 34, 150, 44)).object(), "広告", fill(10, 2, 10, 2), kSmall.in(kMutedText));

  auto& playback = canvas.add<Playback>();
  playback.length = seconds;
  playback.onFinished = std::move(onFinished);
  playback.status = &label(canvas, "video.status", acrossBottom(170, 60, 40), kDisplay.outlined());
  playback.progress = &gauge(canvas, bottom(124, 480, 26), kGold);

  // The close button and the back key share this action, so leaving either way reports whether the
  // countdown had ended.
  const Action close = [&playback, onClosed = std::move(onClosed)] {
    closeModal(playback.object());
    onClosed(playback.isFinished());
  };
  closeButton(canvas, "video.close", topRight(20, 20, 72, 72), close);
  openModal(canvas, close);
}

GameObject& showLocalBanner(float height) {
  GameObject& canvas = addCanvas("banner", kBannerOrder);
  GameObject& strip = image(canvas, "", acrossTop(0, height), kNight).object();
  // The logo takes 72% of the strip's height: 72 pixels of 100.
  icon(strip, "title/logo_en", centred(200, height * 0.72f)).color.a = 0.55f;
  caption(strip, "広告", left(16, 160, height * 0.6f), kCaption.left().in(kMutedText.withAlpha(0.6f)));
  canvas.setActive(true);
  return canvas;
}

void showConsentForm(std::function<void(bool)> onAnswer) {
  GameObject& canvas = addCanvas("consent form", kModalOrder);
  const Window window = kit::window(canvas, "consent", {580, 480});
  localise(window.title, "プライバシーの設定");
  icon(window.body, "icons/privacy", top(4, 84, 84));
  caption(window.body, "広告と利用状況の記録に同意しますか", fill(0, 96, 0, kButtonHeight + kGap), kBody.wrapped());

  // Makes the action of one button. The inner lambda copies onAnswer because the buttons outlive
  // this call; the outer one runs only during it, so a reference will do.
  const auto answer = [&canvas, &onAnswer](bool accepted) {
    return [&canvas, onAnswer, accepted] {
      closeModal(canvas);
      onAnswer(accepted);
    };
  };
  localise(*window.choice("decline", Window::Side::Left, ButtonKind::Secondary, answer(false)).buttonTMP, "同意しない");
  localise(*window.choice("accept", Window::Side::Right, ButtonKind::Secondary, answer(true)).buttonTMP, "同意する");
  window.root.setActive(true);
  // The back action is empty, so only the two buttons can give an answer.
  openModal(canvas, {});
}

}  // namespace quarvel
