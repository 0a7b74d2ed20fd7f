#pragma once

namespace quarvel {

// The animation of a newly opened floor: in 16 stages it stretches past its height, springs back and settles.
class FloorGrowth {
 public:
  struct Pose {
    float scale;  // vertical
    bool finished;
  };

  // Leaves out the stages before this one.
  void skipTo(int stage);
  // Moves on by at most one stage. After the last it is ready for the next floor.
  Pose advance(float step);

 private:
  int floorAnimeMode = 0;
  float floorAnimeTime = 0;  // 0 to 1 within the stage
};

}  // namespace quarvel
