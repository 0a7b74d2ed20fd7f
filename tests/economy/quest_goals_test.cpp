/*
 * Draws quest goals with a fixed random source to pin down the exact courses, then draws hundreds
 * of varied quests to check the rules that hold whatever the draw. A last test reads goals back
 * from a record with gaps.
 */
#include "economy/quests/quest_goals.h"

#include <gmock/gmock.h>

#include "engine/random.h"
#include "save/records/records.h"

namespace quarvel {
namespace {

using testing::ElementsAre;

// Picks one field of the first seven goals through a member pointer. There must be at least seven,
// since the span does not check.
std::vector<int> firstSeven(const std::vector<QuestGoal>& goals, int QuestGoal::*field) {
  std::vector<int> values;
  for (const QuestGoal& goal : std::span(goals).first(7)) values.push_back(goal.*field);
  return values;
}

TEST(QuestGoals, WithTheLowestDrawsAreTheBareClimbsOfEachCourse) {
  Random::setSource([] { return 0.0; });
  const auto brief = drawQuestGoals({.seconds = 600});
  EXPECT_THAT(firstSeven(brief, &QuestGoal::floor), ElementsAre(20, 40, 50, 70, 100, 140, 210));
  // The fourth goal pays a chest in place of a crystal, so the two lists complement each other.
  EXPECT_THAT(firstSeven(brief, &QuestGoal::crystals), ElementsAre(1, 1, 1, 0, 1, 1, 1));
  EXPECT_THAT(firstSeven(brief, &QuestGoal::chests), ElementsAre(0, 0, 0, 1, 0, 0, 0));
  EXPECT_EQ(brief[3].chestFloor, 270);
  EXPECT_EQ(drawQuestGoals({.seconds = 480})[3].chests, 2);

  EXPECT_THAT(firstSeven(drawQuestGoals({.seconds = 660}), &QuestGoal::floor),
              ElementsAre(30, 50, 60, 100, 140, 220, 300));
  EXPECT_THAT(firstSeven(drawQuestGoals({.seconds = 600, .veteran = true}), &QuestGoal::floor),
              ElementsAre(100, 120, 140, 170, 190, 240, 290));
}

TEST(QuestGoals, AlwaysRiseAndPaySomethingWithinTheLimits) {
  for (int quest = 0; quest < 600; ++quest) {
    // Runs through lengths from 480 to 780 seconds in steps of 60, with every fifth quest a
    // veteran's.
    const QuestSetting setting{480 + quest % 6 * 60, quest % 5 == 0, quest % 10 == 0, 100 + 4 * quest, quest};
    const auto goals = drawQuestGoals(setting);
    ASSERT_EQ(goals.size(), 50u);
    int below = 0;
    int bigPiles = 0;
    for (const QuestGoal& goal : goals) {
      // The exchange returns the previous floor and stores this one, so floors must rise strictly,
      // starting above 0.
      ASSERT_GT(goal.floor, std::exchange(below, goal.floor));
      ASSERT_GT(goal.crystals + goal.chests, 0);
      ASSERT_LE(goal.crystals, 2);
      ASSERT_LE(goal.chests, setting.veteran ? 5 : 2);
      ASSERT_EQ(goal.chestFloor > 0, goal.chests > 0);
      ASSERT_EQ(goal.chestFloor % 10, 0);
      ASSERT_LT(goal.chestFloor, 2070);
      bigPiles += goal.chests > 3;
    }
    // A pile of four or five chests may occur once in a quest. The limit of two above already
    // rules it out for anyone but a veteran.
    ASSERT_LE(bigPiles, 1);
  }
}

TEST(QuestGoals, ReadAsFarAsADamagedSaveHasThem) {
  GuildBousiQuest quest;
  // The list of floors decides how many goals there are. The second has no crystal entry and
  // neither has chests, so what is missing reads as zero.
  quest.kuriaLine = {{20, 40}};
  quest.housyuCrystal = std::vector{2};
  const auto goals = savedGoals(quest);
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0].crystals, 2);
  EXPECT_EQ(goals[1].crystals + goals[1].chests, 0);
}

}  // namespace
}  // namespace quarvel
