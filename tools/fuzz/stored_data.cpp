// The fuzzers of what the game has stored: save files, backups and the key store.

#include <fstream>

#include "fuzz/fuzzers.h"
#include "online/backup/backup_text.h"
#include "platform/data/compression.h"
#include "platform/data/crypto.h"
#include "platform/device/settings.h"
#include "platform/network/http.h"
#include "platform/storage/files.h"
#include "save/files/codec.h"
#include "save/files/key_store_access.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

namespace keystore = platform::keystore;

// Leaves something in most members of both records.
constexpr std::string_view kSomePlay = R"(
  reach 120
  start
  give coins 1e40
  give item 3 4
  give soldier 0 20
  give chest red 30
  give chest gold 100
  tap 360 700
  wait 10
  away 1
)";

// Already plain text, so backupFuzzer seeds it under kText. It has no SaveDataOnCloud field, the
// one that backupText builds for kRecord.
constexpr std::string_view kLegacyBackup =
    ",BackUpTime:'2020/01/02 03:04:05',varStr:'1.8.1,2.0.6,',UUID:'abc',PlayFabID:'DEF',startTime:[1,2,3],"
    "nidA:[0,5,6,1],pto:[-1,7,8,-1,60,900,3,1],bfo:[40,35,-1,-1,12,9],gei:[-1,-1,-1,-1,0,0,55],sin50:[1,2],"
    "coin:[1234,0,4],coin1:[5,0,1],coin2:[0,0,0],itemID:[2,0,-1],itemLV:[1,0,3],dataL:10,";

Bytes deflated(std::string_view plain) { return platform::zlibCompress(asBytes(plain), 0); }

// Without the game's sync, which would take most of the time.
void putFile(const std::filesystem::path& file, ByteView content) {
  // Opening the stream drops what the last input left there, and the temporary stream closes at
  // the end of the statement, so a read that follows finds the whole content.
  std::ofstream(file, std::ios::binary) << toText(content);
}

// How many wrappings the input still has: cipher and zlib, zlib alone, or none. The last
// enumerator is the count, 3, which saveFuzzer uses to tell the two records apart.
enum SaveLayer { kFile, kBeneathCipher, kPlain, kSaveLayers };

// Starting beneath a wrapping lets changed bytes reach the inflater or the record parser directly,
// instead of mostly failing at the layer above.
template <class Record>
void feedRecord(size_t layer, std::string_view input) {
  using Codec = SaveManaMessePackV2<Record>;
  std::optional<Record> record;
  try {
    Bytes bytes(input.begin(), input.end());
    if (layer == kFile) bytes = DataAES::Dencrypt(bytes);
    // Data that does not inflate becomes an empty buffer, so ForcedLoad gets to see empty input
    // too.
    if (layer != kPlain) bytes = platform::zlibInflate(bytes, 1 << 22).value_or(Bytes());
    record = Codec::ForcedLoad(bytes);
  } catch (const std::runtime_error&) {
    // A refusal by runtime_error is a fair answer to bad input. Other exception types pass through
    // to the caller.
    return;
  }
  const Bytes written = Codec::GetRawData(*record);
  // Compares two writings, not the writing with the input, since the input may spell the same
  // record differently. This load is outside the try: what GetRawData wrote must be readable.
  require(Codec::GetRawData(Codec::ForcedLoad(written)) == written, "a record reads back as it was written");
}

// Seeds the same record once per layer. firstChoice is 0 for one record and kSaveLayers for the
// other, matching the split in saveFuzzer.
template <class Record>
void addRecordSeeds(Fuzzer& fuzzer, size_t firstChoice, const SaveV2Mana<Record>& save) {
  const std::string plain = toText(save.GetRawData());
  fuzzer.seeds.push_back(withChoice(firstChoice + kFile, toText(save.GetZipRawData())));
  fuzzer.seeds.push_back(withChoice(firstChoice + kBeneathCipher, toText(deflated(plain))));
  fuzzer.seeds.push_back(withChoice(firstChoice + kPlain, plain));
}

enum BackupLayer { kDataString, kText, kRecord, kBackupLayers };

// Brings each layer to the text that GetPre and hukugen read. For kRecord the input is a bare
// record, which is deflated, encrypted, put in base64 and then escaped, so that a change to it
// survives all four wrappings.
std::string backupText(size_t layer, std::string_view input) {
  if (layer == kDataString) return DataStrSaveLoad::kaitou(input);
  if (layer == kText) return std::string(input);
  return ",SaveDataOnCloud:'" + platform::urlEscape(platform::toBase64(DataAES::Encrypt(deflated(input)))) + "',";
}

void feedBackup(std::string_view input) {
  const size_t layer = takeChoice(input, kBackupLayers);
  std::string text;
  try {
    text = backupText(layer, input);
    DataStrSaveLoad::GetPre(text);
  } catch (const std::exception&) {
    return;
  }
  DataStrSaveLoad::hukugen(text);  // What the preview has accepted must not throw.
}

constexpr std::string_view kStoreFile = "fuzzed";
// A key store file begins with this many bytes of IV, and the encrypted, deflated content follows.
constexpr size_t kIvSize = 16;
constexpr int kKeyIterations = 1000;

platform::AesKey keyStoreKey() {
  const platform::Settings& settings = platform::settings();
  return platform::deriveAesKey(settings.text("save.key_store_password"), asBytes(settings.text("save.salt")),
                                kKeyIterations);
}

// The reverse of keyStoreFile, for files the store itself has written. The IV comes from the file,
// not from the derived key. The file must hold at least kIvSize bytes, and value() throws if
// decryption or inflation fails.
std::string plainKeyStore(ByteView file) {
  platform::AesKey key = keyStoreKey();
  std::ranges::copy(file.first(kIvSize), key.iv.begin());
  return toText(platform::zlibInflate(platform::aesDecrypt(key, file.subspan(kIvSize)).value(), 1 << 20).value());
}

Bytes keyStoreFile(std::string_view plain) {
  // Static, so that the key derivation with its 1000 iterations runs once and not for every input.
  static const platform::AesKey key = keyStoreKey();
  Bytes file(key.iv.begin(), key.iv.end());
  std::ranges::copy(platform::aesEncrypt(key, deflated(plain)), std::back_inserter(file));
  return file;
}

// None of the typed reads may throw.
void feedKeyStore(std::string_view input) {
  // Choice 0 takes the input as the raw file; the other choices encrypt it first, so more of the
  // inputs get past the cipher.
  const bool isPlain = takeChoice(input, 4) != 0;
  putFile(platform::dataFolder() / kStoreFile, isPlain ? keyStoreFile(input) : Bytes(input.begin(), input.end()));
  std::string id(kStoreFile);
  try {
    // Reads go to the last tag found, or to the bare file name if there is none. If tags throws,
    // id is still the bare name.
    if (const auto tags = keystore::tags(kStoreFile); !tags.empty()) id += "?tag=" + tags.back();
  } catch (const keystore::DamagedFile&) {
    require(KeyStoreVarIro::LoadInt(7, id) == 7, "a damaged file gives the default");
    return;
  }
  KeyStoreVarIro::LoadInt(0, id);
  KeyStoreVarIro::LoadFloat(0, id);
  KeyStoreVarIro::LoadDouble(0, id);
  KeyStoreVarIro::LoadString("", id);
  KeyStoreVarIro::LoadListInt(id);
  KeyStoreVarIro::LoadDict(id);
  // The length holds whatever is stored: a list of two, such as the seed 1 and 70000, must still
  // give three elements.
  require(KeyStoreVarIro::LoadIntArray(3, id).size() == 3 && KeyStoreVarIro::LoadDoubleArray(3, id).size() == 3 &&
              KeyStoreVarIro::LoadStringArray(3, id).size() == 3,
          "an array has the length asked for");
  BigDoubleQOR().load(id);
}

}  // namespace

Fuzzer saveFuzzer(Driver& driver) {
  // Must come before the records are read below, or the seeds would hold next to nothing.
  driver.run(kSomePlay);
  Fuzzer fuzzer{.feed = [](std::string_view input) {
    // Choices 0 to 2 are the layers of the cloud record and 3 to 5 those of the other. Choice 4,
    // for example, is not below 3, so it takes SaveV2Data_NoCloud, and 4 % 3 = 1 gives
    // kBeneathCipher.
    const size_t choice = takeChoice(input, size_t{2} * kSaveLayers);
    (choice < kSaveLayers ? feedRecord<SaveV2Data_OnCloud> : feedRecord<SaveV2Data_NoCloud>)(choice % kSaveLayers,
                                                                                             input);
  }};
  addRecordSeeds(fuzzer, 0, SaveDataOnCloud::mana());
  addRecordSeeds(fuzzer, kSaveLayers, SaveDataNoCloud::mana());
  return fuzzer;
}

Fuzzer backupFuzzer(Driver& driver) {
  driver.run(kSomePlay);
  const std::string data = DataStrSaveLoad::hozon(driver.world().unixTime);
  return {{withChoice(kDataString, data), withChoice(kText, DataStrSaveLoad::kaitou(data)),
           withChoice(kText, kLegacyBackup), withChoice(kRecord, toText(SaveDataOnCloud::mana().GetRawData()))},
          feedBackup};
}

Fuzzer keyStoreFuzzer(Driver&) {
  const keystore::Value values[] = {-5,
                                    1.5f,
                                    2.25,
                                    "text",
                                    std::vector{1, 70'000},
                                    std::vector{1.5, 0.0, 1.0},
                                    std::vector<std::string>{"a", "b"},
                                    keystore::IntPairs{{1, 2}, {3, 4}}};
  Fuzzer fuzzer{.feed = feedKeyStore};
  for (const keystore::Value& value : values) {
    // Each value holds a different type, so index() gives each its own tag.
    keystore::save(fmt::format("{}?tag=t{}", kStoreFile, value.index()), value);
    const Bytes file = keystore::loadRaw(kStoreFile);
    fuzzer.seeds.push_back(withChoice(0, toText(file)));
    fuzzer.seeds.push_back(withChoice(1, plainKeyStore(file)));
  }
  return fuzzer;
}

}  // namespace quarvel
