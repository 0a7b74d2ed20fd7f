#pragma once

#include <span>
#include <vector>

namespace quarvel {

struct GuildBousiQuest;

inline constexpr int kQuestGoals = 50;

// A floor to reach, and what reaching it pays.
struct QuestGoal {
  int floor = 0;
  int crystals = 0;
  int chests = 0;
  int chestFloor = 0;  // the floor number that the chests count as coming from
};

struct QuestSetting {
  int seconds = 0;
  bool veteran = false;
  bool firstVeteran = false;
  // The player's records. The better they are, the further apart the goals lie.
  int bestFloor = 0;
  int bestQuestFloor = 0;
};

// Draws a quest's goals, from the lowest floor up.
std::vector<QuestGoal> drawQuestGoals(const QuestSetting& setting);

// The saved quest keeps its goals as four lists. Storing no goals drops the lists.
std::vector<QuestGoal> savedGoals(const GuildBousiQuest& quest);
void storeGoals(GuildBousiQuest& quest, std::span<const QuestGoal> goals);

// A uniform draw, both ends included, rounded down to a multiple of 10 and never negative.
int randm10(int min, int max);
int randm10(int max);
int randm10(float minf, float maxf);

}  // namespace quarvel
