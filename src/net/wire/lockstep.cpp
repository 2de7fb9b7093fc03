/*
 * Runs loopback traffic to rest at the end of each frame. Parties enrol for as long as they live,
 * and `Settle` has them exchange in rounds until none is busy, no datagram is counted as under way
 * and nobody has asked for another round.
 */
#include "net/wire/lockstep.h"

#include <algorithm>
#include <thread>

#include "engine/core/log.h"

namespace net {
namespace {

/// A request and its answer take this many rounds when the system delivers at once.
constexpr int kEagerRounds = 16;
constexpr std::chrono::microseconds kPause{100};
// With the pause above, at least one second of waiting in a frame.
constexpr int kMaxPauses = 10'000;

}  // namespace

Lockstep::Party::Party(Lockstep* lockstep) : lockstep(lockstep) {
  if (lockstep) lockstep->parties.push_back(this);
}

Lockstep::Party::~Party() {
  if (!lockstep) return;
  std::erase(lockstep->parties, this);
  // Datagrams sent to this party may never be counted as received, so the count starts afresh.
  lockstep->datagramsUnderWay = 0;
  lockstep->Stir();
}

void Lockstep::EndFrame(double seconds) {
  elapsedSeconds += seconds;
  Settle();
  // After a timeout the count may still be above 0, which would keep the next frame waiting too.
  datagramsUnderWay = 0;
}

std::chrono::milliseconds Lockstep::Now() const {
  return std::chrono::milliseconds(static_cast<std::int64_t>(elapsedSeconds * 1000));
}

bool Lockstep::IsBusy() const {
  return isStirred || datagramsUnderWay > 0 || std::ranges::any_of(parties, &Party::IsBusy);
}

void Lockstep::Settle() {
  for (int round = 0; IsBusy(); ++round) {
    if (round == kEagerRounds + kMaxPauses) {
      return engine::log::Warning("A loopback message did not arrive; the frame ends without it");
    }
    if (round >= kEagerRounds) std::this_thread::sleep_for(kPause);
    // Cleared before the exchanges, so that a `Stir` during them brings another round.
    isStirred = false;
    for (Party* party : parties) party->Exchange();
  }
}

}  // namespace net
