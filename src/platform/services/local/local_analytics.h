#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/wall_clock.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_folder.h"

namespace platform {

/// Stands in for the analytics providers: each event becomes a line of analytics.jsonl, and
/// nothing leaves the machine.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  /// A full file becomes the one older copy.
  static constexpr std::string_view kOlderFileName = "analytics.1.jsonl";
  static constexpr size_t kMaxFileBytes = 1 << 20;

  LocalAnalytics(DataFolder& folder, const engine::WallClock& clock, const Faults& faults)
      : folder(folder), clock(clock), faults(faults) {}

  void Start(AnalyticsSink sink, std::string_view key,
             std::function<void(bool isAvailable)> onDone) override;
  bool IsStarted(AnalyticsSink sink) const override { return started.contains(sink); }
  void SetUserId(AnalyticsSink sink, std::string_view id) override { userIds[sink] = id; }
  void Send(AnalyticsSink sink, const AnalyticsEvent& event) override;

  /// Answers the starts asked for in earlier frames.
  void Poll();

 private:
  struct PendingStart {
    AnalyticsSink sink;
    std::function<void(bool)> onDone;
  };

  std::string LineFor(AnalyticsSink sink, const AnalyticsEvent& event) const;

  DataFolder& folder;
  const engine::WallClock& clock;
  const Faults& faults;
  std::vector<PendingStart> pendingStarts;
  std::set<AnalyticsSink> started;
  std::map<AnalyticsSink, std::string> userIds;
  bool hasWarned = false;
};

}  // namespace platform
