/*
 * Keeps the popup's texts, spinner and store button in line with the network's connection status.
 * `OnStart` subscribes to status changes and then applies the current status itself; from then on
 * `ConnectionStatusChanged` does all the updating. The store button is shown when an update is
 * required, and its action opens the store page.
 */
#include "online/widgets/connecting_popup.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "net/session/network.h"
#include "platform/device_info.h"
#include "platform/storage/settings.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using net::NetworkConnectionStatus;

// The base address can be replaced through the settings, with a built-in fallback. The app is
// identified by its own bundle identifier, so the same code serves differently named builds.
std::string StorePage() {
  return platform::Settings::Get().Address("appStore", "https://store.pistonpark.example") +
         "/store/apps/details?id=" + platform::DeviceInfo::Get().bundleIdentifier;
}

}  // namespace

void ConnectingPopup::Describe(Schema<ConnectingPopup>& schema) {
  schema.Extends<Popup>();
  schema.Required("spinner", &ConnectingPopup::spinner);
  schema.Required("title", &ConnectingPopup::title);
  schema.Required("message", &ConnectingPopup::message);
  schema.Required("goToStoreButton", &ConnectingPopup::goToStoreButton);
  schema.Readout("MessageText", &ConnectingPopup::MessageText);
  schema.Action("GoToStoreClicked", &ConnectingPopup::GoToStoreClicked);
}

void ConnectingPopup::OnStart() {
  ListenWhileAlive(net::Network::ConnectionStatusChanged,
                   &ConnectingPopup::ConnectionStatusChanged);
  // The event reports changes only, so without this call the popup would keep its initial look
  // until the next change.
  ConnectionStatusChanged(net::Network::ConnectionStatus());
}

std::string ConnectingPopup::MessageText() const { return message->PlainText(); }
void ConnectingPopup::SetMessageText(std::string_view text) { message->SetText(text); }
// The spinner object's active flag is the state itself; there is no separate field to keep in
// step.
bool ConnectingPopup::ShowSpinner() const { return spinner->IsActive(); }
void ConnectingPopup::SetShowSpinner(bool show) { spinner->SetActive(show); }

void ConnectingPopup::ConnectionStatusChanged(NetworkConnectionStatus status) {
  // Statuses can follow one another in any order, so each case sets both the spinner and the
  // button instead of relying on what the last one left.
  switch (status) {
    case NetworkConnectionStatus::Connected:
      message->SetText(ScriptLocalization::General::Connected());
      SetShowSpinner(false);
      goToStoreButton->SetActive(false);
      break;
    case NetworkConnectionStatus::UpdateRequired:
      title->SetText(ScriptLocalization::General::GoodNews());
      message->SetText(ScriptLocalization::General::UpdateAvailable());
      SetShowSpinner(false);
      goToStoreButton->SetActive(true);
      break;
    // Takes every status but the two above, so one added later would show as offline and
    // connecting until it gets its own case.
    default:
      title->SetText(ScriptLocalization::General::Offline());
      message->SetText(ScriptLocalization::General::ConnectingToServer());
      SetShowSpinner(true);
      goToStoreButton->SetActive(false);
  }
}

void ConnectingPopup::GoToStoreClicked() { UIPopup::OpenURL(StorePage()); }

}  // namespace game
