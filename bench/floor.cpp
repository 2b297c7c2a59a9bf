#include "bench/floor.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numeric>

Floor::Floor(std::initializer_list<size_t> copies) {
  for (size_t bytes : copies) {
    copies_.push_back({std::vector<unsigned char>(bytes, 1), std::vector<unsigned char>(bytes, 0)});
  }
}

size_t Floor::Bytes() const {
  return std::accumulate(copies_.begin(), copies_.end(), size_t{0},
                         [](size_t sum, const Copy& copy) { return sum + copy.from.size(); });
}

void Floor::Run() {
  for (Copy& copy : copies_) {
    std::memcpy(copy.to.data(), copy.from.data(), copy.from.size());
    benchmark::DoNotOptimize(copy.to.data());
  }
  benchmark::ClobberMemory();
}

Floor TickFloor(int screenScale) {
  if (screenScale <= 0) return Floor{kPlayfieldBytes, kPlayfieldBytes};
  return Floor{kPlayfieldBytes, kPlayfieldBytes, kPlayfieldBytes * size_t(screenScale * screenScale)};
}

namespace {

// The last-level cache of the first processor as the kernel lists it (the C
// library's figure is the whole host's on some virtual machines); 0 if unknown.
size_t LastLevelCacheBytes() {
  std::ifstream file("/sys/devices/system/cpu/cpu0/cache/index3/size");
  size_t kib = 0;
  return file >> kib ? kib << 10 : 0;
}

}  // namespace

void EvictCaches() {
  // Four times the last-level cache, and no less than 32 MiB.
  static const size_t bytes = std::max<size_t>(32u << 20, 4 * LastLevelCacheBytes());
  static std::vector<uint64_t> buffer(bytes / sizeof(uint64_t), 1);
  constexpr size_t kLine = 64 / sizeof(uint64_t);
  uint64_t sum = 0;
  for (size_t i = 0; i < buffer.size(); i += kLine) sum += buffer[i];
  benchmark::DoNotOptimize(sum);
}
