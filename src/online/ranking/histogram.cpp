/*
 * Fetches a ranking once and answers later calls from `dataDict_`, in both cases through a delayed
 * callback. `isSending_` stays set until that callback runs. An empty `dataDict_` stands for
 * failure, so the next call fetches again. The copy does not remember its endpoint, so each object
 * must serve a single ranking.
 */
#include "online/ranking/histogram.h"

#include <limits>

#include "battle/enemies/enemy_manager.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/while_alive.h"
#include "foundation/scene/frame_callbacks.h"

namespace quarvel {
namespace {

constexpr float kShortestDelay = 1.6f;
constexpr float kDelayRange = 0.7f;
constexpr int kLargestInt = std::numeric_limits<int>::max();

}  // namespace

void RankingServerMana::GetRank(ResultAction res, int myVal, int type, const Endpoint& url, const WebFields& add) {
  if (isSending_) return;
  isSending_ = true;
  // From 1.6 to 2.3 seconds before a request is sent; an answer from the copy takes half of that.
  const float delay = kShortestDelay + kDelayRange * Random::value();
  const auto answer = [this, res, myVal, type] {
    if (LifeApp::IsQuit()) return;
    isSending_ = false;
    // The pointer leads into this object, so a receiver that outlives it must copy the histogram.
    dataDict_.empty() ? res(nullptr, -1, type) : res(&dataDict_, myVal, type);
  };
  if (!dataDict_.empty()) {
    delayedCall(*this, delay / 2, answer);
    return;
  }
  const int highestKey = url == QORURL::url_Ranking1 ? EnemyFloorManager::ZissouFloorIndex + 2 : kLargestInt;
  const auto received = whileAlive(*this, [this, answer, highestKey](const WebReply& reply) {
    read(reply.text("outstr"), highestKey);
    answer();
  });
  delayedCall(*this, delay, [=, failed = whileAlive(*this, answer)] { QORwww::POST(received, failed, url, add); });
}

// "[5:10,6:3]". A count that cannot be true spoils the whole reply, as a lasting coin bonus would be made of it.
void RankingServerMana::read(std::string_view entries, int highestKey) {
  if (entries.starts_with('[')) entries.remove_prefix(1);
  entries = entries.substr(0, entries.find(']'));
  for (const std::string_view entry : splitAt(entries, ',')) {
    const std::vector<std::string_view> parts = splitAt(entry, ':');
    if (parts.size() < 2) continue;
    const std::optional<int> key = parseInteger(parts[0]);
    const std::optional<int> count = parseInteger(parts[1]);
    if (!key || !count || *key > highestKey) continue;
    // Repeated keys add up: "5:10,5:3" gives 13 players for 5.
    int& players = dataDict_[*key];
    // Subtracting on the right tests the sum without overflowing. Clearing also drops the entries
    // already read, and the caller gets null.
    if (*count < 0 || *count > kLargestInt - players) return dataDict_.clear();
    players += *count;
  }
}

}  // namespace quarvel
