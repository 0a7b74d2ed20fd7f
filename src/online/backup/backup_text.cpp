/*
 * Turns the live cloud record into a data string and such a string back into the live record.
 * Packing builds a text of fields, compresses it and encodes it; kaitou undoes those outer layers,
 * and getH then finds single fields in the text. Whether the field with the encrypted block is
 * present decides between the current form and the legacy one, both in the preview and in the
 * restore. Faults are signalled by exceptions, and hukugen runs the whole preview first so that
 * they surface before live data is touched.
 */
#include "online/backup/backup_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/system/clock.h"
#include "foundation/system/zip.h"
#include "foundation/text/text_tools.h"
#include "online/web/reply.h"
#include "platform/data/crypto.h"
#include "platform/network/http.h"
#include "save/counters.h"
#include "save/files/codec.h"
#include "save/guards/integrity.h"
#include "save/legacy/legacy_records.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;
using Fields = DataStrSaveLoad;
using Mediator = SaveDatMediator;

constexpr int kTextCompressionLevel = 8;
constexpr std::size_t kSmallestRecord = 10;
// The keys are part of the stored format. With another block key, getH would find nothing in
// existing backups and they would be taken for legacy ones.
constexpr std::string_view kBlockKey = "SaveDataOnCloud";
constexpr std::string_view kTimeKey = "BackUpTime";

void require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

// Base64 and the URL escape leave no comma, quote or bracket in the result, so an encoded block
// cannot end its field early.
std::string encode(ByteView bytes) { return platform::urlEscape(platform::toBase64(bytes)); }

// Undoes encode in the opposite order, the URL escape first.
Bytes decode(std::string_view text) {
  std::optional<Bytes> bytes = platform::fromBase64(platform::urlUnescape(text));
  require(bytes.has_value(), "not Base64");
  return std::move(*bytes);
}

// One malformed entry rejects the whole list, because skipping it would move the later values into
// the wrong slots.
template <class Number>
std::vector<Number> numbersOf(std::string_view list, std::optional<Number> (*parse)(std::string_view)) {
  std::vector<Number> numbers;
  // An empty field stands for no numbers and is not treated as a malformed one.
  if (list.empty()) return numbers;
  for (const std::string_view part : splitAt(list, ',')) {
    const std::optional<Number> number = parse(part);
    require(number.has_value(), "a number is malformed");
    numbers.push_back(*number);
  }
  return numbers;
}

// Throws when the counters are too short to hold the slots that it reads, or are not all finite.
void summariseCounters(const std::vector<double>& pto, const std::vector<int>& bfo, const std::vector<double>& gei,
                       BackupSummary& summary) {
  const auto isFinite = [](double counter) { return std::isfinite(counter); };
  require(std::ranges::all_of(pto, isFinite) && std::ranges::all_of(gei, isFinite), "a counter is not a number");
  // at() throws on a list that is too short, where [] would read past its end. A legacy backup
  // without bfo is rejected this way, as getIntA gives an empty list for it.
  summary.playTime = pto.at(Counters::playTime_pto4.slot) + pto.at(Counters::playTimeSum_pto5.slot);
  summary.bestFloor = std::max({bfo.at(Counters::bestFloor_bfo0.slot), bfo.at(Counters::getItemBestFloor_bfo1.slot),
                                counterToInt(gei.at(Counters::bestFloorSum_gei6.slot))});
}

// The highest version serves the check against an older app, while the text shown is the last
// entry: a list of 118, 121, 120 gives 121 and "120". Without a list they stay at 0 and "0".
BackupSummary summarise(const SaveV2Data_OnCloud& record) {
  BackupSummary summary{.versionText = "0"};
  if (record.VerList && !record.VerList->empty()) {
    summary.highestVersion = std::ranges::max(*record.VerList);
    summary.versionText = std::to_string(record.VerList->back());
  }
  if (record.GetItemIdOrder) summary.itemKinds = static_cast<int>(record.GetItemIdOrder->size());
  // value() throws when a counter list is absent, so such a record is rejected and not previewed
  // as zeros.
  summariseCounters(record.pto15.value(), record.bfo25.value(), record.gei.value(), summary);
  return summary;
}

// The backup of an earlier version, read in full before any of it is used.
class LegacyBackup {
 public:
  // The member initialisers parse the lists before this body runs, so constructing the object
  // already throws on malformed numbers. It keeps only a view, so the backup text must outlive it.
  explicit LegacyBackup(std::string_view text) : text_(text) {
    Fields::getInt(text, "dataL");  // Every backup has one.
  }

  BackupSummary summarise() const {
    BackupSummary summary;
    for (const std::string_view version : splitAt(Fields::getH(text_, "varStr"), ',')) {
      if (version.empty()) break;
      const int number = parseInteger(QORStr::Rep(version, ".", "")).value();
      // Assigning a whole new summary resets the other fields, so the item count and the counters
      // have to be filled in after the loop. The list "1.1.8,1.2.1,1.2.0" ends with 121 and the
      // text "1.2.1".
      if (number > summary.highestVersion) summary = {number, std::string(version)};
    }
    // Negative ids are not counted: 4, -1, 9 gives 2 kinds.
    summary.itemKinds = static_cast<int>(std::ranges::count_if(itemID_, [](int id) { return id >= 0; }));
    summariseCounters(pto_, bfo_, gei_, summary);
    return summary;
  }

  // The migration steps take no arguments, so what they need from the backup has to be in the
  // shared legacy records before the first one runs.
  void apply() const {
    fillLegacyRecords();
    for (const auto migrate : kMigration) migrate();
    // There were no soldier skills or fairies then.
    SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
    record.SolSkill_Aoi = record.SolSkill_Aka = record.EnemyDropOtherItem = IntMap();
    record.SolSkillCrystal_Aoi = record.SolSkillCrystal_Aka = record.YouseiLv2Count = 0;
  }

 private:
  // The steps run in array order, which follows the rising numbers in their names.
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

  // Coin counts that the backup lacks go in as empty optionals, not as zero.
  void fillLegacyRecords() const {
    DataVIro13::inst().startTime = startTime_;
    DataVIro13::inst().nidA = nidA_;
    DataVIro81& counters = DataVIro81::inst();
    counters.versionStr = Fields::getH(text_, "varStr");
    counters.UUID = Fields::getH(text_, "UUID");
    counters.PlayFabID = Fields::getH(text_, "PlayFabID");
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

  // Has to stay the first member, as the initialisers below read from it and run in the order of
  // declaration.
  std::string_view text_;
  std::vector<double> startTime_ = Fields::getDoubleA(text_, "startTime", kAppRunTimeSlots);
  std::vector<double> nidA_ = Fields::getDoubleA(text_, "nidA", kNidSlots);
  std::vector<double> pto_ = Fields::getDoubleA(text_, "pto", kPto15Slots);
  std::vector<int> bfo_ = Fields::getIntA(text_, "bfo");
  std::vector<double> gei_ = Fields::getDoubleA(text_, "gei", kGeiSlots);
  std::vector<double> sin50_ = Fields::getDoubleA(text_, "sin50", kSin50Slots);
  std::optional<BigDoubleQOR> coin_ = Fields::BigDoubleQOR_IfNull(text_, "coin");
  std::optional<BigDoubleQOR> coin1_ = Fields::BigDoubleQOR_IfNull(text_, "coin1");
  std::optional<BigDoubleQOR> coin2_ = Fields::BigDoubleQOR_IfNull(text_, "coin2");
  std::vector<int> itemID_ = Fields::getIntA(text_, "itemID");
  std::vector<int> itemLV_ = Fields::getIntA(text_, "itemLV");
};

}  // namespace

// The text starts with a comma because getH searches for ",key:"; without it, the first field
// would not be found. For a text of 5,000 characters dataL becomes 11, the length of
// "dataL:5000,".
std::string DataStrSaveLoad::hozon(double time) {
  std::string text = setStr(",", kTimeKey, QORTime::strDataTime(time));
  text = setStr(text, kBlockKey, encode(SaveDataOnCloud::mana().GetZipRawData()));
  // Not the text's length, but the length of a field that would state it. Readers only want a number here.
  text = setInt(text, "dataL", static_cast<int>(fmt::formatted_size("dataL:{},", text.size())));
  return encode(QoZip::Compress_zlib(asBytes(text), kTextCompressionLevel));
}

std::string DataStrSaveLoad::kaitou(std::string_view data) { return toText(QoZip::Decompress_zlib(decode(data))); }

// The comma and colon in the label keep "coin" from matching "coin1", and the first match wins. In
// ",BackUpTime:'8:0:11',dataL:9," the value of BackUpTime starts with a quote, so it ends at "',",
// one character is dropped from its front and 8:0:11 remains. For dataL the end is a bare comma,
// nothing is dropped and 9 remains. If the end is missing, the rest of the text is returned.
std::string_view DataStrSaveLoad::getH(std::string_view text, std::string_view key) {
  const std::string label = fmt::format(",{}:", key);
  const std::size_t start = text.find(label);
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + label.size());
  const std::string_view end = text.starts_with('[') ? "]," : text.starts_with('\'') ? "'," : ",";
  text.remove_prefix(end.size() - 1);
  return text.substr(0, text.find(end));
}

int DataStrSaveLoad::getInt(std::string_view text, std::string_view key) {
  const std::optional<int> number = parseInteger(getH(text, key));
  require(number.has_value(), fmt::format("{} is not a whole number", key));
  return *number;
}

std::vector<int> DataStrSaveLoad::getIntA(std::string_view text, std::string_view key) {
  return numbersOf(getH(text, key), parseInteger);
}

// len only sizes the zeros for a missing field. A list that is present keeps its own length, so
// callers cannot count on len slots.
std::vector<double> DataStrSaveLoad::getDoubleA(std::string_view text, std::string_view key, int len) {
  const std::string_view list = getH(text, key);
  return list.empty() ? std::vector<double>(len) : numbersOf(list, parseNumber);
}

std::optional<BigDoubleQOR> DataStrSaveLoad::BigDoubleQOR_IfNull(std::string_view text, std::string_view key) {
  // A length of 0 keeps a missing field apart from a stored count of zeros.
  const std::vector<double> triple = getDoubleA(text, key, 0);
  if (triple.empty()) return std::nullopt;
  require(triple.size() >= 3, "a coin count is cut short");
  return BigDoubleQOR(triple);
}

// The layers come off from the outside in: encoding, encryption, compression. The size is checked
// before the bytes are turned into a record.
SaveV2Data_OnCloud DataStrSaveLoad::GetSaveDataOnCloud(std::string_view block) {
  const Bytes raw = QoZip::Decompress_zlib(DataAES::Dencrypt(decode(block)));
  require(raw.size() >= kSmallestRecord, fmt::format("saveDataOnCloudのデータが壊れている:{} bytes", raw.size()));
  return SaveV2Mana<SaveV2Data_OnCloud>::ForcedLoad_CreateClass(raw);
}

// The value is written without escaping, so it must not contain a quote followed by a comma, where
// getH would cut it off.
std::string DataStrSaveLoad::setStr(std::string_view text, std::string_view key, std::string_view value) {
  return fmt::format("{}{}:'{}',", text, key, value);
}

std::string DataStrSaveLoad::setInt(std::string_view text, std::string_view key, int number) {
  return fmt::format("{}{}:{},", text, key, number);
}

// Decodes the full record although the preview shows little of it, so that a normal return also
// means that the block could be read. The time stays empty when the backup has none.
BackupSummary DataStrSaveLoad::GetPre(std::string_view text) {
  const std::string_view block = getH(text, kBlockKey);
  BackupSummary summary = block.empty() ? LegacyBackup(text).summarise() : summarise(GetSaveDataOnCloud(block));
  summary.time = getH(text, kTimeKey);
  return summary;
}

void DataStrSaveLoad::hukugen(std::string_view text) {
  // Called for its exceptions alone, and its result is dropped. A backup that cannot be read
  // throws here, while the live record is still untouched.
  GetPre(text);
  if (const std::string_view block = getH(text, kBlockKey); block.empty()) {
    LegacyBackup(text).apply();
  } else {
    SaveDataOnCloud::GetInst_ValChangeON().restoreFrom(GetSaveDataOnCloud(block));
  }
  Mediator::ChangeKeyStoreMessagePack_Or_Nullの場合初期化();
  refreshAllWatchers();
  // The cloud record is already saved here, so a caller that may want to undo the restore has to
  // keep the old file from before this call.
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

}  // namespace quarvel
