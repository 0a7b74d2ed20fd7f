#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "skills/effects/effect.h"

namespace quarvel {

class TableFile;

// A burst over a whole floor, in three layers. It spins as it grows, then plays its frames and hits every enemy of the
// floor once with a share of the whole army's attack.
class FloorBurst : public StripEffect {
 public:
  // `sr` is the first of them.
  std::array<SpriteRenderer*, 3> layers{};

  void ActEffect(int floorIndex);

  // How a burst looks and hits: a row of tables/bursts.tsv.
  struct Style {
    std::array<float, 3> alphas;
    float growthTime;
    float timeMax;  // of the frames
    int damageFrame;
    double damageShare;
    int fadingFrames;  // the last ones, each of which multiplies the alphas by `fadeFactor`
    float fadeFactor;
  };

  // By the name in the first column; throws a TableError on a row that a burst cannot use.
  static std::map<std::string, Style, std::less<>> readStyles(const TableFile& table);
  // The shipped table, read on the first call; throws a TableError if it has no row of that name.
  static const Style& styleOf(std::string_view name);
  // Reads the style of every burst, so that a damaged table shows at the start rather than at the first burst.
  static void checkStyles();

  static constexpr std::string_view kDragonBurst = "dragon_burst";
  static constexpr std::string_view kFlashBurst = "flash_burst";

 protected:
  explicit FloorBurst(std::string_view name) : style_(styleOf(name)) {}

  virtual float growthScale(float progress) const = 0;
  virtual float growthAlpha(int /*step*/) const { return 1; }
  // The frame of the second and third layer.
  virtual int trailingFrame(int index) const { return index; }

 private:
  static constexpr int kNotGrowing = -1;

  void update() override;
  void onFrame(int index) override;
  void grow(float progress);
  void setAlphas(float factor);
  void strike() const;

  const Style style_;
  int enemyFloorIndex = 0;
  bool isDamage = false;
  float time2 = 0;               // of the growth
  int tempIndex2 = kNotGrowing;  // its step
};

// The orange burst of the dragon skill.
class SolSkill_DragonBurst : public FloorBurst {
 public:
  SolSkill_DragonBurst() : FloorBurst(kDragonBurst) {}

 private:
  float growthScale(float progress) const override { return (0.8f + 0.2f * progress) * progress; }
};

// The flash ("senkou") of heaven's decree.
class SolSkill_Senkou : public FloorBurst {
 public:
  SolSkill_Senkou() : FloorBurst(kFlashBurst) {}

 private:
  float growthScale(float progress) const override;
  float growthAlpha(int step) const override { return step < 2 ? 0.3f : step < 4 ? 0.6f : 1; }
  int trailingFrame(int index) const override { return index == 3 || index == 4 ? index - 1 : index; }
};

}  // namespace quarvel
