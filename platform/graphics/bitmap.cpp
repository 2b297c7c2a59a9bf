#include "platform/graphics/bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "platform/graphics/bmp_file.h"
#include "platform/rtl/exception.h"

namespace {

const char* const kInvalidBitmap = "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";

// Closes a file descriptor when it goes.
struct OpenFile {
  explicit OpenFile(int fd) : fd(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
};

// The bytes of a regular file. Anything else (a folder, a FIFO, a device)
// cannot be opened: opening it without O_NONBLOCK could wait forever for a
// FIFO's writer, and reading it might never end. Larger files than any BMP
// we take are refused unread.
std::vector<uint8_t> ReadRegularFile(const std::string& fileName) {
  const OpenFile file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status;
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    throw EFOpenError("ﾌｧｲﾙ " + fileName + " は開けません");
  }
  if (uint64_t(status.st_size) > kMaxBmpBytes) throw EInvalidGraphic(kInvalidBitmap);
  ::fcntl(file.fd, F_SETFL, 0);  // a regular file's reads may wait as usual
  std::vector<uint8_t> bytes(size_t(status.st_size));
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // an error or a file cut short: what was read is checked as a bitmap
    got += size_t(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

void TBitmap::SetSize(int32_t width, int32_t height) { buffer_.Resize(width, height); }

void TBitmap::LoadFromFile(const std::string& fileName) { LoadFromMemory(ReadRegularFile(fileName)); }

void TBitmap::LoadFromMemory(std::span<const uint8_t> bytes) {
  if (!DecodeBmp(bytes, buffer_)) throw EInvalidGraphic(kInvalidBitmap);
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  const std::vector<uint8_t> bytes = EncodeBmp24(buffer_);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw EFCreateError("ﾌｧｲﾙ " + fileName + " を作成できません");
}
