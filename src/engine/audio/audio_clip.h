#pragma once

#include <filesystem>
#include <string_view>

namespace quarvel {

// A sound: one Ogg Vorbis file under the audio folder. Clips last as long as the program.
struct AudioClip {
  static void setFolder(std::filesystem::path folder);
  // `name` is the path without ".ogg". A missing or broken file is a FatalError.
  static const AudioClip* get(std::string_view name);

  std::filesystem::path file;
  float seconds = 0;
  int rate = 44100;  // Frames a second; the mixer's own rate unless the file says otherwise.
};

}  // namespace quarvel
