/*
 * Keeps an index from names without extension to JSON on disk or in memory, and parses an entry on
 * its first read. The index is sorted, which listing a folder relies on. Values returned refer
 * into it, so they hold only until their entry is replaced.
 */
#include "engine/content/content_files.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{} cannot be read", path.string()));
  return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

fs::path ContentFiles::BesideProgram(std::string_view folder) {
  return fs::read_symlink("/proc/self/exe").parent_path() / folder;
}

void ContentFiles::AddFolder(const fs::path& root) {
  if (!fs::is_directory(root)) throw ContentError(fmt::format("no content at {}", root.string()));
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // Below the root content, content/ui/button.json is indexed as "ui/button".
    const fs::path name = entry.path().lexically_relative(root).replace_extension();
    files[name.generic_string()] = {.path = entry.path()};
  }
}

void ContentFiles::Add(std::string name, std::string text) {
  // The path stays empty, which tells Read to parse the text instead.
  files[std::move(name)] = {.text = std::move(text)};
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
  // With the slash, "ui" does not take in "ui2/x", and all matches stand together in the sorted
  // map.
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> names;
  for (auto file = files.lower_bound(prefix); file != files.end(); ++file) {
    if (!file->first.starts_with(prefix)) break;
    names.push_back(file->first.substr(prefix.size()));
  }
  return names;
}

ContentValue ContentFiles::Read(std::string_view name) {
  const std::string fileName = fmt::format("{}.json", name);
  const auto found = files.find(name);
  if (found == files.end()) throw ContentError(fmt::format("there is no {}", fileName));

  File& file = found->second;
  try {
    // A failed parse stores nothing, so the next read tries again.
    if (!file.parsed) {
      file.parsed =
          Json::Parse(file.path.empty() ? file.text : ReadText(file.path), Json::Syntax::Authored);
    }
  } catch (const JsonError& error) {
    throw ContentError(fmt::format("{}: {}", fileName, error.what()));
  }
  return ContentValue::OfFile(*file.parsed, fileName);
}

}  // namespace engine
