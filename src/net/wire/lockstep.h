#pragma once

#include <chrono>
#include <set>
#include <vector>

namespace net {

/// Keeps the sockets of one thread in step with a virtual clock. They are real loopback sockets,
/// but they are only served in `EndFrame`, which returns once nothing is on its way any more. So
/// the frame in which a message arrives does not depend on the machine, and a frame in which
/// nothing is sent makes no system call.
class Lockstep {
 public:
  /// Whoever owns a socket. It takes part for as long as it lives.
  class Party {
   public:
    /// With no lockstep, the party runs in real time and serves its socket itself.
    explicit Party(Lockstep* lockstep);
    virtual ~Party();
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    /// Whether it has something to send or handle, or awaits an answer.
    virtual bool IsBusy() const = 0;
    /// Sends and receives whatever it can without waiting.
    virtual void Exchange() = 0;

   protected:
    Lockstep* const lockstep;
  };

  /// Moves the transports' time on, then lets the parties exchange until all are at rest.
  void EndFrame(double seconds);

  std::chrono::milliseconds Now() const;

  void AddDatagramPort(int port) { datagramPorts.insert(port); }
  void RemoveDatagramPort(int port) { datagramPorts.erase(port); }
  bool HasDatagramPort(int port) const { return datagramPorts.contains(port); }
  /// Adds datagrams sent to a party, or takes away those received.
  void CountDatagrams(int change) { datagramsUnderWay += change; }
  /// Asks for another round of exchanges, after something that cannot be counted.
  void Stir() { isStirred = true; }

  /// The protocol library has one clock for the process, which must never run backwards.
  std::uint32_t protocolTime = 0;

 private:
  bool IsBusy() const;
  void Settle();

  std::vector<Party*> parties;
  std::set<int> datagramPorts;
  int datagramsUnderWay = 0;
  bool isStirred = false;
  double elapsedSeconds = 0;
};

}  // namespace net
