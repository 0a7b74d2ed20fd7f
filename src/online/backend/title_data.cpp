/*
 * Reads the two settings "AD" and "VerUP" from the title data and keeps the text of each in the
 * device record. SetSaveInst parses and stores a new text; GetSetting prefers this run's reading
 * and otherwise parses the stored copy. Both settings share one template, and Entries gives each
 * its key, record field, parser and treatment of malformed text.
 */
#include "online/backend/title_data.h"

#include <nlohmann/json.hpp>

#include "engine/lasting.h"
#include "foundation/system/log.h"
#include "foundation/text/json_helper.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {

using AD = PlayFabGameMana_ContentTitleData::AD;
using VerUP = PlayFabGameMana_ContentTitleData::VerUP;

// These throw for anything but an object whose known members are numbers.
static int integerMember(const nlohmann::json& object, const char* name) {
  return counterToInt(object.value(name, 0.0));
}

// Must stay outside the unnamed namespace: nlohmann finds it by argument-dependent lookup in
// VerUP's own namespace, which does not search the unnamed one inside it.
static void from_json(const nlohmann::json& object, VerUP& entry) {
  entry = {integerMember(object, "IsBatu"), integerMember(object, "NewAppVer"), object.value("CheckUnixTime", 0.0)};
}

namespace {

// One key of the title data: this run's reading of it, and the copy that the device record keeps.
template <class T>
struct TitleNetSttingDataBase {
  void SetData(const TextMap& dict) {
    // A missing key changes nothing, so the earlier reading and the stored copy both remain.
    if (const auto entry = dict.find(key); entry != dict.end()) SetAndSave(entry->second);
  }

  void SetAndSave(const std::string& text) {
    netData = parse(text);
    // For AD a malformed text ends here: the stored copy survives, and since `netData` is now
    // empty, GetNetSttingData falls back on it.
    if (!netData && !storesMalformedText) return;
    // An unchanged text causes no save.
    if (SaveDataNoCloud::GetInst_ValChangeOF().*storedCopy == text) return;
    SaveDataNoCloud::GetInst_ValChangeON().*storedCopy = text;
    SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
  }

  // The pointer leads into this object, and a later SetAndSave can change or empty what it points
  // to, so use it at once and do not keep it.
  const T* GetNetSttingData() {
    if (netData) return &*netData;
    // Parsed once and then reused; while parsing fails, each call tries again.
    if (!LocalSettings) LocalSettings = parse((SaveDataNoCloud::GetInst_ValChangeOF().*storedCopy).value_or(""));
    if (LocalSettings) return &*LocalSettings;
    QORLog::SystemOther(std::string(key) + " 一度も取得していない");
    return nullptr;
  }

  std::string_view key;
  std::optional<std::string> SaveV2Data_NoCloud::*storedCopy;
  std::optional<T> (*parse)(std::string_view);
  bool storesMalformedText;
  std::optional<T> netData;
  std::optional<T> LocalSettings;
};

std::optional<AD> parseAdPeriods(std::string_view text) {
  try {
    const nlohmann::json object = nlohmann::json::parse(text);
    return AD{integerMember(object, "Reward_Admob_ADF"), integerMember(object, "Reward_MediationAds")};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

struct Entries {
  TitleNetSttingDataBase<AD> ad{"AD", &SaveV2Data_NoCloud::NetSettingsAD, parseAdPeriods, false};
  // Any new text lifts an old demand to update.
  TitleNetSttingDataBase<std::vector<VerUP>> verUp{"VerUP", &SaveV2Data_NoCloud::NetSettingsVerUP,
                                                   JsonHelper::FromJson<VerUP>, true};
};

}  // namespace

const AD* AD::GetSetting() { return lasting<Entries>().ad.GetNetSttingData(); }
void AD::SetSaveInst(const TextMap& dict) { lasting<Entries>().ad.SetData(dict); }

const std::vector<VerUP>* VerUP::GetSetting() { return lasting<Entries>().verUp.GetNetSttingData(); }
void VerUP::SetSaveInst(const TextMap& dict) { lasting<Entries>().verUp.SetData(dict); }

}  // namespace quarvel
