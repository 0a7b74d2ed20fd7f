#pragma once

#include <functional>
#include <string>

namespace quarvel {

// A mail to the developers through the web server. The player's problem report and the automatic report of a faulty
// game reset are both one.
struct ReportMail {
  // "I" on iOS, otherwise "A": for a subject line.
  static std::string_view platformLetter();
  // The ids, versions, device and progress, each line ending in "\n".
  static std::string diagnosticLines();

  // `done` may be empty. It is told of a failure, at once, also when the archive cannot be written.
  void send(std::function<void(bool delivered)> done = {}) const;

  std::string subject;
  std::string message;
  std::string machineId;
  bool withArchive = false;  // A ZIP of the data folder.
};

}  // namespace quarvel
