/*
 * Damages the values inside both save files while keeping the files decodable. Each file is loaded
 * into its record, a `Spoiler` walks the record's members recursively and replaces some at random,
 * and the record is saved over the file. One generator serves both files, so the order of files,
 * members and draws decides what a seed produces.
 */
#include "drive/spoil_save.h"

#include <limits>
#include <random>

#include "engine/frame_time.h"
#include "save/app_version.h"
#include "save/files/codec.h"
#include "save/records/record_layout.h"

namespace quarvel {
namespace {

using Int = std::numeric_limits<int>;
using Double = std::numeric_limits<double>;

constexpr int kInts[] = {Int::min(), -99'999, -2,   -1,   0,    1,      2,          3,
                         32,         70,      2499, 2500, 2501, 99'999, 10'000'000, Int::max()};
constexpr double kDoubles[] = {-Double::infinity(),
                               Double::lowest(),
                               -1e15,
                               -2,
                               -1,
                               0,
                               Double::denorm_min(),
                               0.5,
                               1,
                               2,
                               3,
                               2501,
                               3e9,
                               1e15,
                               1e19,
                               Double::max(),
                               Double::infinity(),
                               Double::quiet_NaN()};
constexpr const char* kTexts[] = {"",
                                  "\xff\xfe",
                                  "{",
                                  "null",
                                  "../../x",
                                  "{\"Items\":[{\"NewAppVer\":-1e99}]}",
                                  "{\"Reward_Admob_ADF\":1e99,\"Reward_MediationAds\":-1e99}"};
constexpr size_t kLengths[] = {0, 1, 2, 100, 3000};

// The overloads of `spoil` call each other through containers and nested records down to single
// values. A new kind of stored member needs an overload here.
class Spoiler {
 public:
  Spoiler(uint64_t seed, double percent) : random_(seed), percent_(percent) {}

  void spoil(ReservedKey) {}
  // A strike flips the value, so it changes every time, whereas a picked number may equal the old
  // one.
  void spoil(bool& value) { value ^= strikes(); }
  void spoil(int& value) { value = strikes() ? pick(kInts) : value; }
  void spoil(double& value) { value = strikes() ? pick(kDoubles) : value; }
  void spoil(std::string& text) { text = strikes() ? pick(kTexts) : text; }
  void spoil(BigDoubleQOR& number) { spoilEach(number.num, number.zeroKETA, number.sumKETA); }
  void spoil(std::pair<int, int>& pair) { spoilEach(pair.first, pair.second); }
  void spoil(IntSet& set) { set = strikes() ? IntSet{pick(kInts), pick(kInts)} : set; }

  void spoil(IntMap& map) {
    // A map's keys are const, so the entries are spoiled as a list of pairs and put back. Where
    // two keys become equal the later entry wins, and the map shrinks.
    std::vector<std::pair<int, int>> entries(map.begin(), map.end());
    spoil(entries);
    map.clear();
    for (const auto& [key, value] : entries) map[key] = value;
  }

  template <class T>
  void spoil(std::vector<T>& list) {
    // A longer list is filled with default elements, which the loop below then spoils like the
    // others.
    if (strikes(kRarely)) list.resize(pick(kLengths));
    for (size_t i = 0; i < list.size(); ++i) {
      // Goes through a copy because an element of `std::vector<bool>` cannot bind to a `bool&`.
      T value = list[i];
      spoil(value);
      list[i] = value;
    }
  }

  template <class T>
  void spoil(std::optional<T>& value) {
    // Swaps presence: a value goes missing, and a missing one appears as a default, which the next
    // line may spoil.
    if (strikes(kRarely)) value = value ? std::optional<T>() : T();
    if (value) spoil(*value);
  }

  template <StoredRecord Record>
  void spoil(Record& record) {
    std::apply([this](auto&... members) { spoilEach(members...); }, storedMembers(record));
  }

 private:
  // A missing or empty member has no values left to spoil.
  static constexpr double kRarely = 0.3;

  // Draws in hundredths of a percent: at 5 percent, 500 of the 10,000 outcomes strike, or 150 with
  // `kRarely`.
  bool strikes(double share = 1) { return static_cast<double>(random_() % 10'000) < 100 * percent_ * share; }
  void spoilEach(auto&... members) { (spoil(members), ...); }

  template <class T, size_t size>
  T pick(const T (&choices)[size]) {
    return choices[random_() % size];
  }

  std::mt19937_64 random_;
  double percent_;
};

template <class Record>
void spoilFile(Spoiler& spoiler, std::string_view name) {
  using Codec = SaveManaMessePackV2<Record>;
  const std::filesystem::path file = platform::dataFolder() / name;
  std::optional<Record> record = Codec::Load(file, {});
  if (!record) throw DriveError("there is no save yet");
  spoiler.spoil(*record);
  if constexpr (std::is_same_v<Record, SaveV2Data_OnCloud>) {
    // Spoiling can put numbers such as `Int::max()` in the list, and any above the running version
    // would make the save claim a newer one.
    if (record->VerList) std::erase_if(*record->VerList, [](int each) { return each > AppSystemDataInit::AppVerInt; });
  }
  Codec::Save(*record, platform::dataFolder(), file);
}

}  // namespace

void spoilSave(Driver& driver, Arguments& arguments) {
  if (Time::frameCount() > 0) throw DriveError("the game has already been launched");
  // The launch count changes the seed, so a repeated command spoils differently: seed 7 after 2
  // launches gives 2,000,013.
  Spoiler spoiler(driver.world().seed + driver.world().launches * 1'000'003ULL, arguments.number());
  spoilFile<SaveV2Data_OnCloud>(spoiler, "v9387");
  spoilFile<SaveV2Data_NoCloud>(spoiler, "v9987");
}

}  // namespace quarvel
