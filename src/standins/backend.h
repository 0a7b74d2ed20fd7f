#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "standins/database.h"
#include "standins/local_server.h"

namespace quarvel {

// Stands in for the game backend: accounts, user data, title data, time and each player's file store. Tickets and
// upload addresses last as long as this object; they are never written down.
class LocalBackend : public LocalServer {
 public:
  // `address` is what upload addresses start with: empty while the backend is called in process.
  explicit LocalBackend(const std::filesystem::path& folder, std::string address = {});

  // Whether a bare path is one of the backend's.
  static bool serves(std::string_view path);

 private:
  using Json = nlohmann::json;
  struct Upload {
    std::string player;
    std::string name;
  };

  platform::HttpResponse answer(std::string_view path, const platform::HttpRequest& request) override;
  Json call(std::string_view path, const platform::HttpRequest& request);
  platform::HttpResponse receiveUpload(std::string_view path, const platform::HttpRequest& request);

  Json logIn(const Json& request);
  Json tellTime(const std::string& player, const Json& request);
  Json tellTitleData(const std::string& player, const Json& request);
  Json keepUserData(const std::string& player, const Json& request);
  Json keepDisplayName(const std::string& player, const Json& request);
  Json keepEvent(const std::string& player, const Json& request);
  Json keepStatistics(const std::string& player, const Json& request);
  Json initiateUploads(const std::string& player, const Json& request);
  Json abortUploads(const std::string& player, const Json& request);
  Json finalizeUploads(const std::string& player, const Json& request);

  void keep(const std::string& player, std::string_view kind, std::string_view key, std::string_view value);
  void closeUpload(const std::string& player, const std::string& name);

  std::string address_;
  Database database_;
  // From the secret to its player or its upload.
  std::map<std::string, std::string, std::less<>> tickets_;
  std::map<std::string, std::string, std::less<>> entityTokens_;
  std::map<std::string, Upload, std::less<>> uploads_;
};

}  // namespace quarvel
