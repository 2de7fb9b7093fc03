/*
 * Writes analytics events as lines of JSON to a file of limited size. Starts are queued and
 * answered by `Poll`, while events are written at once in `Send`, which swallows file errors.
 */
#include "platform/services/local/local_analytics.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace platform {

using engine::Json;

void LocalAnalytics::Start(AnalyticsSink sink, std::string_view /*key*/,
                           std::function<void(bool)> onDone) {
  pendingStarts.push_back({sink, std::move(onDone)});
}

void LocalAnalytics::Poll() {
  // The queue is emptied before any callback runs, so a callback may call `Start` again; that
  // start waits for the next `Poll`.
  for (const PendingStart& start : std::exchange(pendingStarts, {})) {
    if (!faults.analytics) started.insert(start.sink);
    if (start.onDone) start.onDone(!faults.analytics);
  }
}

void LocalAnalytics::Send(AnalyticsSink sink, const AnalyticsEvent& event) {
  if (faults.analytics) return;
  const std::string line = LineFor(sink, event);
  try {
    // With 1,048,500 bytes in the file, a line of 100 would pass the limit of 1,048,576, so the
    // file is renamed first.
    if (folder.SizeOf(kFileName) + line.size() > kMaxFileBytes) {
      folder.Rename(kFileName, kOlderFileName);
    }
    folder.Append(kFileName, line);
  } catch (const FileError& error) {
    // Warns about the first failure only, or a full disk would fill the log.
    if (!std::exchange(hasWarned, true)) {
      engine::log::Warning("Analytics events are being lost. {}", error.what());
    }
  }
}

std::string LocalAnalytics::LineFor(AnalyticsSink sink, const AnalyticsEvent& event) const {
  Json line = Json::Object({{"time", clock.UtcNow().ToText() + 'Z'},
                            {"sink", engine::EnumName(sink)},
                            {"event", event.name},
                            {"parameters", event.parameters}});
  if (event.valueToSum) line.Set("value", *event.valueToSum);
  if (userIds.contains(sink)) line.Set("user", userIds.at(sink));
  return line.Dump() + '\n';
}

}  // namespace platform
