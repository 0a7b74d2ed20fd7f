// quarvel-fuzz NAME FOLDER [libFuzzer's options and files] feeds one of the game's readers. The folder gets a home
// for the game and the seeds. tools/fuzz/run is the usual way to start it.

#include <fmt/format.h>

#include <fstream>
#include <map>

#include "fuzz/fuzzers.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const uint8_t* data, size_t size));

namespace quarvel {

size_t takeChoice(std::string_view& input, size_t count) {
  // An empty input counts as choice 0 and stays empty, so callers need no check of their own.
  if (input.empty()) return 0;
  const auto choice = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  // The remainder lets every byte choose something: 200 with a count of 64 gives 8.
  return choice % count;
}

// The reverse of `takeChoice`, as long as the choice is below its count and fits in a byte.
std::string withChoice(size_t choice, std::string_view input) { return static_cast<char>(choice) + std::string(input); }

void require(bool holds, std::string_view what) {
  if (holds) return;
  fmt::print(stderr, "It does not hold that {}.\n", what);
  std::abort();
}

}  // namespace quarvel

int main(int argc, char** argv) {
  using namespace quarvel;
  const std::map<std::string_view, Fuzzer (*)(Driver&)> fuzzers = {
      {"save", saveFuzzer},   {"backup", backupFuzzer},        {"key-store", keyStoreFuzzer},
      {"reply", replyFuzzer}, {"title-data", titleDataFuzzer}, {"rich-text", richTextFuzzer},
  };
  if (argc < 3 || !fuzzers.contains(argv[1])) {
    fmt::print(stderr, "usage: quarvel-fuzz NAME FOLDER [libFuzzer's options and files]\n");
    return 1;
  }

  const std::filesystem::path folder = argv[2];
  // Each run starts the game without an earlier save, while the seeds folder is kept and its
  // numbered files are overwritten.
  std::filesystem::remove_all(folder / "home");
  std::filesystem::create_directories(folder / "seeds");
  World world;
  Driver driver(folder / "home", world);
  // Static, because the callback below must be a plain function pointer and so cannot capture it.
  static const Fuzzer fuzzer = fuzzers.at(argv[1])(driver);
  for (size_t i = 0; i < fuzzer.seeds.size(); ++i) {
    std::ofstream(folder / "seeds" / std::to_string(i), std::ios::binary) << fuzzer.seeds[i];
  }

  // Hides NAME and FOLDER from libFuzzer: `quarvel-fuzz save out -runs=9` becomes `quarvel-fuzz
  // -runs=9`, and argc falls from 4 to 2.
  argv[2] = argv[0];
  argv += 2;
  argc -= 2;
  return LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
    fuzzer.feed({reinterpret_cast<const char*>(data), size});
    return 0;
  });
}
