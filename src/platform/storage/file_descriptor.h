#pragma once

#include <unistd.h>

namespace platform {

/// Closes an open file of the system when it goes.
class FileDescriptor {
 public:
  /// Takes the result of `open`, also a failed one.
  explicit FileDescriptor(int number) : number(number) {}
  ~FileDescriptor() {
    if (IsOpen()) close(number);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace platform
