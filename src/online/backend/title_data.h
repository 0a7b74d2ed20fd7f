#pragma once

#include <vector>

#include "online/backend/request_layer.h"

namespace quarvel {

// The settings that come with the backend's title data. The last text received for each is kept in the device record,
// so that it is known before a login and without one. `GetSetting` gives null while there is no readable text.
struct PlayFabGameMana_ContentTitleData {
  // The periods by which the rewarded-video networks take turns.
  struct AD {
    static const AD* GetSetting();
    static void SetSaveInst(const TextMap& dict);

    int Reward_Admob_ADF = 0;
    int Reward_MediationAds = 0;
  };

  // From `CheckUnixTime` on, every version below `NewAppVer` must update.
  struct VerUP {
    static const std::vector<VerUP>* GetSetting();
    static void SetSaveInst(const TextMap& dict);

    int IsBatu = 0;
    int NewAppVer = 0;
    double CheckUnixTime = 0;
  };
};

}  // namespace quarvel
