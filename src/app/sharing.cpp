/*
 * Shares a cropped screenshot and rations the review request. A share is one coroutine that hides
 * the option objects, captures and hands over the picture, and shows them again, while isShareing
 * bars a second one. The request has to pass two gates: rebyuOuenOpen checks the time since the
 * last moment that counted, and getRebyuOK checks the launch count and the stored array, where
 * cVarRebyuOFF puts the answer.
 */
#include "app/sharing.h"

#include <algorithm>
#include <tuple>

#include "app/screen_setup.h"
#include "economy/hub.h"
#include "engine/log.h"
#include "engine/render/capture.h"
#include "engine/scene/game_object.h"
#include "engine/screen.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "screens/options/review_window.h"

namespace quarvel {
namespace {

constexpr double kShortestWait = 45 * 60;  // seconds between two requests
constexpr double kWaitGrowth = 5 * 60;

// The review state is an array in the key store.
constexpr std::string_view kReviewKey = "rB";
// The array has 7 entries; this code leaves slots 2 to 5 as they were loaded.
enum ReviewSlot { kVersionSlot = 0, kBlockedSlot = 1, kAnswerSlot = 6, kSlotCount };

std::vector<double> loadReviewState() {
  return KeyStoreVarIro::LoadDoubleArray_SaveV2に移行しない関数(kSlotCount, kReviewKey);
}

// Cuts the height of the screen's insets, and with it the banner, off the top.
void cropToSafeArea(Bitmap& picture) {
  const int insets = static_cast<int>(SafeAreaUIAdjust::topH) + static_cast<int>(SafeAreaUIAdjust::bottomH);
  // Scales the insets from screen to picture rows: 140 of 1440 on the screen are 70 in a picture
  // 720 high. The clamp keeps the erased range inside the pixels.
  const int rows = std::clamp(insets * picture.height / Screen::height(), 0, picture.height);
  picture.pixels.erase(picture.pixels.begin(), picture.pixels.begin() + std::ptrdiff_t{rows} * picture.width);
  picture.height -= rows;
}

// Throws when the picture cannot be taken or written.
void saveScreenshot(const std::filesystem::path& file) {
  std::optional<Bitmap> picture = Capture::screen();
  if (picture) cropToSafeArea(*picture);
  const std::string png = picture ? Capture::png(*picture) : "";
  if (png.empty()) throw std::runtime_error("cannot take a picture of the screen");
  platform::replaceFile(file, asBytes(png));
}

}  // namespace

void QORSnsMana::AllShare() {
  if (platform::device().networkReachable && !isShareing) spawn(*this, _ShareWithSSCol());
}

Task<> QORSnsMana::_ShareWithSSCol() {
  isShareing = true;
  std::ignore = platform::removeFile(GetImagePath());  // the new picture is written over it in any case
  showOptions(false);
  // Gives the hidden options time to leave the screen, then waits until the frame is drawn.
  co_await frames(2);
  co_await endOfFrame();
  // A failed capture must not skip the lines below, or the options would stay hidden and
  // isShareing would block later shares.
  runGuarded([this] {
    saveScreenshot(GetImagePath());
    platform::device().share({.text = GetMessage(), .link = "", .picture = GetImagePath()});
    if (onShared) onShared();
  });
  showOptions(true);
  isShareing = false;
}

void QORSnsMana::showOptions(bool shown) {
  for (GameObject* part : optionBackObjList) part->setActive(shown);
}

std::string QORSnsMana::GetMessage() {
  const std::string android = "[Android]\n" + platform::settings().text("links.android_store");
  const std::string iPhone = "[iPhone]\n" + platform::settings().text("links.ios_store");
  const bool isAndroid = platform::device().system == platform::OperatingSystem::Android;
  return "\n" + L::g("Quarvel") + "\n" + (isAndroid ? iPhone + "\n" + android : android + "\n" + iPhone);
}

std::filesystem::path QORSnsMana::GetImagePath() { return platform::dataFolder() / imageName; }

void QORSnsMana::rebyu() {
  if (platform::device().system != platform::OperatingSystem::Android) return;
  openURL("market://details?id=" + platform::settings().text("links.store_id"));
}

void QORSnsMana::openURL(std::string_view url) {
  if (platform::device().networkReachable) platform::openLink(url);
}

bool QORSnsMana::getRebyuOK() {
  const int launches = DataVIro81Wrapper::kidouTimes_pto6();
  // Only odd launches pass, so with a minimum of 30 the first is launch 31.
  if (launches % 2 == 0 || launches < netRebyuOuenOkNum) return false;

  std::vector<double> state = loadReviewState();
  // A new review version clears the old answer, so a player who chose kNeverAgain can be asked
  // again.
  if (state[kVersionSlot] != MainParameMana::rebyuMinVarInt) {
    state[kVersionSlot] = MainParameMana::rebyuMinVarInt;
    state[kBlockedSlot] = state[kAnswerSlot] = 0;
    KeyStoreLoad::Save(state, kReviewKey);
  }
  return state[kBlockedSlot] == 0 && state[kAnswerSlot] < static_cast<double>(kNeverAgain);
}

void QORSnsMana::cVarRebyuOFF(int t) {
  std::vector<double> state = loadReviewState();
  state[kAnswerSlot] = t;
  KeyStoreLoad::Save(state, kReviewKey);
}

double QORSnsMana::GetRebyu6() { return loadReviewState()[kAnswerSlot]; }

void QORSnsMana::rebyuOuenOpen() {
  const double now = QORTime::GetNowTime();
  // backTime starts at 0, so the first call passes. The next must come more than 2700 + 300 = 3000
  // seconds later, and the one after that 3300.
  if (now - backTime <= plustime + kShortestWait) return;
  if (getRebyuOK()) ouenWinC->ouenWinStart(counterToInt(GetRebyu6()));
  // Runs even when getRebyuOK refused, so a refusal also restarts and lengthens the wait.
  backTime = now;
  plustime += kWaitGrowth;
}

}  // namespace quarvel
