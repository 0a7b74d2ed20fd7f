#pragma once

// The guard against memory editors (husei taisaku: measures against cheating). Each watcher keeps a masked shadow of
// a saved value, and once a frame silently puts the shadow back if the value differs. So every legitimate change must
// be followed at once by an `UpdHash`, which SaveDatMediator sees to.
namespace quarvel {

// Watches single values, from a scene object that it makes with its first watcher.
class CheckHuseiTisaku {
 public:
  // Makes that object unless it exists.
  static void SetSingletonInst();

  // Starts watching a value as it is now and returns the watcher's id, which `setAct` is given along with the value
  // to put back. An int must match exactly; a double may drift within a narrow band.
  static int CreateParameter(int (*valFunc)(), void (*setAct)(int value, int id));
  static int CreateParameter(double (*valFunc)(), void (*setAct)(double value, int id));

  // Accepts all values, or those with one id, as they are now.
  static void UpdHash();
  static void UpdHash(int id);
};

// Watches the five collections of levels. Only their sums are compared, which keeps the check cheap.
class CheckHuseiTisakuApp {
 public:
  // Makes the scene object that checks them unless it exists.
  static void SetSingletonInst();

  static void CreateGetItemLv();
  static void CreateSoldierLV();
  static void CreateHeroSkillLv();
  static void CreateSolSkillLvAoi();
  static void CreateSolSkillLvAka();

  // Each accepts its collection as it is now, and does nothing before its watcher is created.
  static void UpdHash_GetItemLv();
  static void UpdHash_SoldierLV();
  static void UpdHash_HeroSkillLv();
  static void UpdHash_SolSkillLvAoi();
  static void UpdHash_SolSkillLvAka();
};

// Accepts every watched value as it is now: for code that replaces the cloud record as a whole.
void refreshAllWatchers();

}  // namespace quarvel
