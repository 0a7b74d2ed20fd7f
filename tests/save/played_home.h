#pragma once

// Plays the real game with the driver in a child process, optionally under the fault injector, and reads what it
// reports. For the tests that mistreat the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/compression.h"
#include "platform/storage/files.h"
#include "save/files/codec.h"
#include "support/temporary_folder.h"

namespace quarvel {

namespace fs = std::filesystem;

// The driver and the injector are built beside the test programs.
inline fs::path besideTheTests(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

struct Played {
  int status = -1;                     // the driver's exit status; -1 when it did not exit
  std::vector<nlohmann::json> states;  // one for each `state` line, in order
  std::string errors;                  // what it wrote on standard error
};

// Runs `script` on `home` with these environment variables added. FAULTS_ROOT, when set, loads the injector.
inline Played play(const fs::path& home, const std::string& script,
                   const std::map<std::string, std::string>& env = {}) {
  const TemporaryFolder io;
  std::ofstream(io / "script") << script;
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (env.contains("FAULTS_ROOT")) {
      setenv("LD_PRELOAD", besideTheTests("fault_injector.so").c_str(), 1);
      setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 0);  // a sanitized driver then takes it too
    }
    const int in = ::open((io / "script").c_str(), O_RDONLY);
    const int out = ::open((io / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open((io / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    const std::string drive = besideTheTests("quarvel-drive");
    execl(drive.c_str(), drive.c_str(), "--home", home.c_str(), "-", nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Played played;
  played.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream out(io / "out");
  for (std::string line; std::getline(out, line);) {
    if (line.starts_with('{')) played.states.push_back(nlohmann::json::parse(line));
  }
  std::stringstream errors;
  errors << std::ifstream(io / "err").rdbuf();
  played.errors = errors.str();
  return played;
}

// A launch that reads the saves and shows the title, and what it loaded.
inline Played launch(const fs::path& home) { return play(home, "wait-for 30 scene == title\nstate\n"); }

// The seconds of play that a cloud record's file holds, or -1 when it holds no record.
inline double playSecondsIn(ByteView file) {
  try {
    const std::optional<Bytes> plain = platform::zlibInflate(DataAES::Dencrypt(file), 4 << 20);
    if (!plain) return -1;
    const SaveV2Data_OnCloud record = SaveManaMessePackV2<SaveV2Data_OnCloud>::ForcedLoad(*plain);
    return record.pto15 ? (*record.pto15)[4] + (*record.pto15)[5] : 0;
  } catch (const std::exception&) {
    return -1;
  }
}

// An old home: a game played for a while, and a temporary file that a run cut short in the middle of a save left.
inline void makeOldHome(const fs::path& home) {
  fs::create_directories(home);
  play(home, "start\nautoplay 40\n");
  std::ofstream(home / "data/v9387.tmp") << "the half of a save";
}

// Pipes and links are copied as what they are.
inline void copyHome(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / entry.path().lexically_relative(from);
    switch (entry.symlink_status().type()) {
      case fs::file_type::fifo:
        if (::mkfifo(target.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + target.string());
        break;
      case fs::file_type::symlink:
        fs::copy_symlink(entry.path(), target);
        break;
      case fs::file_type::directory:
        fs::create_directory(target);
        break;
      default:
        fs::copy_file(entry.path(), target);
    }
  }
}

}  // namespace quarvel
