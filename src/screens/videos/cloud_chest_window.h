#pragma once

#include <array>

#include "screens/widgets/window.h"

namespace quarvel {

class GameObject;
class MainGame;
class RectTransform;
class Text;

// The cloud chest's offer ("kakunin": confirmation) of crystals for a video. An owner of the blue quartz ("aoi
// suisyou") is also shown the chances of its larger rewards. The video only leaves a pending flag in the device
// record, so that the reward outlasts a crash: the window hub pays it.
class DougaAdKakuninWindow : public ExtWindow {
 public:
  enum TextSlot { kTitle, kDescription, kPlainWatch, kGainLabel, kQuartzWatch, kQuartzLevel, kTextCount };
  using Chances = std::array<float, 3>;

  MainGame* mainC = nullptr;
  RectTransform* windowRTF = nullptr;
  std::array<Text*, kTextCount> textList{};
  GameObject* tuuzouObj = nullptr;  // the plain layout
  GameObject* aoiSuisyouObj = nullptr;
  GameObject* AoiSuisyouHousyuIco = nullptr;
  std::array<Text*, 6> housyuTextA{};  // the chances of the crystals, then those of the chests

  // The chances ("kakuritu") of 2, 3 and 4 crystals, and of 0, 1 and 2 red chests, by the quartz's level.
  static Chances GetCrystalKakuritu(int item55LV);
  static Chances GetItemKakuritu(int item55LV);

  void Open() override;
  // Turns the offer down; the next chest then comes soon.
  void Close() override;
  void BUTTON_Show();
  void BUTTON_Close() { Close(); }

 private:
  void showChances(int level);
  void showVideo();
};

}  // namespace quarvel
