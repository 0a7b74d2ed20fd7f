#include "online/web/endpoints.h"

#include <fmt/format.h>

#include "platform/device/settings.h"

namespace quarvel {

std::string baseAddress(std::string_view setting) {
  std::string address = platform::settings().text(setting);
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string Endpoint::url() const {
  // The info server has always been addressed with a doubled slash.
  const std::string base =
      server == Server::Main ? baseAddress("online.main_server") : baseAddress("online.info_server") + '/';
  return base + std::string(path);
}

const std::string& Endpoint::requestKey() const {
  return platform::settings().text(fmt::format("online.keys.{}", keyName));
}

}  // namespace quarvel
