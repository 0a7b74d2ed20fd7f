#include "online/backup/backup_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/clock.h"
#include "foundation/text_tools.h"
#include "foundation/zip.h"
#include "online/web/reply.h"
#include "platform/crypto.h"
#include "platform/http.h"
#include "save/codec.h"
#include "save/counters.h"
#include "save/integrity.h"
#include "save/legacy/legacy_records.h"
#include "save/mediator.h"
#include "save/save_data.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;
using Mediator = SaveDatMediator;

constexpr int kTextCompressionLevel = 8;
constexpr std::size_t kSmallestRecord = 10;
constexpr std::string_view kBlockKey = "SaveDataOnCloud";
constexpr std::string_view kTimeKey = "BackUpTime";

void require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

std::string encode(ByteView bytes) { return platform::urlEscape(platform::toBase64(bytes)); }

Bytes decode(std::string_view text) {
  std::optional<Bytes> bytes = platform::fromBase64(platform::urlUnescape(text));
  require(bytes.has_value(), "not Base64");
  return std::move(*bytes);
}

SaveV2Data_OnCloud GetSaveDataOnCloud(std::string_view block) {
  const Bytes raw = QoZip::Decompress_zlib(DataAES::Dencrypt(decode(block)));
  require(raw.size() >= kSmallestRecord, fmt::format("saveDataOnCloudのデータが壊れている:{} bytes", raw.size()));
  return SaveV2Mana<SaveV2Data_OnCloud>::ForcedLoad_CreateClass(raw);
}

// Throws when the counters are too short to hold the slots that it reads, or are not all finite.
void summariseCounters(const std::vector<double>& pto, const std::vector<int>& bfo, const std::vector<double>& gei, BackupSummary& summary) {
  const auto isFinite = [](double counter) { return std::isfinite(counter); };
  require(std::ranges::all_of(pto, isFinite) && std::ranges::all_of(gei, isFinite), "a counter is not a number");
  summary.playTime = pto.at(Counters::playTime_pto4.slot) + pto.at(Counters::playTimeSum_pto5.slot);
  summary.bestFloor = std::max({bfo.at(Counters::bestFloor_bfo0.slot), bfo.at(Counters::getItemBestFloor_bfo1.slot),
                                counterToInt(gei.at(Counters::bestFloorSum_gei6.slot))});
}

BackupSummary summarise(const SaveV2Data_OnCloud& record) {
  BackupSummary summary{.versionText = "0"};
  if (record.VerList && !record.VerList->empty()) {
    summary.highestVersion = std::ranges::max(*record.VerList);
    summary.versionText = std::to_string(record.VerList->back());
  }
  if (record.GetItemIdOrder) summary.itemKinds = static_cast<int>(record.GetItemIdOrder->size());
  summariseCounters(record.pto15.value(), record.bfo25.value(), record.gei.value(), summary);
  return summary;
}

// The backup of an earlier version, read in full before any of it is used.
class LegacyBackup {
 public:
  explicit LegacyBackup(std::string_view text) : text_(text) {
    require(parseInteger(field("dataL")).has_value(), "not a backup");
  }

  BackupSummary summarise() const {
    BackupSummary summary;
    for (const std::string_view version : splitAt(field("varStr"), ',')) {
      if (version.empty()) break;
      const int number = parseInteger(QORStr::Rep(version, ".", "")).value();
      if (number > summary.highestVersion) summary = {number, std::string(version)};
    }
    summary.itemKinds = static_cast<int>(std::ranges::count_if(itemID_, [](int id) { return id >= 0; }));
    summariseCounters(pto_, bfo_, gei_, summary);
    return summary;
  }

  void apply() const {
    fillLegacyRecords();
    for (const auto migrate : kMigration) migrate();
    // There were no soldier skills or fairies then.
    SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
    record.SolSkill_Aoi = record.SolSkill_Aka = record.EnemyDropOtherItem = IntMap();
    record.SolSkillCrystal_Aoi = record.SolSkillCrystal_Aka = record.YouseiLv2Count = 0;
  }

 private:
  static constexpr void (*kMigration[])() = {
      Mediator::ChangeSaveV2_VerList_11,
      Mediator::ChangeSaveV2_UUID_12,
      Mediator::ChangeSaveV2_PlayFabID_13,
      Mediator::ChangeSaveV2_GuildBousiQuest_14,
      Mediator::ChangeSaveV2_HeroSkillLv_15,
      Mediator::ChangeSaveV2_SoldierLv_16,
      Mediator::ChangeSaveV2_Coin_17,
      Mediator::ChangeSaveV2_CoinRuikei_18,
      Mediator::ChangeSaveV2_CoinRuikeiSum_19,
      Mediator::ChangeSaveV2_GaibuItemPlusData_20_21_22,
      Mediator::ChangeSaveV2_ItemLv_GetItemIdOrder_23_24,
      Mediator::ChangeSaveV2_EnemyDropItem_25,
      Mediator::ChangeSaveV2_AppRunTime_26,
      Mediator::ChangeSaveV2_nid_27,
      Mediator::ChangeSaveV2_NotGetItemStack_30,
      Mediator::ChangeSaveV2_NotGetGoldBoxLV2Stack_31,
      Mediator::ChangeSaveV2_FloorTime_32,
      Mediator::ChangeSaveV2_Gei_34,
      Mediator::ChangeSaveV2_Bfo25_35,
      Mediator::ChangeSaveV2_Pto15_36,
      Mediator::ChangeSaveV2_Sin50_37,
  };

  std::string_view field(std::string_view key) const { return DataStrSaveLoad::getH(text_, key); }

  template <class Number>
  std::vector<Number> numbers(std::string_view key, std::optional<Number> (*parse)(std::string_view)) const {
    std::vector<Number> values;
    if (field(key).empty()) return values;
    for (const std::string_view part : splitAt(field(key), ',')) values.push_back(parse(part).value());
    return values;
  }

  std::optional<BigDoubleQOR> BigDoubleQOR_IfNull(std::string_view key) const {
    const std::vector<double> triple = numbers(key, parseNumber);
    if (triple.empty()) return std::nullopt;
    require(triple.size() >= 3, "a coin count is cut short");
    return BigDoubleQOR(triple);
  }

  void fillLegacyRecords() const {
    DataVIro13::inst().startTime = startTime_;
    DataVIro13::inst().nidA = nidA_;
    DataVIro81& counters = DataVIro81::inst();
    counters.versionStr = field("varStr");
    counters.UUID = field("UUID");
    counters.PlayFabID = field("PlayFabID");
    counters.pto15 = pto_;
    counters.bfo25 = bfo_;
    counters.gei = gei_;
    counters.sin50 = sin50_;
    DataVIro7::inst().coinExp = coin_;
    DataVIro7::inst().coinRuikeiExp = coin1_;
    DataVIro7::inst().coinRuikeiSumExp = coin2_;
    DataVIro73::inst().itemID = itemID_;
    DataVIro73::inst().itemLV = itemLV_;
  }

  std::string_view text_;
  std::vector<double> startTime_ = numbers("startTime", parseNumber);
  std::vector<double> nidA_ = numbers("nidA", parseNumber);
  std::vector<double> pto_ = numbers("pto", parseNumber);
  std::vector<int> bfo_ = numbers("bfo", parseInteger);
  std::vector<double> gei_ = numbers("gei", parseNumber);
  std::vector<double> sin50_ = numbers("sin50", parseNumber);
  std::optional<BigDoubleQOR> coin_ = BigDoubleQOR_IfNull("coin");
  std::optional<BigDoubleQOR> coin1_ = BigDoubleQOR_IfNull("coin1");
  std::optional<BigDoubleQOR> coin2_ = BigDoubleQOR_IfNull("coin2");
  std::vector<int> itemID_ = numbers("itemID", parseInteger);
  std::vector<int> itemLV_ = numbers("itemLV", parseInteger);
};

}  // namespace

std::string DataStrSaveLoad::hozon(double time) {
  std::string text = fmt::format(",{}:'{}',{}:'{}',", kTimeKey, QORTime::strDataTime(time), kBlockKey, encode(SaveDataOnCloud::mana().GetZipRawData()));
  // Not the text's length, but the length of a field that would state it. Readers only want a number here.
  text += fmt::format("dataL:{},", fmt::formatted_size("dataL:{},", text.size()));
  return encode(QoZip::Compress_zlib(asBytes(text), kTextCompressionLevel));
}

std::string DataStrSaveLoad::kaitou(std::string_view data) { return toText(QoZip::Decompress_zlib(decode(data))); }

std::string_view DataStrSaveLoad::getH(std::string_view text, std::string_view key) {
  const std::string label = fmt::format(",{}:", key);
  const std::size_t start = text.find(label);
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + label.size());
  const std::string_view end = text.starts_with('[') ? "]," : text.starts_with('\'') ? "'," : ",";
  text.remove_prefix(end.size() - 1);
  return text.substr(0, text.find(end));
}

BackupSummary DataStrSaveLoad::GetPre(std::string_view text) {
  const std::string_view block = getH(text, kBlockKey);
  BackupSummary summary = block.empty() ? LegacyBackup(text).summarise() : summarise(GetSaveDataOnCloud(block));
  summary.time = getH(text, kTimeKey);
  return summary;
}

void DataStrSaveLoad::hukugen(std::string_view text) {
  GetPre(text);
  if (const std::string_view block = getH(text, kBlockKey); block.empty()) {
    LegacyBackup(text).apply();
  } else {
    SaveDataOnCloud::GetInst_ValChangeON().restoreFrom(GetSaveDataOnCloud(block));
  }
  Mediator::ChangeKeyStoreMessagePack_Or_Nullの場合初期化();
  refreshAllWatchers();
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

}  // namespace quarvel
