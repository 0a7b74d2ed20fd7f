/*
 * Loads the numbered key-store files into records that live for the whole run. The first call of a
 * record's accessor constructs it, and the constructor does all the reading. Except in the last
 * record, it first repairs the file and then reads just the tags whose member in the save record
 * is still null. That test is made once, at construction, so a later change of the save record
 * loads nothing more.
 */
#include "save/legacy/legacy_records.h"

#include <stdexcept>

#include "save/files/key_store_access.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

using Store = KeyStoreVarIro;

constexpr int kQuestSlots = 12;
constexpr int kItemSlots = 200;
constexpr int kChestSlots = 150;

// One of the wanted tags is enough: file 7 with coinExp but without coinRuikeiExp counts as whole
// and keeps its own contents.
bool holdsAnyTag(int fileID, std::initializer_list<std::string_view> wanted) {
  try {
    const std::vector<std::string> tags = platform::keystore::tags(Store::getFileName(fileID));
    return std::ranges::find_first_of(tags, wanted) != tags.end();
  } catch (const std::runtime_error&) {
    // A file whose tags cannot be listed is treated like one without them, so that `repair` turns
    // to the backup instead of letting the exception end the loading.
    return false;
  }
}

// A file that is missing, unreadable or without any of its essential entries is replaced by its backup.
void repair(int fileID, std::initializer_list<std::string_view> essentialTags) {
  if (!holdsAnyTag(fileID, essentialTags)) Store::hukugenTag(fileID);
}

const SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }

}  // namespace

DataVIro7& DataVIro7::inst() {
  static DataVIro7 record;
  return record;
}

DataVIro7::DataVIro7() {
  constexpr int kFile = 7;
  repair(kFile, {"coinExp", "coinRuikeiExp"});
  if (!cloud().guildBousiQuest) keO12 = Store::LoadDoubleArrayTag(kQuestSlots, kFile, "kuesutoOn");
  if (!cloud().Gaibu_ItemPlusData) gaibu = Store::LoadListIntTag(kFile, "gaibu");
  // An empty optional means that the save record has its coins already. An emplaced one whose tag
  // is missing keeps its default value, which `convertCoins` may still replace.
  if (!cloud().Coin) coinExp.emplace().loadTag(kFile, "coinExp");
  if (!cloud().CoinRuikei) coinRuikeiExp.emplace().loadTag(kFile, "coinRuikeiExp");
  if (!cloud().CoinRuikeiSum) coinRuikeiSumExp.emplace().loadTag(kFile, "coinRuikeiSumExp");
  if (!cloud().HeroSkillLv) heroSkillLV = Store::LoadIntArrayTag(0, kFile, "heroSkillLV");
  if (!cloud().SoldierLv) lvMy = Store::LoadIntArrayTag(0, kFile, "lvMy");
}

DataVIro13& DataVIro13::inst() {
  static DataVIro13 record;
  return record;
}

DataVIro13::DataVIro13() {
  constexpr int kFile = 13;
  repair(kFile, {"eneDropItemIo"});
  // The language belongs to the device record, so that record decides here and not the cloud one.
  if (!SaveDataNoCloud::GetInst_ValChangeOF().SettingLange) setLange = Store::LoadIntTag(kNoLanguage, kFile, "setL");
  if (!cloud().AppRunTime) startTime = Store::LoadDoubleArrayTag(0, kFile, "startTime");
  if (!cloud().EnemyDropItem) enemyDropItemInfo = Store::LoadIntArrayTag(0, kFile, "eneDropItemIo");
  if (!cloud().nidA) nidA = Store::LoadDoubleArrayTag(kNidSlots, kFile, "nidA");
}

DataVIro73& DataVIro73::inst() {
  static DataVIro73 record;
  return record;
}

DataVIro73::DataVIro73() {
  constexpr int kFile = 73;
  repair(kFile, {"itemID", "itemLV"});
  if (!cloud().GetItemIdOrder) itemID = Store::LoadIntArrayTag(kItemSlots, kFile, "itemID");
  if (!cloud().ItemLv) itemLV = Store::LoadIntArrayTag(kItemSlots, kFile, "itemLV");
  if (!cloud().NotGetItemStack) notGetItemData = Store::LoadIntArrayTag(kChestSlots, kFile, "NotGetItemFloor");
  if (!cloud().NotGetGoldBoxLV2Stack) boxGoldLV2Stack = Store::LoadListIntTag(kFile, "boxGoldLV2Stack");
}

DataVIro81& DataVIro81::inst() {
  static DataVIro81 record;
  return record;
}

DataVIro81::DataVIro81() {
  constexpr int kFile = 81;
  repair(kFile, {"gei", "pto15"});
  if (!cloud().gei) gei = Store::LoadDoubleArrayTag(0, kFile, "gei");
  if (!cloud().bfo25) bfo25 = Store::LoadIntArrayTag(0, kFile, "bfo25");
  if (!cloud().pto15) pto15 = Store::LoadDoubleArrayTag(0, kFile, "pto15");
  if (!cloud().sin50) sin50 = Store::LoadDoubleArrayTag(0, kFile, "sin50");
  if (!cloud().VerList) versionStr = Store::LoadStringTag("", kFile, "versionStr");
  if (!cloud().UUID) UUID = Store::LoadStringTag("", kFile, "UUID");
  if (!cloud().PlayFabID) PlayFabID = Store::LoadStringTag("", kFile, "PlayFabID");
  // Set after the last read, so `exists` still answers false while the constructor is running.
  exists_ = true;
}

DataVIroIranai& DataVIroIranai::Inst() {
  static DataVIroIranai record;
  return record;
}

DataVIroIranai::DataVIroIranai() {
  constexpr int kFile = 284;
  constexpr std::string_view kFolder = "irana/";
  LVUPButtonType = Store::LoadIntTag(0, kFile, "LVUPButtonType", kFolder);
  FloorTime = Store::LoadListIntTag(kFile, "FloorTime", kFolder);
  LoadOn = true;
}

}  // namespace quarvel
