// The stored bytes, checked with OpenSSL, zlib and a MessagePack reader that the game does not use.

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/data/crypto.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "save/files/codec.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using CloudCodec = SaveManaMessePackV2<SaveV2Data_OnCloud>;
using DeviceCodec = SaveManaMessePackV2<SaveV2Data_NoCloud>;

// Undoes the stored form step by step: PBKDF2 turns password and salt into key material,
// AES-128-CBC decrypts the file, and zlib inflates the result to plain MessagePack. Password and
// salt come from the settings, so only the scheme is fixed here, not the secrets.
std::string openWithOutsideTools(const std::filesystem::path& file) {
  const std::string& password = platform::settings().text("save.password");
  const ByteView salt = asBytes(platform::settings().text("save.salt"));
  std::uint8_t secret[32];
  // One derivation of 32 bytes yields both halves: bytes 0 to 15 are the AES key, bytes 16 to 31
  // the initialisation vector.
  PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), salt.data(), salt.size(), 1000, sizeof secret, secret);

  const Bytes encrypted = platform::readFile(file).value();
  // EVP_DecryptUpdate may write up to one 16-byte block more than it is given, hence the extra
  // room.
  Bytes stream(encrypted.size() + 16);
  int body = 0;
  int tail = 0;
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_DecryptInit(cipher.get(), EVP_aes_128_cbc(), secret, secret + 16);
  EVP_DecryptUpdate(cipher.get(), stream.data(), &body, encrypted.data(), encrypted.size());
  // The final step returns 1 only when the padding is well formed, so a wrong key or a cut file
  // normally shows up here. The padding is not counted in tail, which makes body + tail the exact
  // zlib length.
  EXPECT_EQ(EVP_DecryptFinal(cipher.get(), stream.data() + body, &tail), 1);

  // The size passed to uncompress is the capacity on entry and the real length on return. A record
  // over 64 KiB would give Z_BUF_ERROR and fail the check.
  Bytes plain(1 << 16);
  uLongf size = plain.size();
  EXPECT_EQ(uncompress(plain.data(), &size, stream.data(), body + tail), Z_OK);
  return toText(std::span(plain).first(size));
}

// A cloud record that holds the given elements, and otherwise what every member accepts.
Bytes cloudRecordWith(const std::map<int, json>& elements) {
  // Assigning past the end of a json array fills the gap with null, so the highest key decides the
  // length: keys 5 and 11 give 12 elements.
  json record = json::array();
  for (const auto& [key, value] : elements) record[key] = value;
  // These elements are plain numbers that refuse nil, so gaps there become 0. The size check keeps
  // a short record short, and the contains check lets a case put its own nil at 21.
  for (const std::size_t number : {0, 1, 2, 21, 22, 39, 40, 43}) {
    if (number < record.size() && !elements.contains(number)) record[number] = 0;
  }
  return json::to_msgpack(record);
}

using SaveFormatTest = SaveTest;

// Most values equal the index of their element, such as 21 for Gaibu_ParentFloor, so a member that
// slips to another place is noticed.
TEST_F(SaveFormatTest, TheCloudFileIsAnArrayOf45) {
  auto& record = cloud();
  record.VerList = {233};
  record.UUID = "uuid";
  record.PlayFabID = "backend";
  record.guildBousiQuest = {1, 2, 3, 4, 5, 6.5, 7.5, 8, 9, 10, {{11}}, {{12}}, {{13}}, {{14}}};
  record.HeroSkillLv = {15};
  record.SoldierLv = {16};
  record.Coin->set(17);
  record.CoinRuikei->set(18);
  record.CoinRuikeiSum->set(19);
  record.Gaibu_ItemPlusData = {{{20, 2}}};
  record.Gaibu_ParentFloor = 21;
  record.Gaibu_ChangeTimes = 22;
  record.GetItemIdOrder = {24};
  record.NotGetItemStack = {30};
  record.NotGetGoldBoxLV2Stack = {31};
  record.FloorTime = {32};
  record.timeRanking = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  record.SolSkillCrystal_Aoi = 39;
  record.SolSkillCrystal_Aka = 40;
  record.YouseiLv2Count = 43;
  SaveDataOnCloud::mana().Save(DataSaveType::Fast);

  const json stored = json::from_msgpack(openWithOutsideTools(platform::dataFolder() / "v9387"));
  ASSERT_EQ(stored.size(), 45u);
  // Compares elements 3 to 33. A big number set from a double is stored as three elements, 17
  // becoming [17, 0, 2]. Json treats 17 and 17.0 as equal, so the exact number encoding is left to
  // the RecordEncoding tests.
  EXPECT_EQ(json(stored.begin() + 3, stored.begin() + 34), json::parse(R"([
    null, null, null, null, null, null, null, null, [233], "uuid", "backend",
    [1, 2, 3, 4, 5, 6.5, 7.5, 8, 9, 10, [11], [12], [13], [14]], [15], [16], [17, 0, 2], [18, 0, 2], [19, 0, 2],
    [[20, 2]], 21, 22, {}, [24], {}, [0, 0, 0], [0, 0, 0, 0], null, null, [30], [31], [32],
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]])"));
  // Only the lengths of the four counter arrays are compared, because a new game puts its own IDs
  // into some of their slots.
  EXPECT_THAT((std::array{stored[34].size(), stored[35].size(), stored[36].size(), stored[37].size()}),
              ElementsAre(32, 25, 20, 50));
  EXPECT_EQ(json(stored.begin() + 38, stored.end()), json::parse("[{}, 39, 40, {}, {}, 43, null]"));
}

// The set {9, 3} has to come out as [9, 3], in order of insertion and not sorted.
TEST_F(SaveFormatTest, TheDeviceFileIsAnArrayOf36) {
  device().SettingLange = 0;
  device().myUnitDataList = {{{1, 2.5, 3, 4, 5.5, 6, 7, 8, 9}}};
  device().OldDataDeleteCheckFlag = {9, 3};
  device().IsStopSyutugekiSolList = {false, true};
  device().KaihouSoldierID = 31;
  SaveDataNoCloud::mana().Save(DataSaveType::Fast);

  const std::string plain = openWithOutsideTools(platform::dataFolder() / "v9987");
  const json stored = json::from_msgpack(plain);
  ASSERT_EQ(stored.size(), 36u);
  EXPECT_EQ(json(stored.begin() + 3, stored.end()), json::parse(R"([
    null, null, null, null, null, null, null, null, null, null, null, [], false, [], 0, 0,
    [[1, 2.5, 3, 4, 5.5, 6, 7, 8, 9]], [], 0, 0, null, null, [9, 3], false, [], [false, true],
    [0, 0, 0], [0, 0, 0], 31, 0, 0, 0, null])"));
  // The game's own reader and writer must reproduce the same bytes, so loading a device record and
  // saving it again loses nothing.
  EXPECT_EQ(toText(DeviceCodec::GetRawData(DeviceCodec::ForcedLoad(asBytes(plain)))), plain);
}

TEST(RecordEncoding, UsesShortIntsWholeDoublesAndInsertionOrder) {
  SaveV2Data_OnCloud record;
  record.SaveDataCreateTime = 1;
  record.VerList = {-1, 200, -200};
  record.ItemLv = {{7, 1}, {2, 3}};
  record.EnemyDropItem = {{25, 1}};
  record.keptInts28 = {28};
  record.keptText29 = "A";
  record.SolSkill_Aoi = {{38, 1}};
  record.SolSkill_Aka = {{41, 1}};
  record.EnemyDropOtherItem = {{42, 1}};
  const Bytes bytes = CloudCodec::GetRawData(record);

  const std::string hex = platform::toHex(bytes);
  // dc002d announces an array of 45 (0x2d) elements, and cb3ff0000000000000 is the creation time 1
  // as a full double, although it is a whole number.
  EXPECT_THAT(hex, testing::StartsWith("dc002dcb3ff0000000000000"));
  // Each int takes its shortest form: ff is -1, ccc8 is 200 in one unsigned byte, and d1ff38 is
  // -200 in two signed bytes.
  EXPECT_THAT(hex, HasSubstr("93ffccc8d1ff38"));
  // The map 82 07 01 02 03 keeps key 7 before key 2. Unset members in between are written as c0,
  // so later elements keep their index.
  EXPECT_THAT(hex, HasSubstr("8207010203c0811901c0c0911ca141"));
  EXPECT_THAT(hex, testing::EndsWith("8126010000812901812a0100c0"));
  EXPECT_EQ(CloudCodec::GetRawData(CloudCodec::ForcedLoad(bytes)), bytes);
}

// The older record ends at element 11: its empty list loads as an empty list, while members beyond
// the end stay unset. The newer one has 51 elements, and those past the 45 known ones are ignored.
TEST(RecordEncoding, ReadsOlderAndNewerLayouts) {
  const auto older = CloudCodec::ForcedLoad(cloudRecordWith({{5, "reserved"}, {11, json::array()}}));
  EXPECT_EQ(older.VerList, std::vector<int>());
  EXPECT_FALSE(older.UUID);
  EXPECT_FALSE(older.gei);
  EXPECT_EQ(CloudCodec::ForcedLoad(cloudRecordWith({{43, 6}, {50, {"future"}}})).YouseiLv2Count, 6);
}

// Three stored parts are taken as they are, even 1234.5, 7, 11. A single part is normalised as if
// newly set, so 42 becomes 42, 0, 2. An infinite part must not load as an infinite number.
TEST(RecordEncoding, ReadsWholeBigNumbersRawAndNormalisesShortOnes) {
  const auto record = CloudCodec::ForcedLoad(
      cloudRecordWith({{17, {1234.5, 7, 11}}, {18, {42.0}}, {19, {std::numeric_limits<double>::infinity(), 0, 0}}}));
  EXPECT_THAT(record.Coin->GetDoubleA(), ElementsAre(1234.5, 7, 11));
  EXPECT_THAT(record.CoinRuikei->GetDoubleA(), ElementsAre(42, 0, 2));
  EXPECT_FALSE(record.CoinRuikeiSum->IsInfinity());
  EXPECT_EQ(CloudCodec::ForcedLoad(cloudRecordWith({{17, {1e20, 0, 21}}})).Coin->num, 1e20);
}

TEST(RecordEncoding, PadsShortArraysWithANewGamesValues) {
  const json none = json::array();
  const auto record =
      CloudCodec::ForcedLoad(cloudRecordWith({{26, {5}}, {27, none}, {34, none}, {35, {80}}, {36, none}, {37, {3}}}));
  EXPECT_THAT(*record.AppRunTime, ElementsAre(5, 0, 0));
  EXPECT_THAT(*record.nidA, ElementsAre(0, 0, 0, 0));
  ASSERT_THAT((std::array{record.gei->size(), record.bfo25->size(), record.pto15->size(), record.sin50->size()}),
              ElementsAre(32, 25, 20, 50));
  // Slots missing from the file get a new game's values, which are not -1 throughout, while stored
  // ones such as the 80 stay in place.
  EXPECT_THAT(std::vector(record.gei->begin(), record.gei->begin() + 8), ElementsAre(-1, -1, -1, -1, 0, 0, 1, -1));
  EXPECT_THAT(std::vector(record.bfo25->begin(), record.bfo25->begin() + 7), ElementsAre(80, -1, -1, -1, 0, 0, -1));
}

TEST(RecordEncoding, RefusesWhatDoesNotFit) {
  // The huge cases announce 4294967295 entries but hold none. Reserving memory for them first
  // would throw something other than std::runtime_error. 1ll << 31 is one more than the largest
  // int, and the nested arrays would exhaust the stack of a reader that recurses without a limit.
  const std::map<std::string, Bytes> cases = {
      {"no bytes", {}},
      {"nil", {0xc0}},
      {"text for a list", cloudRecordWith({{11, "233"}})},
      {"nil for an int", cloudRecordWith({{21, nullptr}})},
      {"a fraction for an int", cloudRecordWith({{21, 1.5}})},
      {"beyond 32 bits", cloudRecordWith({{21, 1ll << 31}})},
      {"half a pair", cloudRecordWith({{20, json::array({json::array({1})})}})},
      {"a huge array", {0xdd, 0xff, 0xff, 0xff, 0xff}},
      {"a huge map", {0x91, 0xdf, 0xff, 0xff, 0xff, 0xff}},
      {"a huge text", {0x91, 0xdb, 0xff, 0xff, 0xff, 0xff}},
      {"endless nesting", Bytes(100000, 0x91)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(CloudCodec::ForcedLoad(bytes), std::runtime_error) << name;
}

TEST_F(SaveFormatTest, MangledBytesAreRefusedOrGiveARecordThatCanBeSaved) {
  const Bytes whole = SaveDataOnCloud::mana().GetRawData();
  // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    Bytes bytes = whole;
    // Overwrites one to three bytes, depending on the round.
    for (int n = 0; n <= round % 3; ++n) bytes[random() % bytes.size()] = random();
    Bytes saved;
    try {
      saved = CloudCodec::GetRawData(CloudCodec::ForcedLoad(bytes));
    } catch (const std::runtime_error&) {
      continue;
    }
    // The first save may differ from the damaged input, since loading normalises some values. From
    // then on, loading and saving must change nothing.
    ASSERT_EQ(CloudCodec::GetRawData(CloudCodec::ForcedLoad(saved)), saved);
  }
}

}  // namespace
}  // namespace quarvel
