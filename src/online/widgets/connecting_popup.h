#pragma once

#include "net/session/connection_status.h"
#include "online/widgets/popup.h"

namespace game {

/// Says whether the game server can be reached, and offers the store when the game is too old.
/// The online menu shows it while there is no connection.
class ConnectingPopup : public Popup {
 public:
  static void Describe(Schema<ConnectingPopup>& schema);

  void OnStart() override;

  std::string MessageText() const;
  void SetMessageText(std::string_view text);
  bool ShowSpinner() const;
  void SetShowSpinner(bool show);

  void GoToStoreClicked();

 private:
  void ConnectionStatusChanged(net::NetworkConnectionStatus status);

  Ref<SceneObject> spinner;
  Ref<Text> title;
  Ref<Text> message;
  Ref<SceneObject> goToStoreButton;
};

}  // namespace game
