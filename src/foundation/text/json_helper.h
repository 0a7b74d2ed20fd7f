#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

// Reads arrays that a server wraps in an object. Include this from .cpp files only: the JSON header is heavy.
struct JsonHelper {
  // Reads {"Items": [...]} through T's from_json. Any failure gives nothing.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    try {
      return nlohmann::json::parse(json).at("Items").get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
};

}  // namespace quarvel
