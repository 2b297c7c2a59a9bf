// What the seed writers share: the folder their command line names, and the
// seed files written into it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>

// The folder named by a seed writer's one argument, made if missing; empty,
// after a usage line on stderr, when the arguments are not one folder.
inline std::filesystem::path SeedFolder(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return {};
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes `bytes` (a string or a vector of bytes) as the file `name` in `folder`.
template <typename Bytes>
void WriteSeed(const std::filesystem::path& folder, const char* name, const Bytes& bytes) {
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
