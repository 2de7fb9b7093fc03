#pragma once

#include "engine/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

/// Copies the log to log.txt while it lives.
class LogFile {
 public:
  explicit LogFile(const DataFolder& folder) {
    if (!folder.IsReadOnly()) engine::log::OpenFile(folder.PathOf("log.txt"));
  }
  ~LogFile() { engine::log::CloseFile(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

}  // namespace platform
