#pragma once

#include <chrono>
#include <memory>

#include "platform/network/http.h"

namespace quarvel::platform {

struct HttpLimits {
  std::chrono::milliseconds timeout{30'000};
  std::size_t maxReplySize = 1 << 20;
};

// A client on libcurl's multi interface. It speaks only http and https, checks certificates and follows no redirects.
std::unique_ptr<HttpClient> makeCurlClient(HttpLimits limits = {});

}  // namespace quarvel::platform
