// What a power cut can leave of a play. The fault injector records every file call of a launch, a minute of play and
// a quit. After each prefix of those calls, the disk is rebuilt as a cut could leave it: file data survives only once
// the file was synced, and a name (a new file, a rename, a removal, a new folder) only once its folder was synced;
// names not yet synced may each be lost or kept. The game is launched on every such state, and must load a save no
// older than the last one it had reported written, without a word of damage.

#include <gmock/gmock.h>

#include <fcntl.h>

#include <cstdlib>
#include <set>

#include "played_home.h"

namespace quarvel {
namespace {

using nlohmann::json;

constexpr const char* kPlay = "start\nautoplay 60\nquit\n";
// Beyond this many names awaiting a folder sync, only their prefixes in order are tried, not every subset.
constexpr std::size_t kMostPendingForSubsets = 6;

struct Call {
  std::string kind;  // open, write, fsync, close, rename, unlink, rmdir or mkdir
  int descriptor = -1;
  int flags = 0;
  std::string path, to;
  Bytes data;
};

std::vector<Call> readRecord(const fs::path& file) {
  const Bytes bytes = *platform::readFile(file, std::size_t{1} << 30);
  std::vector<Call> calls;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::find(bytes.begin() + at, bytes.end(), '\n') - bytes.begin();
    std::istringstream line(std::string(bytes.begin() + at, bytes.begin() + end));
    at = end + 1;
    Call call;
    line >> call.kind;
    if (call.kind == "open") {
      line >> call.descriptor >> call.flags >> call.path;
    } else if (call.kind == "write") {
      std::size_t size = 0;
      line >> call.descriptor >> size;
      call.data.assign(bytes.begin() + at, bytes.begin() + at + size);
      at += size;
    } else if (call.kind == "fsync" || call.kind == "close") {
      line >> call.descriptor;
    } else if (call.kind == "rename") {
      line >> call.path >> call.to;
    } else {
      line >> call.path;
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

// A name in the tree: a folder, or a file with the number of its content.
struct Name {
  bool folder = false;
  int inode = -1;
  bool operator==(const Name&) const = default;
};
using Names = std::map<std::string, Name>;

std::string parentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// A change of names that waits for a folder sync.
struct NameChange {
  std::string kind, path, to;
  Name name;
};

void applyChange(const NameChange& change, Names& names) {
  if (change.kind == "create" || change.kind == "mkdir") {
    names[change.path] = change.name;
  } else if (change.kind == "rename") {
    // It moves the file that had the name at the time, whatever became of the name's other changes.
    if (const auto found = names.find(change.path); found != names.end() && found->second == change.name) {
      names.erase(found);
    }
    names[change.to] = change.name;
  } else {
    names.erase(change.path);
  }
}

// A disk under the rules above, with both what is in the page cache and what would outlive a cut.
class Disk {
 public:
  // `copy` holds what `home` held before the play.
  Disk(const fs::path& copy, const fs::path& home) {
    names_[home.string()] = {true};
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      const std::string path = (home / entry.path().lexically_relative(copy)).string();
      if (path.starts_with((home / "services").string())) continue;
      if (entry.is_directory()) {
        names_[path] = {true};
      } else {
        names_[path] = {false, newInode(*platform::readFile(entry.path(), std::size_t{1} << 30))};
        durable_[names_[path].inode] = content_[names_[path].inode];
      }
    }
    durableNames_ = names_;
  }

  void run(const Call& call) {
    if (call.kind == "open") {
      open(call);
    } else if (call.kind == "write") {
      Open& file = open_.at(call.descriptor);
      Bytes& content = content_[file.inode];
      if (content.size() < file.offset + call.data.size()) content.resize(file.offset + call.data.size());
      std::ranges::copy(call.data, content.begin() + static_cast<std::ptrdiff_t>(file.offset));
      file.offset += call.data.size();
    } else if (call.kind == "fsync") {
      sync(open_.at(call.descriptor));
    } else if (call.kind == "close") {
      open_.erase(call.descriptor);
    } else if (call.kind == "rename") {
      change({"rename", call.path, call.to, names_.at(call.path)});
    } else if (call.kind == "mkdir") {
      change({"mkdir", call.path, "", {true}});
    } else {
      change({"unlink", call.path});
    }
  }

  // Every tree that a cut now could leave: each maps a path to its content, or to nothing for a folder.
  std::vector<std::map<std::string, std::optional<Bytes>>> afterACut() const {
    std::vector<std::map<std::string, std::optional<Bytes>>> states{treeOf(names_, content_)};
    const auto withChanges = [&](const std::vector<bool>& kept) {
      Names names = durableNames_;
      for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (kept[i]) applyChange(pending_[i], names);
      }
      states.push_back(treeOf(names, durable_));
    };
    const std::size_t count = pending_.size();
    if (count <= kMostPendingForSubsets) {
      for (unsigned subset = 0; subset < (1u << count); ++subset) {
        std::vector<bool> kept(count);
        for (std::size_t i = 0; i < count; ++i) kept[i] = subset >> i & 1;
        withChanges(kept);
      }
    } else {
      for (std::size_t prefix = 0; prefix <= count; ++prefix) {
        std::vector<bool> kept(count);
        std::fill_n(kept.begin(), prefix, true);
        withChanges(kept);
      }
    }
    return states;
  }

  // The content now under this name in the page cache.
  std::optional<Bytes> contentOf(const std::string& path) const {
    const auto found = names_.find(path);
    if (found == names_.end() || found->second.folder) return std::nullopt;
    return content_.at(found->second.inode);
  }

 private:
  struct Open {
    int inode = -1;  // -1 for a folder
    std::string path;
    std::size_t offset = 0;
  };

  int newInode(Bytes content = {}) {
    content_[nextInode_] = std::move(content);
    return nextInode_++;
  }

  void open(const Call& call) {
    const auto found = names_.find(call.path);
    if (found != names_.end() && found->second.folder) {
      open_[call.descriptor] = {-1, call.path};
      return;
    }
    int inode = found == names_.end() ? -1 : found->second.inode;
    if (inode < 0) {
      if (!(call.flags & O_CREAT)) return;
      inode = newInode();
      change({"create", call.path, "", {false, inode}});
    } else if (call.flags & O_TRUNC) {
      content_[inode].clear();
    }
    open_[call.descriptor] = {inode, call.path};
  }

  void sync(const Open& file) {
    if (file.inode >= 0) {
      durable_[file.inode] = content_.at(file.inode);
      return;
    }
    std::erase_if(durableNames_, [&](const auto& entry) { return parentOf(entry.first) == file.path; });
    for (const auto& [path, name] : names_) {
      if (parentOf(path) == file.path) durableNames_[path] = name;
    }
    std::erase_if(pending_, [&](const NameChange& change) {
      return parentOf(change.path) == file.path && (change.to.empty() || parentOf(change.to) == file.path);
    });
  }

  void change(NameChange change) {
    applyChange(change, names_);
    pending_.push_back(std::move(change));
  }

  // Names whose folder is gone are gone with it; a file whose data was never synced is empty.
  static std::map<std::string, std::optional<Bytes>> treeOf(const Names& names, const std::map<int, Bytes>& contents) {
    std::map<std::string, std::optional<Bytes>> tree;
    for (const auto& [path, name] : names) {
      const std::string parent = parentOf(path);
      if (names.contains(parent) && !tree.contains(parent)) continue;
      if (name.folder) {
        tree[path] = std::nullopt;
      } else {
        const auto content = contents.find(name.inode);
        tree[path] = content == contents.end() ? Bytes() : content->second;
      }
    }
    return tree;
  }

  Names names_, durableNames_;
  std::map<int, Bytes> content_, durable_;
  std::map<int, Open> open_;
  std::vector<NameChange> pending_;
  int nextInode_ = 0;
};

// A name whose folder a cut took away is gone too.
bool reachable(const std::map<std::string, std::optional<Bytes>>& state, const fs::path& home, std::string path) {
  while ((path = parentOf(path)) != home.string()) {
    if (!state.contains(path)) return false;
  }
  return true;
}

// The homes that the play starts on: none; an old one with a stale temporary file; that, played once more so that it
// has a spare copy, with a damaged main file; and that with an empty folder for its spare copy, which cannot be read.
enum class HomeKind { New, Old, DamagedMain, UnreadableSpare };
constexpr const char* kHomeNames[] = {"New", "Old", "DamagedMain", "UnreadableSpare"};
constexpr const char* kDamaged = "the bytes of a damaged save";

class PowerCutTest : public testing::TestWithParam<HomeKind> {
 protected:
  // What a launch may show, and what the state must hold: a file that could not be used is never lost, and the
  // notice shows again only while it is still where it was.
  static bool keepsWhatItCouldNotUse(const std::map<std::string, std::optional<Bytes>>& state, const fs::path& home) {
    const auto kept = [&](const auto& entry) {
      if (!reachable(state, home, entry.first)) return false;
      if (GetParam() == HomeKind::DamagedMain) return entry.second && toText(*entry.second) == kDamaged;
      return !entry.second && fs::path(entry.first).filename().string().starts_with("v3897") &&
             parentOf(entry.first) != (home / "data").string();
    };
    const bool stillInPlace = GetParam() == HomeKind::UnreadableSpare &&
                              state.contains((home / "data/v3897").string()) &&
                              !state.at((home / "data/v3897").string());
    return stillInPlace || std::ranges::any_of(state, kept);
  }
  static const char* notice() {
    return GetParam() == HomeKind::DamagedMain ? "A damaged save file was found" : "spare copy of the saved game";
  }
};

TEST_P(PowerCutTest, EveryStateACutCanLeaveLoadsTheLastSaveReportedOrANewerOne) {
  const HomeKind kind = GetParam();
  const TemporaryFolder work;
  const fs::path home = work / "home";
  fs::create_directories(home);
  if (kind != HomeKind::New) makeOldHome(home);
  if (kind == HomeKind::DamagedMain || kind == HomeKind::UnreadableSpare) launch(home);  // It writes the spare copy.
  if (kind == HomeKind::DamagedMain) std::ofstream(home / "data/v9387") << kDamaged;
  if (kind == HomeKind::UnreadableSpare) {
    fs::remove(home / "data/v3897");
    fs::create_directory(home / "data/v3897");
  }
  const bool hasNotice = kind == HomeKind::DamagedMain || kind == HomeKind::UnreadableSpare;
  const fs::path before = work / "before";
  copyHome(home, before);

  const std::string script =
      hasNotice ? "wait-for 30 scene == title\npress storage.close\n" + std::string(kPlay) : kPlay;
  ASSERT_EQ(
      play(home, script, {{"FAULTS_ROOT", home}, {"FAULTS_SKIP", home / "services"}, {"FAULTS_LOG", work / "record"}})
          .status,
      0);
  const std::vector<Call> calls = readRecord(work / "record");
  ASSERT_FALSE(calls.empty());
  // The states a cut can leave, each with the play of the newest save reported written before it.
  const std::string main = (home / "data/v9387").string();
  std::map<std::map<std::string, std::optional<Bytes>>, double> states;
  Disk disk(before, home);
  double reported = -1;
  std::size_t built = 0;
  for (std::size_t done = 0;; ++done) {
    for (auto& state : disk.afterACut()) {
      ++built;
      double& expected = states.try_emplace(std::move(state), reported).first->second;
      expected = std::max(expected, reported);
    }
    if (done == calls.size()) break;
    const Call& call = calls[done];
    disk.run(call);
    // The save is reported written once the data folder is synced after the rename.
    if (call.kind == "fsync" && calls[done - 1].kind == "open" && calls[done - 1].path == (home / "data").string()) {
      if (const std::optional<Bytes> saved = disk.contentOf(main)) reported = std::max(reported, playSecondsIn(*saved));
    }
  }
  ASSERT_GT(reported, 0);

  int lost = 0, hidden = 0, told = 0;
  const fs::path cut = work / "cut";
  for (const auto& [tree, expected] : states) {
    if (hasNotice && !keepsWhatItCouldNotUse(tree, home)) {
      ++lost;
      ADD_FAILURE() << "a state lost the file that could not be used";
      continue;
    }
    fs::remove_all(cut);
    fs::create_directories(cut);
    for (const auto& [path, content] : tree) {
      const fs::path target = cut / fs::path(path).lexically_relative(home);
      if (content) {
        std::ofstream(target, std::ios::binary)
            .write(reinterpret_cast<const char*>(content->data()), static_cast<std::streamsize>(content->size()));
      } else {
        fs::create_directories(target);
      }
    }
    fs::copy(home / "services", cut / "services", fs::copy_options::recursive);
    const Played launched = launch(cut);
    const std::string message =
        launched.status == 0 ? launched.states.at(0).at("storage_message").get<std::string>() : "";
    if (hasNotice && message.find(notice()) != std::string::npos) ++told;
    if (launched.status != 0 || (!message.empty() && (!hasNotice || message.find(notice()) == std::string::npos))) {
      ++hidden;
      ADD_FAILURE() << "a state was not played: " << message << launched.errors;
    } else if (launched.states.at(0).at("play_seconds").get<double>() < expected) {
      ++lost;
      ADD_FAILURE() << "a state loaded an older save than the one reported written";
    }
  }
  std::cout << fmt::format(
      "{} home: {} calls, {} states built, {} different ones launched, {} lost, {} hidden, {} told again of the file\n",
      kHomeNames[int(kind)], calls.size(), built, states.size(), lost, hidden, told);
}

// A damaged file goes into unreadable/ only once that folder's name is durable, and nothing more is written until
// both folders of the move are synced: here one of the syncs of the set-aside fails (after unreadable/ is made, after
// the move in unreadable/, after it in data/), and a cut after any later call must still leave the damaged bytes
// somewhere. The game goes on from the spare copy, says so, and saves.
class PowerCutAfterAFailedFolderSync : public testing::TestWithParam<int> {};

TEST_P(PowerCutAfterAFailedFolderSync, LosesNoFileSetAside) {
  const TemporaryFolder work;
  const fs::path home = work / "home";
  fs::create_directories(home);
  ASSERT_EQ(play(home, kPlay).status, 0);
  ASSERT_EQ(launch(home).status, 0);  // It writes the spare copy.
  std::ofstream(home / "data/v9387") << kDamaged;
  const fs::path before = work / "before";
  copyHome(home, before);

  std::ofstream(work / "counts").flush();
  const Played played = play(home,
                             "wait-for 30 scene == title\nexpect-text the last good save\npress storage.close\n" +
                                 std::string(kPlay) + "relaunch\nwait-for 30 scene == title\nstate\n",
                             {{"FAULTS_ROOT", home},
                              {"FAULTS_SKIP", home / "services"},
                              {"FAULTS_STATE", work / "counts"},
                              {"FAULTS_LOG", work / "record"},
                              {"FAULTS_CALL", "fsync"},
                              {"FAULTS_AT", std::to_string(GetParam())},
                              {"FAULTS_ERRNO", std::to_string(EIO)}});
  ASSERT_EQ(played.status, 0) << played.errors;
  EXPECT_EQ(played.states.at(0).at("storage_message"), "") << "the next launch";
  long counts[8] = {};  // the injector's calls of each kind, then the failed ones
  std::ifstream(work / "counts", std::ios::binary).read(reinterpret_cast<char*>(counts), sizeof counts);
  ASSERT_EQ(counts[7], 1) << "the sync did not fail";
  const std::vector<Call> calls = readRecord(work / "record");

  Disk disk(before, home);
  int states = 0, lost = 0;
  for (std::size_t done = 0;; ++done) {
    for (const auto& state : disk.afterACut()) {
      ++states;
      const auto holds = [&](const auto& entry) {
        return entry.second && toText(*entry.second) == kDamaged && reachable(state, home, entry.first);
      };
      if (std::ranges::none_of(state, holds)) ++lost;
    }
    if (done == calls.size()) break;
    disk.run(calls[done]);
  }
  EXPECT_EQ(lost, 0) << "of " << states << " states";
  EXPECT_EQ(platform::readTextFile(home / "unreadable/v9387"), kDamaged);
  std::cout << fmt::format("sync {} fails: {} states, {} lost\n", GetParam(), states, lost);
}

constexpr const char* kSyncNames[] = {"", "OfTheHomeAfterMakingUnreadable", "OfUnreadable", "OfData"};
INSTANTIATE_TEST_SUITE_P(Syncs, PowerCutAfterAFailedFolderSync, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kSyncNames[info.param]); });

INSTANTIATE_TEST_SUITE_P(Homes, PowerCutTest,
                         testing::Values(HomeKind::New, HomeKind::Old, HomeKind::DamagedMain,
                                         HomeKind::UnreadableSpare),
                         [](const testing::TestParamInfo<HomeKind>& info) { return kHomeNames[int(info.param)]; });

}  // namespace
}  // namespace quarvel
