#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

class OuenWindowC;

// Shares a picture of the game, opens the store's review ("rebyu") page, and decides when to ask the player for a
// review. Without a network, sharing and links do nothing.
class QORSnsMana : public Component {
 public:
  // The player's answer to the request. It holds until the review version changes.
  enum ReviewAnswer : int { kUnanswered, kRemindLater, kNeverAgain };

  static constexpr std::string_view imageName = "ssimage.png";
  static constexpr int netRebyuOuenOkNum = 30;  // launches before the first request

  std::vector<GameObject*> optionBackObjList;  // kept out of the picture
  OuenWindowC* ouenWinC = nullptr;
  std::function<void()> onShared;  // the platform has taken the picture and the text

  void AllShare();
  static std::string GetMessage();
  static std::filesystem::path GetImagePath();

  static void rebyu();
  static void openURL(std::string_view url);

  // Whether this launch and the stored answer allow a request.
  static bool getRebyuOK();
  // Store and read the ReviewAnswer.
  static void cVarRebyuOFF(int t);
  static double GetRebyu6();
  // Called at good moments. Opens the request if it is allowed and the last such moment is long enough ago.
  void rebyuOuenOpen();

 private:
  Task<> _ShareWithSSCol();
  void showOptions(bool shown);

  bool isShareing = false;
  double backTime = 0;  // Unix time of the last moment that counted
  double plustime = 0;  // seconds by which the wait has grown
};

}  // namespace quarvel
