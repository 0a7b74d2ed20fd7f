#pragma once

#include <vector>

#include "skills/effects/effect.h"

// The effects that take the place of a unit and end by making new ones. The unit manager may refuse those; nobody
// tries again.
namespace quarvel {

// What the new units are made from.
struct UnitSeed {
  int id = 0;
  int floor = 0;
  float x = 0;
  BigDoubleQOR hp;
  BigDoubleQOR atk;
  float myBaseSize = 1;

  // In the unit's place, with shares of its full hit points and of its attack.
  static UnitSeed of(const My& unit, double hpShare, double atkShare);
  Vec2 position() const;
  void create(float plusY) const;
  void create(Vec2 offset, Color tint, float size) const;
};

// A unit's picture with a glow around it. The glow is a child of the picture.
struct Figure {
  SpriteRenderer* picture = nullptr;
  SpriteRenderer* glow = nullptr;

  GameObject& object() const { return picture->object(); }
  void show(const Sprite* sprite, Color tint, float scale) const;
  void fade(float share) const;
};

// A revival ("sosei"): the fallen soldier rises and fades while its successors grow.
class SolSkill_Sosei : public EasyPoolObjExt {
 public:
  enum class SoseiType {
    通常,                // the saint's: the soldier returns
    人形生物,            // three small homunculi
    未完成のエリクサー,  // the unfinished elixir: frail, but twice as strong
  };

  Figure fallen;
  std::vector<Figure> previews;  // one for each successor

  void ActEffect(const My& unit, SoseiType type);

 private:
  void update() override;
  void createUnits() const;

  UnitSeed seed_;
  SoseiType soseiType = SoseiType::通常;
  float time = 0;
};

// The forbidden duplication ("kinzyu hukusei"): a soldier dissolves into weak grey copies, which drop in one by one.
class SolSkill_KinzyuHukusei : public EasyPoolObjExt {
 public:
  Figure figure;

  void ActEffect(const My& unit, int copies);

 private:
  void update() override;
  // False once the effect has shrunk away.
  bool dropCopies(float dt);

  UnitSeed seed_;
  int create = 0;  // copies made
  int createMax = 0;
  float time = 0;
  float createTime = 0;
  float desroyTime = 0;  // since the last copy
  float srScale = 1;
};

// One portal of the sending to the front ("zensen okuri"). A unit comes out of each of the two, so the soldier is
// doubled.
class SolSkill_ZensenOkuri : public EasyPoolObjExt {
 public:
  enum class End { Departure, Arrival };

  SpriteRenderer* mysr1 = nullptr;  // the unit's picture
  SpriteRenderer* portal = nullptr;

  void ActEffect(const My& unit, End end);

 private:
  void update() override;
  void pose();
  // How high the unit's feet are when it is in the middle of the portal.
  float portalFootY() const;

  UnitSeed seed_;
  End type = End::Departure;
  float time1 = 0;
  float effectY = 0;
  bool isCreate = false;
};

}  // namespace quarvel
