#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/network/http.h"

namespace quarvel {

// What the local web server and the local backend share: they take a request whose `url` is a bare path, and their
// clock and their failing are settings, read at every request.
class LocalServer {
 public:
  virtual ~LocalServer() = default;

  // Never throws: a fault of the server's own is status 500.
  platform::HttpResponse handle(const platform::HttpRequest& request);

  // Whole Unix seconds.
  static std::int64_t now();

 protected:
  explicit LocalServer(std::string failSetting) : failSetting_(std::move(failSetting)) {}

  // Empty when there is no such field.
  static std::string_view valueOf(const platform::HttpFields& fields, std::string_view name);

 private:
  // `path` starts with a single slash.
  virtual platform::HttpResponse answer(std::string_view path, const platform::HttpRequest& request) = 0;

  std::string failSetting_;
};

}  // namespace quarvel
