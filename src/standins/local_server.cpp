/*
 * Puts around each service's answer what the local services share: a setting that makes requests
 * fail, a tidied path, and status 500 for an exception.
 */
#include "standins/local_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace quarvel {

platform::HttpResponse LocalServer::handle(const platform::HttpRequest& request) {
  if (platform::settings().flag(failSetting_)) return {.error = "the local service is switched off"};
  // A view into the request's own url; "///Client/x" is cut to "/Client/x".
  std::string_view path = request.url;
  while (path.starts_with("//")) path.remove_prefix(1);
  try {
    return answer(path, request);
  } catch (const std::exception& fault) {
    logWarning(fmt::format("a local service failed: {}", fault.what()));
    return {.status = 500};
  }
}

std::int64_t LocalServer::now() {
  // Rounded down after the offset is added: 99.9 gives 99, and -0.5 gives -1.
  return std::llround(std::floor(platform::unixTime() + platform::settings().number("standins.clock_offset")));
}

std::string_view LocalServer::valueOf(const platform::HttpFields& fields, std::string_view name) {
  // The first field of that name wins.
  const auto found = std::ranges::find_if(fields, [name](const auto& field) { return field.first == name; });
  return found == fields.end() ? std::string_view() : found->second;
}

}  // namespace quarvel
