/*
 * Runs two transports against each other through their ports, with one Lockstep that both share.
 * Tests move time on with EndFrame, so minutes of silence or a long pause need no real waiting.
 * The usual path is Connect, SendToAll, some frames, then Poll, which hands out the events
 * gathered since the last Poll and forgets them. Simulate makes a side's connection slow or lossy.
 */
#include "net/wire/transport.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/sockets/socket_handle.h"

namespace net {
namespace {

using engine::Bytes;
using Kind = TransportEvent::Kind;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class TransportTest : public testing::Test {
 protected:
  // Each test also fails if it leaves a warning or an error in the log.
  void TearDown() override { EXPECT_THAT(complaints.Take(), IsEmpty()); }

  void Run(double seconds) {
    // A part of a frame counts as a whole one: Run(0.09) asks for 5.4 frames and runs 6, which is
    // 0.1 seconds.
    for (int frame = 0; frame < seconds * 60; ++frame) lockstep.EndFrame(1.0 / 60);
  }

  void Connect(std::string key = "key") {
    client.Connect({.port = server.Port()}, std::move(key));
    // No time passes in this frame, yet the handshake is over after it, so both sides have their
    // event ready for Poll.
    lockstep.EndFrame(0);
  }

  // Polls the receiver, so events of other kinds and methods are lost as well. A test that needs
  // those has to poll for them first. Messages must not be empty.
  static std::vector<int> FirstBytes(Transport& receiver, DeliveryMethod method) {
    std::vector<int> values;
    for (const TransportEvent& event : receiver.Poll()) {
      if (event.kind == Kind::Received && event.method == method)
        values.push_back(event.message[0]);
    }
    return values;
  }

  engine::log::Recorder complaints{engine::log::Level::Warning};
  // Declared before the transports, which keep a pointer to it: members are destroyed in reverse
  // order, so it outlives both.
  Lockstep lockstep;
  Transport server{{.local = {}, .acceptedKey = "key", .lockstep = &lockstep}};
  // Has no accepted key, which makes it the side that does not listen when a test calls it.
  Transport client{{.lockstep = &lockstep}};
};

// Matches a list of exactly one event, so a second event beside the disconnection fails too.
auto Ended(DisconnectReason reason) {
  return ElementsAre(AllOf(Field(&TransportEvent::kind, Kind::Disconnected),
                           Field(&TransportEvent::reason, reason)));
}

TEST_F(TransportTest, EveryMethodArrivesAsItselfWithinTheFrame) {
  Connect();
  EXPECT_THAT(client.Poll(), ElementsAre(Field(&TransportEvent::kind, Kind::Connected)));
  for (int number = 0; number < kDeliveryMethodCount; ++number) {
    const auto method = static_cast<DeliveryMethod>(number);
    // The method's number is also the fill byte, so a message that arrived under another method or
    // with other content would not match.
    client.SendToAll(Bytes(5000, number), method);
    lockstep.EndFrame(0);
    EXPECT_THAT(FirstBytes(server, method), ElementsAre(number));
  }
}

TEST_F(TransportTest, WrongKeyNeverCountsAsConnected) {
  Connect("kez");
  EXPECT_THAT(client.Poll(), Ended(DisconnectReason::ConnectionRejected));
  EXPECT_THAT(server.Poll(), IsEmpty());
  EXPECT_FALSE(server.IsConnecting());
}

TEST_F(TransportTest, CallToSomeoneWhoDoesNotListenFailsAfterFiveSeconds) {
  // The roles are swapped: the server calls the client.
  server.Connect({.port = client.Port()}, "key");
  // The two runs stand on either side of the five-second limit, at about 4.7 and 5.3 seconds.
  Run(4.7);
  EXPECT_TRUE(server.IsConnecting());
  Run(0.6);
  EXPECT_THAT(server.Poll(), Ended(DisconnectReason::ConnectionFailed));
  EXPECT_THAT(client.Poll(), IsEmpty());
}

TEST_F(TransportTest, IdlePeerStaysAndSilentPeerIsDropped) {
  Connect();
  Run(600);
  // The single event is the connection itself. Reading it here also leaves the queue empty for the
  // check of the timeout below.
  EXPECT_EQ(server.Poll().size(), 1u);

  server.Simulate({.packetLoss = 100});
  client.Simulate({.packetLoss = 100});
  // After 3.5 seconds of silence the peer is still there; after 5.5 it has been dropped.
  Run(3.5);
  EXPECT_TRUE(server.IsConnected());
  Run(2);
  EXPECT_THAT(server.Poll(), Ended(DisconnectReason::Timeout));
}

// As when the machine that runs both is paused: the time that neither side listened is no one's
// silence, and a reliable message sent just before it still arrives. A peer that stays silent
// after it is still dropped, five seconds after it was last heard, not counting the pause.
TEST_F(TransportTest, APauseOfBothSidesLosesNoConnectionAndNoMessage) {
  Connect();
  EXPECT_EQ(client.Poll().size(), 1u);
  EXPECT_EQ(server.Poll().size(), 1u);
  // One pause is shorter than the five-second timeout and two are much longer.
  for (const double pause : {3.0, 25.0, 90.0}) {
    client.SendToAll(Bytes{7}, DeliveryMethod::ReliableOrdered);
    client.Flush();
    lockstep.EndFrame(pause);
    // Six seconds is more than the timeout, so a connection wrongly given up because of the pause
    // would show in the client's Poll below.
    Run(6);
    EXPECT_THAT(FirstBytes(server, DeliveryMethod::ReliableOrdered), ElementsAre(7)) << pause;
    EXPECT_THAT(client.Poll(), IsEmpty()) << pause;
  }

  server.Simulate({.packetLoss = 100});
  client.Simulate({.packetLoss = 100});
  // Only the 3.5 and 2 seconds after the pause count as silence. Were the 25 counted, the server
  // would already be disconnected at the first check.
  lockstep.EndFrame(25);
  Run(3.5);
  EXPECT_TRUE(server.IsConnected());
  Run(2);
  EXPECT_THAT(server.Poll(), Ended(DisconnectReason::Timeout));
}

TEST_F(TransportTest, BadConnectionDelaysAndLosesButReliableMessagesKeepTheirOrder) {
  Connect();
  server.Simulate({.latency = 100});
  client.SendToAll(Bytes{1}, DeliveryMethod::Unreliable);
  // Six frames bring the clock to 0.1 seconds, the latency itself, and the message is not there
  // yet. Three more make 0.15, and it is.
  Run(0.09);
  EXPECT_THAT(FirstBytes(server, DeliveryMethod::Unreliable), IsEmpty());
  Run(0.04);
  EXPECT_THAT(FirstBytes(server, DeliveryMethod::Unreliable), ElementsAre(1));

  for (Transport* side : {&server, &client}) side->Simulate({10, 100, 50});
  std::vector<int> sent;
  for (std::uint8_t value = 0; value < 200; ++value) {
    sent.push_back(value);
    client.SendToAll(Bytes{value}, DeliveryMethod::ReliableOrdered);
    server.SendToAll(Bytes{value}, DeliveryMethod::Unreliable);
    Run(0.1);
  }
  // Gives lost reliable messages time to be sent again.
  Run(10);
  EXPECT_EQ(FirstBytes(server, DeliveryMethod::ReliableOrdered), sent);
  // A tenth of 200 is lost, which leaves about 180, with room for chance. The loss counts once per
  // message although both sides simulate it: twice would leave about 162, outside the range of 165
  // to 195.
  EXPECT_NEAR(FirstBytes(client, DeliveryMethod::Unreliable).size(), 180, 15);
}

TEST_F(TransportTest, StrayDatagramsDoNoHarm) {
  Connect();
  const platform::SocketHandle stranger(socket(AF_INET, SOCK_DGRAM, 0));
  engine::Random random;
  for (int i = 0; i < 300; ++i) {
    // Every tenth datagram has 60,000 bytes, the others 1 to 49. None is empty, as each multiple
    // of 50 is also a multiple of 10.
    Bytes noise(i % 10 == 0 ? 60'000 : i % 50);
    for (std::uint8_t& byte : noise) byte = random.Range(0, 256);
    const int port = i % 3 == 0 ? client.Port() : server.Port();
    const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    sendto(stranger.Descriptor(), noise.data(), noise.size(), 0,
           reinterpret_cast<const sockaddr*>(&target), sizeof target);
    client.SendToAll(Bytes{1}, DeliveryMethod::ReliableOrdered);
    Run(0.05);
  }
  // Each of the 300 real messages, sent in between the noise, has to arrive.
  EXPECT_EQ(FirstBytes(server, DeliveryMethod::ReliableOrdered).size(), 300u);
  EXPECT_TRUE(client.IsConnected());
}

}  // namespace
}  // namespace net
