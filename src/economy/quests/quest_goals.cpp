/*
 * Draws the goals of a quest and converts them to and from the lists of the save. drawQuestGoals
 * lays out the floors first, because the rewards are drawn from each goal's floor. It then fixes
 * the first rewards, draws the others one by one, and for a veteran quest adds chests at the end.
 * The player's records enter once, through the Stretch that all climbs of the quest share. Floors
 * are multiples of 10 and strictly ascend, which callers that look for the last goal reached
 * depend on.
 */
#include "economy/quests/quest_goals.h"

#include "engine/random.h"
#include "foundation/collections.h"
#include "save/records/records.h"

namespace quarvel {

namespace {

// Quest lengths are whole minutes, so 10 minutes (600) is still short and 11 minutes (660) is not.
constexpr int kLongestShortQuest = 659;  // seconds
constexpr int kHighestChestFloor = 2000;
constexpr int kHighestRecord = 100'000;  // keeps a damaged save's record within the arithmetic

bool chance(float probability) { return Random::value() < probability; }
// Integer division truncates towards zero, so 27 gives 20 and -7 gives 0, not -10.
int floor10(int value) { return value / 10 * 10; }
int whole(float value) { return static_cast<int>(value); }

// How the player's records stretch the climbs between goals, in floors.
struct Stretch {
  int early;    // up to 20
  int slight;   // up to 10
  int tens;     // `scale` in whole tens
  int late;     // slight + tens
  float scale;  // about a fiftieth of the records
};

Stretch drawStretch(const QuestSetting& setting) {
  const auto record = [](int floor) { return static_cast<float>(std::clamp(floor, 0, kHighestRecord)); };
  const float strength = 0.45f * record(setting.bestFloor) + 1 + 0.75f * record(setting.bestQuestFloor);
  const auto draw = [strength](float jitter, float divisor) {
    return whole(10 * (Random::range(-jitter, jitter) + strength / divisor));
  };
  const int early = std::min(20, floor10(draw(0.2f, 300)));
  const int slight = std::min(10, floor10(draw(0.2f, 300)));
  const int scale = draw(0.25f, 500);
  // With records near zero the jitter can make the scale negative. It is replaced by 1, since a
  // negative scale would turn the two shares of a climb into a reversed range.
  return {early, slight, floor10(scale), slight + floor10(scale), static_cast<float>(scale >= 0 ? scale : 1)};
}

// The floors from one goal to the next: `base`, a draw up to `spread`, and a draw between two shares of the scale, the
// upper one raised by `slack`.
struct Climb {
  int base;
  // As draws are rounded down, a spread of exactly 20 yields 20 only once in 21. The odd units
  // that courseOf adds make the top ten likelier: 27 yields 20 in 8 draws of 28.
  int spread;
  float lowShare;
  float highShare;
  // Lets a small scale still add a ten: at scale 5, a high share of 1 ends at 5 and adds nothing,
  // but a slack of 6 raises the end to 11.
  float slack = 0;

  // For {20, 0, 0.25, 0.8} at scale 15 the second draw runs from 3 to 12, so the climb is 20
  // floors, or 30 in three cases of ten.
  int draw(float scale) const {
    const int floors = base + (spread > 0 ? randm10(spread) : 0);
    return floors + randm10(lowShare * scale, highShare * scale + slack);
  }
};

struct Course {
  std::vector<Climb> opening;
  // After the opening: the first climb whose bound a random value is below.
  std::vector<std::pair<float, Climb>> later;
};

bool isShort(const QuestSetting& setting) { return !setting.veteran && setting.seconds <= kLongestShortQuest; }

// Each base is a positive multiple of 10, and so is each resulting climb. Keep it so when changing
// the numbers, or goals could share a floor or leave the tens.
Course courseOf(const QuestSetting& setting, const Stretch& s) {
  const Climb second{20, 0, 0.25f, 0.8f};
  // clang-format off
  if (setting.veteran) {
    return {{{100, s.early, 0.2f, 0.8f}, second, {s.slight + 20, s.early, 0.45f, 0.9f, 1},
             {30, s.early + 5, 0.5f, 0.95f, 1}, {s.tens + 20, s.late + 7, 0.6f, 1, 6}},
            {{0.2f, {50, s.late + 4, 0.35f, 0.75f}}, {0.4f, {50, s.late + 6, 0.35f, 0.8f}},
             {0.5f, {30, s.late + 6, 0.35f, 0.8f}}, {0.7f, {20, s.late + 7, 0.35f, 0.8f}},
             {1.0f, {70, s.late, 0.3f, 0.6f}}}};
  }
  const Climb third{s.slight + 10, s.early, 0.45f, 0.9f, 1};
  const Climb leap{s.tens + 40, s.late + 7, 0.6f, 1, 6};
  if (isShort(setting)) {
    return {{{20, s.early, 0.25f, 0.8f}, second, third, {20, s.early + 5, 0.5f, 0.9f, 1},
             {30, s.late + 6, 0.55f, 1, 2}, leap},
            {{0.2f, {70, s.late + 4, 0.35f, 0.8f}}, {0.5f, {60, s.late + 6, 0.35f, 0.8f}},
             {0.65f, {50, s.late + 8, 0.35f, 0.8f}}, {1.0f, {80, s.late, 0.35f, 0.7f}}}};
  }
  return {{{30, s.early, 0.2f, 0.8f}, second, third, {40, s.early + 5, 0.5f, 0.95f, 1}, leap},
          {{0.2f, {80, s.late + 4, 0.35f, 0.75f}}, {0.5f, {70, s.late + 6, 0.35f, 0.8f}},
           {0.65f, {60, s.late + 7, 0.35f, 0.8f}}, {1.0f, {90, s.late, 0.3f, 0.6f}}}};
  // clang-format on
}

// The bounds are cumulative: 0.2, 0.5, 0.65 and 1 stand for chances of 20, 30, 15 and 35 percent.
// The search stops before the last entry, which is therefore the fallback for whatever value is
// left. The list must not be empty.
const Climb& drawLaterClimb(const Course& course) {
  const float value = Random::value();
  const auto isAbove = [value](const auto& entry) { return value < entry.first; };
  return std::find_if(course.later.begin(), course.later.end() - 1, isAbove)->second;
}

void drawFloors(std::span<QuestGoal> goals, const QuestSetting& setting) {
  const Stretch stretch = drawStretch(setting);
  const Course course = courseOf(setting, stretch);
  int floor = 0;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    floor += (i < course.opening.size() ? course.opening[i] : drawLaterClimb(course)).draw(stretch.scale);
    goals[i].floor = floor;
  }
}

// The first goals pay a crystal each, and the one after them chests. Returns the number of goals settled.
int setFirstRewards(std::span<QuestGoal> goals, const QuestSetting& setting) {
  // A veteran quest never counts as short, whatever its length, so it has two crystal goals.
  const int crystalGoals = isShort(setting) ? 3 : 2;
  for (QuestGoal& goal : goals.first(crystalGoals)) goal.crystals = 1;

  QuestGoal& goal = goals[crystalGoals];
  // Two chests are certain up to 8 minutes, likely at 9, and otherwise left to veteran quests.
  const bool generous = setting.veteran || setting.seconds <= 480 || (setting.seconds <= 540 && chance(0.6f));
  goal.chests = generous ? 2 : 1;
  // A goal at floor 100 draws from 180 up to 280 and adds 120, so its chests count as from floor
  // 300 to 390.
  goal.chestFloor = floor10(Random::range(goal.floor + 80, 2 * goal.floor + 80) + 120);
  return crystalGoals + 1;
}

int drawTopChestFloor() { return kHighestChestFloor + Random::range(0, 70); }

// The chests of every fiftieth floor are the best ones, so some just miss it.
int sometimesPastFiftieth(int floor) { return floor % 50 == 0 && chance(0.3f) ? floor + 10 : floor; }

int drawChestFloor(int goalFloor, float reach) {
  int floor = Random::range(goalFloor, whole(1.35f * static_cast<float>(goalFloor) + 150)) + 150;
  // Above each knee a quarter of the excess is taken off, on the value already reduced by the
  // knees before, so their order matters. 2000 becomes 1700 at the first knee and 1575 at the
  // second, and then stays below the third.
  for (const int knee : {800, 1200, 1600}) {
    if (floor >= knee) floor = whole(0.75f * static_cast<float>(floor) + 0.25f * static_cast<float>(knee));
  }
  if (floor >= kHighestChestFloor) floor = drawTopChestFloor();

  // With a reach of 1 this holds for a quarter of the draws; a smaller reach makes it rarer, so
  // early goals get fewer chests from a fiftieth floor.
  const bool toFiftieth = Random::range(0.0f, reach) >= 0.75f && floor >= 200;
  return sometimesPastFiftieth(floor - floor % (toFiftieth ? 50 : 10));
}

void drawReward(QuestGoal& goal, int index, bool veteran) {
  static constexpr int kMostOfAKind = 2;
  // One or two, the second likelier the higher the goal. At 0.0032 per floor, goal 500 draws up to
  // 1.6, so 1.0 and above, three draws in eight, gives two. Below floor 312 the answer is one.
  const auto amount = [&goal](float perFloor) {
    return std::min(kMostOfAKind, whole(Random::range(0.0f, perFloor * static_cast<float>(goal.floor))) + 1);
  };
  // Grows with the index and is full from index 6 on. A smaller reach cuts off the top of the
  // luck, where chests and crystals come together.
  const float reach = std::min(1.0f, 0.05f * static_cast<float>(index) + 0.7f);
  const float luck = Random::range(0.0f, reach) + (veteran ? 0.05f : 0);

  // At full reach, 48 percent of goals pay crystals only, 34 percent chests only and 18 percent
  // both. The veteran's 0.05 moves five points from the first group to the last.
  if (luck < 0.48f) {
    goal.crystals = amount(0.0032f);
    return;
  }
  if (luck < 0.82f) {
    goal.chests = amount(0.0065f);
  } else {
    goal.chests = amount(0.005f);
    goal.crystals = amount(0.0024f);
  }
  goal.chestFloor = drawChestFloor(goal.floor, reach);
}

void addChestsToMostGoals(std::span<QuestGoal> goals) {
  constexpr float kSkipChance = 0.225f;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    QuestGoal& goal = goals[i];
    // Goals that already have chests keep them. Indices 0 to 4 are not skipped by chance, 5 to 11
    // are at 22.5 percent, and from 12 on a second roll brings that to about 40 percent.
    if (goal.chests > 0 || (i >= 5 && chance(kSkipChance)) || (i >= 12 && chance(kSkipChance))) continue;
    goal.chests = chance(0.4f) ? 2 : 1;
    const int floor = goal.floor + Random::range(0, 100);
    goal.chestFloor = sometimesPastFiftieth(floor10(floor < kHighestChestFloor ? floor : drawTopChestFloor()));
  }
}

// One goal may keep more than three chests, and each further pile of three is likelier to lose one.
void trimPiles(std::span<QuestGoal> goals) {
  constexpr int kPile = 3;
  constexpr std::array kCutChances = {0.26f, 0.22f, 0.3f};
  bool hasBigPile = false;
  std::size_t piles = 0;
  for (QuestGoal& goal : goals) {
    if (goal.chests < kPile) continue;
    // The exchange runs only for a pile above three, so the first such pile sets the flag and
    // later ones are cut to three.
    if (goal.chests > kPile && std::exchange(hasBigPile, true)) goal.chests = kPile;
    // One roll for each earlier pile, at most three: the first pile faces none, the second 26
    // percent, the third about 42 percent in all, and the fourth and later about 60.
    for (const float cut : std::span(kCutChances).first(std::min(piles, kCutChances.size()))) {
      if (chance(cut)) goal.chests = kPile - 1;
    }
    ++piles;
  }
}

// A goal with two chests ends with three to five before trimming. The chests of
// addChestsToMostGoals come after this loop and so get no extra ones, and trimPiles must run last
// to see the final counts.
void addVeteranChests(std::span<QuestGoal> goals, bool firstVeteran) {
  for (QuestGoal& goal : goals) {
    if (goal.chests == 0) continue;
    ++goal.chests;
    for (const float extra : {0.35f, 0.15f}) goal.chests += chance(extra);
  }
  if (firstVeteran || chance(0.25f)) addChestsToMostGoals(goals);
  trimPiles(goals);
}

// The saved lists, each with the field of a goal that it holds.
constexpr std::pair<std::optional<std::vector<int>> GuildBousiQuest::*, int QuestGoal::*> kSavedLists[] = {
    {&GuildBousiQuest::kuriaLine, &QuestGoal::floor},
    {&GuildBousiQuest::housyuCrystal, &QuestGoal::crystals},
    {&GuildBousiQuest::housyuRedBoxTimes, &QuestGoal::chests},
    {&GuildBousiQuest::housyuRedBoxFloor, &QuestGoal::chestFloor},
};

}  // namespace

std::vector<QuestGoal> savedGoals(const GuildBousiQuest& quest) {
  // The floor list decides how many goals there are. Without it the result is empty, whatever the
  // other lists hold; if another list is absent, its field stays 0.
  std::vector<QuestGoal> goals(quest.kuriaLine ? quest.kuriaLine->size() : 0);
  for (const auto& [list, field] : kSavedLists) {
    if (!(quest.*list)) continue;
    for (int i = 0; i < std::ssize(goals); ++i) goals[i].*field = Get_ForceID_No0(*(quest.*list), i);
  }
  return goals;
}

void storeGoals(GuildBousiQuest& quest, std::span<const QuestGoal> goals) {
  for (const auto& [list, field] : kSavedLists) {
    std::vector<int> values;
    for (const QuestGoal& goal : goals) values.push_back(goal.*field);
    // An absent list, not an empty one, marks that there is no quest to resume or pay.
    quest.*list = goals.empty() ? std::nullopt : std::optional(std::move(values));
  }
}

// The upper end of an integer range is exclusive, hence the + 1. From 0 to 7 the result is always
// 0.
int randm10(int min, int max) { return std::max(0, floor10(Random::range(min, max + 1))); }
int randm10(int max) { return randm10(0, max); }
int randm10(float minf, float maxf) { return randm10(whole(minf), whole(maxf)); }

std::vector<QuestGoal> drawQuestGoals(const QuestSetting& setting) {
  std::vector<QuestGoal> goals(kQuestGoals);
  drawFloors(goals, setting);
  // Starts at index 4 for a short quest and 3 for others, just after the goals with fixed rewards.
  for (int i = setFirstRewards(goals, setting); i < kQuestGoals; ++i) drawReward(goals[i], i, setting.veteran);
  if (setting.veteran) addVeteranChests(goals, setting.firstVeteran);
  return goals;
}

}  // namespace quarvel
