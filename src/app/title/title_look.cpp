/*
 * Dresses the title and keeps it moving. `awake` hides START, the logo and the buttons, `start`
 * lays out the sky and the clouds, and `update` then drives the blink, the fog and the sway from
 * times it adds up itself, until FirstLoad is leaving. The dialog methods share the dimming wall,
 * which alone is enough to make isDialogShown true.
 */
#include "app/title/title_look.h"

#include <algorithm>
#include <cmath>

#include "app/screen_setup.h"
#include "app/startup/loading_picture.h"
#include "app/title/title_flow.h"
#include "app/title/title_popup.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/numbers/maths.h"
#include "foundation/text/localisation.h"
#include "screens/windows/language_window.h"

namespace quarvel {
namespace {

// Radians a second.
constexpr float kBlinkSpeed = 2.6f;
constexpr float kCloudSwaySpeed = 0.36f;
constexpr Vec2 kFogSpeed{0.195f, 0.13f};

bool isJapaneseDevice() { return L::GetCountryNum() == kJapanese; }

// Most clouds lie low; some are anywhere, and some along the top.
int cloudHeight() {
  // Half of the clouds land between -400 and -100, a quarter anywhere from -400 to 400, and a
  // quarter between 300 and 400.
  if (Random::value() < 0.5f) return Random::range(-400, -100);
  return Random::range(Random::value() < 0.5f ? -400 : 300, 400);
}

}  // namespace

float FisrtStartSceenCamera::Drift::x() const { return homeX + std::sin(phase) * reach; }

void FisrtStartSceenCamera::awake() {
  startText->color.a = 0;
  logoImage->sprite = isJapaneseDevice() ? logoJASprite : logoENSprite;
  SetTitleButtonAlpha(0);
}

void FisrtStartSceenCamera::start() {
  langSelectButtonOn();
  if (isJapaneseDevice()) langSelectButton->setActive(false);
  placeSky();
  for (int i = 0; i < std::ssize(kumoSR); ++i) placeCloud(i);
}

// Centres the view on the origin and fills it with the sky.
void FisrtStartSceenCamera::placeSky() {
  Camera& camera = *StaticMainCameraMana::inst->cameraCmponent;
  // Has to come before view() is read: the sky's place and size and the fog's corner are all taken
  // from that rectangle.
  camera.object().setLocalY(0);
  const Rect view = camera.view();
  topLeftV = {view.min.x, view.max.y};
  backSoraSR->object().setPosition(view.center());
  backSoraSR->object().setLocalScale(view.size() / backSoraSR->sprite()->size);
}

// Later clouds are fainter and smaller, as if further off.
void FisrtStartSceenCamera::placeCloud(int index) {
  const int distance = Random::range(90, 260);
  const Drift& drift = drifts_.emplace_back(Drift{.homeX = static_cast<float>(distance * QORRandom::plusMinus()),
                                                  .phase = Random::range(0.0f, 100.0f),
                                                  .reach = Random::range(18.0f, 36.0f)});
  SpriteRenderer& cloud = *kumoSR[index];
  cloud.setSprite(kumoSP[getKumoSPNum()]);
  // The first cloud gets an alpha of 0.7 to 0.8, the one at index 10 anything from 0.2 to 0.7.
  cloud.color.a = 1 - Random::range(0.01f * index + 0.2f, 0.05f * index + 0.3f);

  // Stops the shrinking at index 12. There shrink is at most 0.84, so the width never drops below
  // 1.1 - 0.7 * 0.84, about 0.51, and the height stays above 0.2.
  const int depth = std::min(index, 12);
  const float shrink = Random::range(0.03f * depth, 0.07f * depth);
  const float width = Random::range(1.1f, 1.3f) - 0.7f * shrink;
  cloud.object().setLocalScale({width, width - Random::range(0.05f, 0.3f)});
  cloud.object().setPosition({drift.x(), object().position().y + cloudHeight()});
}

// Draws again until the sprite differs from the last two, so neighbours in the list never look
// alike. This needs three sprites: with two, both would be barred at the third call and the loop
// would not end.
int FisrtStartSceenCamera::getKumoSPNum() {
  int pick;
  do {
    pick = Random::range(0, static_cast<int>(kumoSP.size()));
  } while (pick == parentKumoNum || pick == parentKumoNum2);
  parentKumoNum2 = std::exchange(parentKumoNum, pick);
  return pick;
}

void FisrtStartSceenCamera::update() {
  if (firstLoad->isLeaving()) return;
  if (FirstLoadImage::isLoadAnimationComp) blinkStart();
  breatheFog();
  for (std::size_t i = 0; i < drifts_.size(); ++i) {
    kumoSR[i]->object().setLocalX(drifts_[i].x());
    // All clouds sway at one speed, about 17 seconds for a full swing; only their random starting
    // phases keep them from moving in step.
    drifts_[i].phase += Time::deltaTime() * kCloudSwaySpeed;
  }
}

// The logo and the buttons come in with the first rise of START, and stay.
void FisrtStartSceenCamera::blinkStart() {
  startTextATimes += Time::deltaTime();
  if (startText->color.r <= 0.9f) return;
  // The first factor rises from 0 to 1 in the first second, so START comes in from nothing
  // although the sine term begins at 1. After that the value swings between 0 and 2 about every
  // 2.4 seconds.
  const float alpha = std::min(startTextATimes, 1.0f) * (std::sin(kBlinkSpeed * startTextATimes) + 1);
  startText->color.a = alpha;
  // The logo's alpha serves as the highest value so far, since SetTitleButtonAlpha writes it with
  // the rest. When the blink falls, the test fails and the buttons keep what they had.
  if (alpha > logoImage->color.a) SetTitleButtonAlpha(alpha);
}

void FisrtStartSceenCamera::breatheFog() {
  fogPhase_ += kFogSpeed * Time::deltaTime();
  // Each axis swings by 0.2 about 1.76, at its own speed, so the fog changes shape as well as
  // size. With cosine and sine both at 0, first is 1.76, second 1.39 and blended about 1.59.
  const Vec2 first = 0.2f * Vec2(std::cos(fogPhase_.x), std::sin(fogPhase_.y)) + 1.76f;
  const float second = 0.5f * (first.x + first.y) - 0.37f;
  const Vec2 blended = 0.462f * first + 0.56f * second;
  fog->setLocalScale(first);
  fog2->setLocalScale(second);
  fog3->setLocalScale(blended);
  fog4->setLocalScale(blended);
  for (GameObject* layer : {fog, fog2, fog3, fog4}) layer->setPosition(topLeftV);
}

void FisrtStartSceenCamera::SetTitleButtonAlpha(float a) {
  const std::initializer_list<Tinted*> parts{logoImage, backUpButtonImage, backUpButtonText, langeChButtonImage,
                                             langeChButtonText};
  for (Tinted* part : parts) part->color.a = a;
}

bool FisrtStartSceenCamera::isDialogShown() const {
  return titlePopWindow->object().activeSelf() || titleCommonBlackBackWall->object().activeSelf();
}

// The result tells TitleMana::BUTTON_LangeChange whether to move the input state to 言語変更中.
bool FisrtStartSceenCamera::langeChButtonOn() {
  if (isDialogShown()) return false;
  titleCommonBlackBackWall->ON(false);
  titleLangeChWindow->Open();
  return true;
}

void FisrtStartSceenCamera::langSelectButtonOn() {
  startText->setText(L::gTMP("START"));
  langeChButtonText->setText(L::gTMP("言語選択"));
  backUpButtonText->setText(L::gTMP("バックアップ"));
}

void FisrtStartSceenCamera::langWindowCloseButtonOn() { titleCommonBlackBackWall->OFF(); }

}  // namespace quarvel
