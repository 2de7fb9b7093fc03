#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_value.h"

namespace engine {

/// The JSON files of content/, known by names such as "templates/ui/button" and parsed on first
/// use. A name is only ever looked up in this index, never turned into a path.
class ContentFiles {
 public:
  /// The folder of that name beside the running program.
  static std::filesystem::path BesideProgram(std::string_view folder);

  /// Indexes every file below `root`. A file hides an earlier one of the same name.
  void AddFolder(const std::filesystem::path& root);
  /// A file that exists in memory only, for tests.
  void Add(std::string name, std::string text);

  bool Contains(std::string_view name) const { return files.contains(name); }
  /// The names of all files below `folder`, relative to it and sorted.
  std::vector<std::string> List(std::string_view folder) const;
  /// Throws `ContentError` for a file that is missing, unreadable or not JSON.
  ContentValue Read(std::string_view name);

 private:
  struct File {
    std::filesystem::path path;
    std::string text;
    std::optional<Json> parsed;
  };

  std::map<std::string, File, std::less<>> files;
};

}  // namespace engine
