/*
 * Keeps two sets of control bits: `controls` for local reading and `remoteControls` for the next
 * update, which a change to the second set requests.
 */
#include "net/scene/network_player.h"

#include "net/scene/network_utils.h"

namespace net {

void NetworkPlayer::SetControl(std::uint32_t control, bool set) {
  const auto apply = [&](std::uint32_t& bits) { bits = set ? bits | control : bits & ~control; };
  apply(controls);
  const bool isSetRemotely = (remoteControls & control) != 0;
  if (isSetRemotely == set) return;
  apply(remoteControls);
  networkBitsDirty |= control;
}

// The bit stays in `remoteControls` until `Serialize` has written it. With control 4 set, this
// returns true and `controls` loses the 4, the next update still carries 4, and only then is it
// dropped, so pressing it again counts as a change.
bool NetworkPlayer::HandleCommand(std::uint32_t control) {
  const bool wasSet = GetControl(control);
  localHandledCommands |= control;
  controls &= ~control;
  return wasSet;
}

void NetworkPlayer::Serialize(NetworkWriter& writer) {
  NetworkUtils::PutBits(writer, remoteControls);
  remoteControls &= ~std::exchange(localHandledCommands, 0);
}

void NetworkPlayer::Deserialize(NetworkReader& reader, net::PlayerId sender) {
  controls = NetworkUtils::GetBits(reader);
  if (allowOwnershipTransfer) owner = sender;
}

}  // namespace net
