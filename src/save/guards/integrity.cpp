/*
 * Undoes changes to watched values that were not announced. A watcher copies the live value into
 * its shadow in UpdHash; once a frame a WatchRunner has it compare the two and, if they differ,
 * write the shadow back through the setter. Single values and collections have separate lists, and
 * each list gets its scene object on first use. Whoever changes a watched value has to refresh its
 * watcher before the next check, or the change is lost.
 */
#include "save/guards/integrity.h"

#include "engine/scene/scene.h"
#include "save/guards/secure_int.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

// The range of a double's tolerance. A restore loses the honest changes inside the band, so it is narrow.
constexpr int kMinHalfWidth = 2;
constexpr int kMaxHalfWidth = 9;

// One watched value and its shadow.
class SecureExt {
 public:
  virtual ~SecureExt() = default;

  // Adopts the live value.
  virtual void UpdHash() = 0;
  void UpdHuseiCheck() {
    if (!IsSuccess()) RealSetValue();
  }

  // Unique, so that refreshing one watcher never accepts a change to another's value.
  const int id = nextId_++;

 private:
  virtual bool IsSuccess() const = 0;
  // Puts the shadow back.
  virtual void RealSetValue() = 0;

  // Shared by the watchers of both lists, so the ids within one list may have gaps.
  static inline int nextId_ = 1;
};

class SecureInt : public SecureExt {
 public:
  SecureInt(int (*read)(), void (*write)(int, int)) : valFunc(read), setAct(write) {}

  void UpdHash() override { shadow_.SetValue(valFunc()); }

 private:
  bool IsSuccess() const override { return valFunc() == shadow_.GetValue(); }
  // The id goes along so that the setter can refresh just this watcher.
  void RealSetValue() override { setAct(shadow_.GetValue(), id); }

  int (*valFunc)();
  void (*setAct)(int, int);
  SingleSecureInt shadow_;
};

// Keeps the two ends of a band around the value in place of the value itself.
class SecureDouble : public SecureExt {
 public:
  SecureDouble(double (*read)(), void (*write)(double, int)) : valFunc(read), setAct(write) {}

  void UpdHash() override {
    // The band moves only once the value has left it. With a `rang` of 5, a value of 100 gives 95
    // to 105; at 103 the band stays, at 106 it becomes 101 to 111.
    if (IsSuccess()) return;
    low_ = valFunc() - rang;
    high_ = valFunc() + rang;
  }

 private:
  bool IsSuccess() const override { return low_ <= valFunc() && valFunc() <= high_; }
  // The middle is the value at which the band was last set, so a band of 95 to 105 restores 100
  // even if the value had since risen to 103.
  void RealSetValue() override { setAct((low_ + high_) * 0.5, id); }

  double (*valFunc)();
  void (*setAct)(double, int);
  // Drawn once, so the width of the band stays the same for the watcher's life.
  const double rang = kMinHalfWidth + secretRandom(kMaxHalfWidth - kMinHalfWidth + 1);
  double low_ = 0;
  double high_ = 0;
};

// Levels in a list by id or in a map. The copies hold what a restore writes: a list up to its last positive level,
// and of a map the positive levels.
template <class Collection>
class SecureLevels : public SecureExt {
 public:
  SecureLevels(const Collection& (*read)(), Collection& (*write)(), int (*sum)())
      : read_(read), write_(write), sum_(sum) {}

  void UpdHash() override {
    copies_.clear();
    copy(read_());
    // Taken together with the copies, so that both describe the same moment. A sum newer than the
    // copies would let a later restore bring back old levels.
    checksum_.SetValue(sum_());
  }

 private:
  bool IsSuccess() const override { return sum_() == checksum_.GetValue(); }

  void RealSetValue() override {
    Collection& levels = write_();
    levels.clear();
    // A vector must have its size before it is indexed, whereas a map makes its entries itself.
    // The copies of a list run from index 0 without gaps, so their number is the size needed.
    if constexpr (std::is_same_v<Collection, std::vector<int>>) levels.resize(copies_.size());
    for (const auto& [key, level] : copies_) levels[key] = level.GetValue();
  }

  void copy(const std::vector<int>& levels) {
    // The signed count can run down to 0 for a list that is empty or has no positive level. For 3,
    // 0, 5, 0, 0 it stops at 3: the inner zero is copied, the last two are not.
    auto count = std::ssize(levels);
    while (count > 0 && levels[count - 1] <= 0) --count;
    for (int index = 0; index < count; ++index) copies_.emplace_back(index, levels[index]);
  }

  void copy(const IntMap& levels) {
    for (const auto& [key, level] : levels) {
      if (level > 0) copies_.emplace_back(key, level);
    }
  }

  const Collection& (*read_)();
  Collection& (*write_)();
  int (*sum_)();
  SingleSecureInt checksum_;
  std::vector<std::pair<int, SingleSecureInt>> copies_;
};

// A list of watchers that a scene object checks every frame, in every scene. A slot may be empty.
struct WatchList {
  std::vector<std::unique_ptr<SecureExt>> watchers;
  bool running = false;
};

class WatchRunner : public Component {
 public:
  explicit WatchRunner(const WatchList& list) : list_(list) {}

 private:
  void update() override {
    // A setter called from this loop must not add a watcher to the same list, since a growing
    // vector would invalidate the iteration.
    for (const auto& watcher : list_.watchers) {
      if (watcher) watcher->UpdHuseiCheck();
    }
  }

  const WatchList& list_;
};

// Constant initialisation makes both lists usable before dynamic initialisers run, whichever
// source file those are in.
constinit WatchList singleValues;
constinit WatchList collections;

void keepRunning(WatchList& list, const char* objectName) {
  // The flag is never cleared, so a list gets one runner in the whole run, however often this is
  // called.
  if (!std::exchange(list.running, true)) Scene::root().addChild(objectName).add<WatchRunner>(list);
}

int watchValue(std::unique_ptr<SecureExt> watcher) {
  CheckHuseiTisaku::SetSingletonInst();
  // The shadow must be filled before the first check, which would otherwise write the shadow's
  // initial content over the live value.
  watcher->UpdHash();
  return singleValues.watchers.emplace_back(std::move(watcher))->id;
}

enum CollectionSlot { kItems, kSoldiers, kHeroSkills, kBlueSkills, kRedSkills, kCollectionCount };

void refresh(CollectionSlot slot) {
  // The list is empty until the first collection is watched, and after that the slots of the
  // others are still null.
  if (slot < collections.watchers.size() && collections.watchers[slot]) collections.watchers[slot]->UpdHash();
}

template <class Collection>
void watchLevels(CollectionSlot slot, const Collection& (*read)(), Collection& (*write)(), int (*sum)()) {
  CheckHuseiTisakuApp::SetSingletonInst();
  collections.watchers.resize(kCollectionCount);
  // Watching a collection again replaces its watcher, so it is never checked twice a frame.
  collections.watchers[slot] = std::make_unique<SecureLevels<Collection>>(read, write, sum);
  refresh(slot);
}

using Mediator = SaveDatMediator;

// The colour is a template parameter because a lambda that becomes a plain function pointer cannot
// capture it.
template <Mediator::AddSolSkillType colour>
void watchSkillLevels(CollectionSlot slot) {
  // IntMap is spelled out, since the compiler does not deduce it from a lambda.
  watchLevels<IntMap>(
      slot, []() -> const IntMap& { return Mediator::GetReadSolSkillLvDict(colour); },
      []() -> IntMap& { return Mediator::GetWriteSolSkillLvDict(colour); },
      [] { return Mediator::GetSumSolSkillLv(colour); });
}

}  // namespace

void CheckHuseiTisaku::SetSingletonInst() { keepRunning(singleValues, "CH"); }
void CheckHuseiTisakuApp::SetSingletonInst() { keepRunning(collections, "CHA"); }

int CheckHuseiTisaku::CreateParameter(int (*valFunc)(), void (*setAct)(int, int)) {
  return watchValue(std::make_unique<SecureInt>(valFunc, setAct));
}

int CheckHuseiTisaku::CreateParameter(double (*valFunc)(), void (*setAct)(double, int)) {
  return watchValue(std::make_unique<SecureDouble>(valFunc, setAct));
}

void CheckHuseiTisaku::UpdHash() {
  // Needs no null check, unlike `refresh`: this list has no reserved slots and only ever receives
  // finished watchers.
  for (const auto& watcher : singleValues.watchers) watcher->UpdHash();
}

void CheckHuseiTisaku::UpdHash(int id) {
  for (const auto& watcher : singleValues.watchers) {
    if (watcher->id == id) watcher->UpdHash();
  }
}

void CheckHuseiTisakuApp::CreateGetItemLv() {
  watchLevels(kItems, Mediator::GetReadItemLvDict, Mediator::GetWriteItemLvDict, Mediator::GetSumItemLv);
}

void CheckHuseiTisakuApp::CreateSoldierLV() {
  watchLevels(kSoldiers, Mediator::GetReadSoldierLvList, Mediator::GetWriteSoldierLvList, Mediator::GetSumSoldierLV);
}

void CheckHuseiTisakuApp::CreateHeroSkillLv() {
  watchLevels(kHeroSkills, Mediator::GetReadHeroSkillLvList, Mediator::GetWriteHeroSkillLvList,
              Mediator::GetSumHeroSkillLv);
}

void CheckHuseiTisakuApp::CreateSolSkillLvAoi() { watchSkillLevels<Mediator::AddSolSkillType::Aoi>(kBlueSkills); }
void CheckHuseiTisakuApp::CreateSolSkillLvAka() { watchSkillLevels<Mediator::AddSolSkillType::Aka>(kRedSkills); }

void CheckHuseiTisakuApp::UpdHash_GetItemLv() { refresh(kItems); }
void CheckHuseiTisakuApp::UpdHash_SoldierLV() { refresh(kSoldiers); }
void CheckHuseiTisakuApp::UpdHash_HeroSkillLv() { refresh(kHeroSkills); }
void CheckHuseiTisakuApp::UpdHash_SolSkillLvAoi() { refresh(kBlueSkills); }
void CheckHuseiTisakuApp::UpdHash_SolSkillLvAka() { refresh(kRedSkills); }

void refreshAllWatchers() {
  // A double that still lies inside its band keeps the old band here too.
  CheckHuseiTisaku::UpdHash();
  for (const CollectionSlot slot : {kItems, kSoldiers, kHeroSkills, kBlueSkills, kRedSkills}) refresh(slot);
}

}  // namespace quarvel
