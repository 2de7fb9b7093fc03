#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace {

/// Prints one "name value unit" line per figure. A benchmark's figure is its time per iteration,
/// unless it sets counters: each is then a figure of its own, keyed "name unit".
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) Report(run);
    std::fflush(stdout);
  }

  bool failed = false;

 private:
  void Report(const Run& run) {
    if (run.error_occurred) {
      fmt::print(stderr, "{} failed: {}\n", run.run_name.function_name, run.error_message);
      failed = true;
    } else if (run.counters.empty()) {
      fmt::print("{} {:.4g} {}\n", run.run_name.function_name, run.GetAdjustedRealTime(),
                 benchmark::GetTimeUnitString(run.time_unit));
    }
    for (const std::pair<const std::string, benchmark::Counter>& counter : run.counters) {
      const std::string_view key = counter.first;
      const size_t space = std::min(key.find(' '), key.size());
      fmt::print("{} {:.4g}{}\n", key.substr(0, space), counter.second.value, key.substr(space));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  engine::log::SetTerminalLevel(engine::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed ? 1 : 0;
}
