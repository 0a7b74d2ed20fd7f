#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// The game code's two log channels. They write only while the switch `isDebugLogALL` is on; nothing depends on them.
struct QORLog {
  static void Game(std::string_view t);
  static void SystemOther(std::string_view t);
  // The log is plain text, so the colour is dropped.
  static std::string SetLogC(std::string_view str, std::string_view /*colour*/) { return std::string(str); }
};

// Containers as one line of a log message.
struct QORLogStr {
  // "[1,2,3]" for a sequence, "[1:2,3:4]" for a map.
  template <class Container>
  static std::string GetStr(const Container& t) {
    return bracketed(t, [](const auto& element) { return elementText(element); });
  }

  // A record member without a value reads as an empty one.
  template <class Container>
  static std::string GetStr(const std::optional<Container>& t) {
    return t ? GetStr(*t) : "[]";
  }

  // "[a,b]": the keys of a map.
  template <class Map>
  static std::string GetStrKey(const Map& t) {
    return bracketed(t, [](const auto& pair) { return elementText(pair.first); });
  }

  // "1:2,3:4,"
  template <class Map>
  static std::string GetStrDict(const Map& d) {
    std::string text;
    for (const auto& pair : d) text += elementText(pair) + ',';
    return text;
  }

 private:
  template <class T>
  static std::string elementText(const T& element) {
    if constexpr (requires { element.second; }) {
      return fmt::format("{}:{}", element.first, element.second);
    } else {
      return fmt::format("{}", element);
    }
  }

  template <class Container, class ToText>
  static std::string bracketed(const Container& container, ToText toText) {
    std::string text = "[";
    std::string_view separator;
    for (const auto& element : container) {
      text.append(separator).append(toText(element));
      separator = ",";
    }
    return text + ']';
  }
};

}  // namespace quarvel
