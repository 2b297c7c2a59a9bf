// The run-time library's exception classes: every failure the platform
// reports carries a message meant for the player.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A file that cannot be opened.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// Data that is not a valid picture.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};
