#include "platform/replay/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Opens a regular file to read; anything else is refused unopened for
// good: opening a FIFO could wait forever for its writer, and reading a
// device might never end. Empty, with why in error, on failure.
std::shared_ptr<Descriptor> OpenRegularFile(const std::string& path, std::string& error) {
  auto file = std::make_shared<Descriptor>(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status;
  if (file->fd() < 0 || ::fstat(file->fd(), &status) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
    return nullptr;
  }
  ::fcntl(file->fd(), F_SETFL, 0);  // a regular file's reads may wait as usual
  return file;
}

// Reads into `into` from a file, again when a signal breaks in.
long ReadSome(int fd, std::span<uint8_t> into) {
  for (;;) {
    const ssize_t n = ::read(fd, into.data(), into.size());
    if (n >= 0 || errno != EINTR) return long(n);
  }
}

}  // namespace

std::unique_ptr<RecordingReader> OpenRecording(const std::string& path, std::string_view programVersion,
                                               std::string& error) {
  const std::shared_ptr<Descriptor> file = OpenRegularFile(path, error);
  if (!file) {
    error = path + ": " + error;
    return nullptr;
  }
  auto reader = std::make_unique<RecordingReader>(
      [file](std::span<uint8_t> into) { return ReadSome(file->fd(), into); });
  if (!reader->ReadHeader(programVersion, error)) {
    error = path + ": " + error;
    return nullptr;
  }
  return reader;
}

bool CheckRecording(RecordingReader& reader, std::string& error) {
  Record record;
  for (;;) {
    switch (reader.Read(record, error)) {
      case RecordingReader::Next::Record: continue;
      case RecordingReader::Next::End:
      case RecordingReader::Next::Cut: return true;
      case RecordingReader::Next::Broken: return false;
    }
  }
}

uint64_t FileDigest(const std::string& path) {
  std::string error;
  const std::shared_ptr<Descriptor> file = OpenRegularFile(path, error);
  if (!file) return 0;
  uint64_t digest = 14695981039346656037ull;
  std::vector<uint8_t> chunk(1 << 16);
  for (;;) {
    const long n = ReadSome(file->fd(), chunk);
    if (n < 0) return 0;
    if (n == 0) return digest;
    for (long i = 0; i < n; ++i) digest = (digest ^ chunk[size_t(i)]) * 1099511628211ull;
  }
}
