#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quarvel {

// The machine id (MID), which the web server issues for a player id and under which it files everything else. The
// component asks for it at its start, and once a minute for as long as there is none.
class GetMIDMana : public Component {
 public:
  // 0 or less is none; `isNet` then asks the server.
  static double GetMID(bool isNet);
  static bool IsGet() { return GetMID(false) > 0; }
  // Logs an error when there is none.
  static std::string GetMIDStr();
  // Asks the server unless the id is known. `func` gets the answer, or -1.
  static void GetMIDNet(std::function<void(double)> func = {});

 private:
  void start() override { GetMID(true); }
  void update() override;

  float MIDNotGet_ReGetTime_ = 0;  // Seconds since the last request.
};

}  // namespace quarvel
