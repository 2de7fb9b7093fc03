#pragma once

#include <deque>
#include <map>

#include "framework/statistics/stat.h"

namespace game {

/// The tree of all statistics: per city, per department of each city, per car, and their totals.
/// Its shape is fixed; loading only changes the values.
class Statistics {
 public:
  static constexpr char IdSeparator = '-';

  Statistics();
  Statistics(const Statistics&) = delete;
  Statistics& operator=(const Statistics&) = delete;

  /// By a key such as "Level3Stats-OilDepartmentStats-ItemsSold"; null for an unknown one.
  Stat* Find(std::string_view key);
  size_t Count() const { return entries.size(); }

  Json ToJson() const;
  /// What `saved` lacks goes back to its initial value. Throws `JsonError` for a damaged tree.
  void Load(const Json& saved);

 private:
  using Path = std::vector<std::string_view>;

  struct Entry {
    Stat stat;
    bool startsCompleted;
    /// Its place in the saved tree.
    Path path;
  };

  void AddLevelStat(StatId level);
  void AddDepartmentStat(StatId level, LevelStatSubStatId group);
  void AddCarStat(StatId car);
  /// Each total is the statistic of the same id in one of the groups of `totalsIn`.
  void Add(const Path& group, Stat stat, const std::vector<Path>& totalsIn = {});

  std::deque<Entry> entries;
  std::map<std::string, Stat*, std::less<>> statDictionary;
};

}  // namespace game
