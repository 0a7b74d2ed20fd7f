/*
 * Shows and hides a waiting text and animates its dots by elapsed frame time.
 */
#include "screens/overlays/loading_screen.h"

#include "engine/frame_time.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

constexpr float kDotSeconds = 0.4f;
constexpr float kBareHeadStart = 0.1f;  // the text without dots stays a little shorter
constexpr int kMaxDots = 3;

}  // namespace

void AllLoadingScreen::on() {
  object().setActive(true);
  isOn_ = true;
}

void AllLoadingScreen::off() {
  object().setActive(false);
  isOn_ = false;
}

void AllLoadingScreen::onEnable() { showText(); }

// The dots run 0, 1, 2, 3 and back to 0, stepping once more than 0.4 seconds have gathered. The
// step without dots starts at 0.1, so it lasts about 0.3.
void AllLoadingScreen::update() {
  sinceDot_ += Time::deltaTime();
  if (sinceDot_ <= kDotSeconds) return;
  dots_ = (dots_ + 1) % (kMaxDots + 1);
  sinceDot_ = dots_ == 0 ? kBareHeadStart : 0;
  showText();
}

void AllLoadingScreen::showText() { loadText->setText(L::g("読込中です") + std::string(dots_, '.')); }

}  // namespace quarvel
