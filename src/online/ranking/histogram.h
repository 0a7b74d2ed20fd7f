#pragma once

#include <functional>
#include <map>

#include "engine/ref.h"
#include "online/web/web_client.h"

namespace quarvel {

// Fetches the histogram of one ranking from the web server, and answers from its copy ever after.
class RankingServerMana : public Trackable {
 public:
  // From a best floor, or a time in seconds, to the number of players who have it.
  using Histogram = std::map<int, int>;
  // Gets the histogram with the caller's `myVal` and `type`; after a failure null, -1 and `type`.
  using ResultAction = std::function<void(const Histogram* dataDict, int myVal, int type)>;

  // Answers after a second or two. A call during another fetch is dropped.
  void GetRank(ResultAction res, int myVal, int type, const Endpoint& url, const WebFields& add = {});

 private:
  void read(std::string_view entries, int highestKey);

  Histogram dataDict_;
  bool isSending_ = false;
};

}  // namespace quarvel
