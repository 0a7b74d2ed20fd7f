#pragma once

#include <set>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace quarvel {

// Reads what is on the screen as a player would, and fails the running test for each text that is unfinished, does not
// fit, is too small to read or runs into another. With QUARVEL_PICTURES set to a folder, it also leaves a picture of
// each stop there.
class Proofreader {
 public:
  Proofreader(Driver& driver, std::string picturePrefix) : driver_(driver), picturePrefix_(std::move(picturePrefix)) {}

  // `stop` names the view in failures and pictures. Only the first reading of a stop is pictured.
  void read(const std::string& stop);
  // Reads once the window of that name has opened and settled.
  void readWindow(std::string_view window, const std::string& stop);

  // The names of the scene's windows that no reading has met.
  std::set<std::string> unseenWindows() const;

 private:
  void checkText(const Widget& text, const std::string& stop);
  void checkApart(const Widget& a, const Widget& b, const std::string& stop);
  void complain(const std::string& stop, const std::string& fault);

  Driver& driver_;
  std::string picturePrefix_;
  std::set<std::string> stops_;
  std::set<std::string> faults_;
  std::set<const GameObject*> seenLayers_;
};

}  // namespace quarvel
