/*
 * Gives code compile-time names for translation keys: each constant wraps one key, and calling it
 * hands that key to `engine::Translate` and returns the text. Building the constants translates
 * nothing; that happens at the call. Most nested namespaces follow the folders of their keys, with
 * an underscore between two folders, so `PopUp_EULA::Decline` stands for "PopUp/EULA/Decline".
 * Only the string reaches the lookup, so renaming a constant changes its callers, while editing
 * its string changes which term is asked for.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/content/terms.h"

namespace game {

/// Calling it gives the term's text in the current language.
struct TermAccessor {
  // Translates anew at each call and returns a string the caller owns. Text kept from an earlier
  // call does not follow a later change of language; the accessor has to be called again for that.
  std::string operator()() const { return engine::Translate(key); }

  // A view, not a copy, so the characters must outlive the accessor. The string literals below do,
  // as they last as long as the program. With this as its one member the struct is an aggregate,
  // which lets `TermAccessor{"Quit"}` be a compile-time constant.
  std::string_view key;
};

/// The terms that code builds its texts from, so that a misspelt one does not compile:
/// `ScriptLocalization::General::Boss_Race()`. Each is named after its key.
namespace ScriptLocalization {

// NOLINTBEGIN(readability-identifier-naming)

inline constexpr TermAccessor Do_you_want_to_quit_{"Do you want to quit?"};
// `inline` makes this one object shared by all sources that include the header. The key's space
// becomes an underscore, which also keeps it apart from `General::LevelUp`, a different key.
inline constexpr TermAccessor Level_Up{"Level Up"};
inline constexpr TermAccessor Paused{"Paused"};
inline constexpr TermAccessor Quit{"Quit"};
// The space and the question mark each become an underscore, hence the one at the end. `Quit` is a
// separate key, so translating one leaves the other as it was.
inline constexpr TermAccessor Quit_game_{"Quit game?"};
// The key itself has no space here, so the name has no underscore.
inline constexpr TermAccessor SkillPoints{"SkillPoints"};
inline constexpr TermAccessor SuperManager{"SuperManager"};
// The key is a whole English sentence and the name only a short label for it. The full string is
// looked up, so a corrected comma or full stop here would ask for a different term.
inline constexpr TermAccessor VideoNotAvailable{
    "Sorry, the video was not available. Please try again a bit later."};
inline constexpr TermAccessor HereIsTheReward{"Haha, here's the reward!"};
// Capitals, apostrophe and exclamation marks all belong to the key and must stay as they are in
// the term list.
inline constexpr TermAccessor NoCashToBoost{
    "Your departments are not generating any CASH! You can't claim this before they do!"};

namespace CarUnlockDescription {
inline constexpr TermAccessor Event{"CarUnlockDescription/Event"};
inline constexpr TermAccessor League{"CarUnlockDescription/League"};
inline constexpr TermAccessor Purchase{"CarUnlockDescription/Purchase"};
}  // namespace CarUnlockDescription

namespace Event {
// The namespace `Event` and the constant `CarUnlockDescription::Event` can share a name because
// they live in different scopes.
inline constexpr TermAccessor PopupBody{"Event/PopupBody"};
inline constexpr TermAccessor PopupHeader{"Event/PopupHeader"};
}  // namespace Event

namespace WorldMap {
inline constexpr TermAccessor YouAreHere{"WorldMap/YouAreHere"};
}  // namespace WorldMap

namespace General {
inline constexpr TermAccessor Active{"General/Active"};
inline constexpr TermAccessor AllMilestonesReached{"General/AllMilestonesReached"};
// Names keep the capitals of their keys, so `BOSS` tells the reader that the string is
// "General/BOSS" and not "General/Boss".
inline constexpr TermAccessor BOSS{"General/BOSS"};
inline constexpr TermAccessor Boss_Race{"General/Boss Race"};
inline constexpr TermAccessor Cancel{"General/Cancel"};
inline constexpr TermAccessor Capacity{"General/Capacity"};
inline constexpr TermAccessor Claimed{"General/Claimed"};
inline constexpr TermAccessor ClaimRewards{"General/ClaimRewards"};
inline constexpr TermAccessor CompleteToUnlock{"General/CompleteToUnlock"};
inline constexpr TermAccessor Connected{"General/Connected"};
inline constexpr TermAccessor ConnectingToServer{"General/ConnectingToServer"};
inline constexpr TermAccessor Continue{"General/Continue"};
inline constexpr TermAccessor CurrentRank{"General/CurrentRank"};
inline constexpr TermAccessor Done{"General/Done"};
inline constexpr TermAccessor EULA{"General/EULA"};
inline constexpr TermAccessor FetchingLeaderboards{"General/FetchingLeaderboards"};
inline constexpr TermAccessor FREE{"General/FREE"};
// Space and exclamation mark are replaced alike: "Get Reward!" becomes `Get_Reward_`.
inline constexpr TermAccessor Get_Reward_{"General/Get Reward!"};
inline constexpr TermAccessor GoodNews{"General/GoodNews"};
inline constexpr TermAccessor h{"General/h"};
inline constexpr TermAccessor HIRE{"General/HIRE"};
inline constexpr TermAccessor Idle_Cash_Received{"General/Idle Cash Received"};
inline constexpr TermAccessor Inactive{"General/Inactive"};
inline constexpr TermAccessor Income{"General/Income"};
inline constexpr TermAccessor Laps{"General/Laps"};
inline constexpr TermAccessor Last_saved{"General/Last saved"};
inline constexpr TermAccessor LeagueUp{"General/LeagueUp"};
inline constexpr TermAccessor Level{"General/Level"};
// One of several similar keys: `Level`, `LVL` and `LeagueUp` in this group, `Level_Up` at the top
// and `Notification::LeveledUp` are each translated on their own, so they cannot be swapped
// freely.
inline constexpr TermAccessor LevelUp{"General/LevelUp"};
inline constexpr TermAccessor LoadingDailyRaceInfo{"General/LoadingDailyRaceInfo"};
inline constexpr TermAccessor LOCKED{"General/LOCKED"};
inline constexpr TermAccessor LVL{"General/LVL"};
inline constexpr TermAccessor m{"General/m"};
inline constexpr TermAccessor Manager{"General/Manager"};
inline constexpr TermAccessor MAX{"General/MAX"};
inline constexpr TermAccessor Multiplier{"General/Multiplier"};
inline constexpr TermAccessor NEW_BOSS{"General/NEW BOSS"};
inline constexpr TermAccessor NEW_CAR{"General/NEW CAR"};
inline constexpr TermAccessor NEW_CITY{"General/NEW CITY"};
inline constexpr TermAccessor NewDriver{"General/NewDriver"};
inline constexpr TermAccessor NextMilestone{"General/NextMilestone"};
inline constexpr TermAccessor NoRank{"General/NoRank"};
inline constexpr TermAccessor Not_connected{"General/Not connected"};
inline constexpr TermAccessor Offline{"General/Offline"};
inline constexpr TermAccessor Ok{"General/Ok"};
inline constexpr TermAccessor Passive{"General/Passive"};
inline constexpr TermAccessor Purchased{"General/Purchased"};
inline constexpr TermAccessor Race{"General/Race"};
// The digit is part of the key, not an argument. This term and the next are two independent
// entries.
inline constexpr TermAccessor RaceChallengePlacement1{"General/RaceChallengePlacement1"};
inline constexpr TermAccessor RaceChallengePlacement2{"General/RaceChallengePlacement2"};
inline constexpr TermAccessor Rank{"General/Rank"};
inline constexpr TermAccessor Refresh_rewards_instantly_{"General/Refresh rewards instantly?"};
inline constexpr TermAccessor Refreshing{"General/Refreshing"};
inline constexpr TermAccessor Results{"General/Results"};
inline constexpr TermAccessor Rewards{"General/Rewards"};
inline constexpr TermAccessor RewardsRefreshed{"General/RewardsRefreshed"};
inline constexpr TermAccessor Skills{"General/Skills"};
inline constexpr TermAccessor Skip{"General/Skip"};
inline constexpr TermAccessor Skip_Reward{"General/Skip Reward"};
inline constexpr TermAccessor Stay{"General/Stay"};
// The colon and the space after it each become an underscore, which gives the double one before
// `12h`. The hours are fixed characters of the key: an accessor takes no arguments, so the string
// does not follow a changed idle time.
inline constexpr TermAccessor SUPER_MANAGER_ACTIVE__12h_idle_time_enabled{
    "General/SUPER MANAGER ACTIVE: 12h idle time enabled"};
inline constexpr TermAccessor TrackFullyUpgraded{"General/TrackFullyUpgraded"};
inline constexpr TermAccessor TRAIN{"General/TRAIN"};
inline constexpr TermAccessor Travel{"General/Travel"};
inline constexpr TermAccessor TryAgainLater{"General/TryAgainLater"};
inline constexpr TermAccessor Unlock{"General/Unlock"};
// Differs from the next key only in how the vehicle is obtained. The caller has to choose between
// the two; nothing here checks which applies.
inline constexpr TermAccessor Unlock_this_vehicle_by_beating_a_City_Boss_{
    "General/Unlock this vehicle by beating a City Boss!"};
inline constexpr TermAccessor Unlock_this_vehicle_by_purchasing_it_{
    "General/Unlock this vehicle by purchasing it!"};
inline constexpr TermAccessor UnlocksAt{"General/UnlocksAt"};
inline constexpr TermAccessor UpdateAvailable{"General/UpdateAvailable"};
inline constexpr TermAccessor UPGRADE{"General/UPGRADE"};
inline constexpr TermAccessor Upgrade_successful{"General/Upgrade successful"};
// The colon is the last character of the key and becomes the closing underscore. Without it the
// string would be another key.
inline constexpr TermAccessor Upgrade_the_Department_to_increase_max_level_{
    "General/Upgrade the Department to increase max level:"};
inline constexpr TermAccessor WaitingForAd{"General/WaitingForAd"};
// The exclamation mark and the following space give the double underscore. The phrase stops before
// naming what was unlocked, and the accessor cannot fill that in, so a name has to be added by the
// caller.
inline constexpr TermAccessor Wow__You_just_unlocked_the{"General/Wow! You just unlocked the"};
}  // namespace General

namespace MarketFailure {
inline constexpr TermAccessor BusinessTip{"MarketFailure/BusinessTip"};
}  // namespace MarketFailure

namespace Mission {
inline constexpr TermAccessor MissionComplete{"Mission/MissionComplete"};
}  // namespace Mission

namespace Notification {
inline constexpr TermAccessor BuildGarage{"Notification/BuildGarage"};
inline constexpr TermAccessor CloudSaveLoaded{"Notification/CloudSaveLoaded"};
inline constexpr TermAccessor EventActive{"Notification/EventActive"};
inline constexpr TermAccessor HasBeenUnlocked{"Notification/HasBeenUnlocked"};
inline constexpr TermAccessor IAPFailed{"Notification/IAPFailed"};
inline constexpr TermAccessor IncomeMultiplied{"Notification/IncomeMultiplied"};
inline constexpr TermAccessor LeveledUp{"Notification/LeveledUp"};
inline constexpr TermAccessor NoDepartmentsOpen{"Notification/NoDepartmentsOpen"};
// The general key, followed by three that already name what is lacking. Each is a complete key of
// its own; none is put together from this one.
inline constexpr TermAccessor NotEnough{"Notification/NotEnough"};
inline constexpr TermAccessor NotEnoughGems{"Notification/NotEnoughGems"};
inline constexpr TermAccessor NotEnoughLeaguePoints{"Notification/NotEnoughLeaguePoints"};
inline constexpr TermAccessor NotEnoughSkillPoints{"Notification/NotEnoughSkillPoints"};
inline constexpr TermAccessor PurchaseSuccess{"Notification/PurchaseSuccess"};
inline constexpr TermAccessor RatingGiven{"Notification/RatingGiven"};
inline constexpr TermAccessor Received{"Notification/Received"};
inline constexpr TermAccessor WowYouGot{"Notification/WowYouGot"};
inline constexpr TermAccessor YouUnlocked{"Notification/YouUnlocked"};
}  // namespace Notification

namespace Phrases_Manager {
// The folder has two levels, "Phrases/Manager", which the namespace joins with an underscore
// instead of nesting twice.
inline constexpr TermAccessor AwesomeYouGot{"Phrases/Manager/AwesomeYouGot"};
inline constexpr TermAccessor BossRacesFinished{"Phrases/Manager/BossRacesFinished"};
// Spaces in this key give the name its underscores, while its neighbours are written without
// either.
inline constexpr TermAccessor Cash_income_is_too_low{"Phrases/Manager/Cash income is too low"};
inline constexpr TermAccessor CustomerRushActivated{"Phrases/Manager/CustomerRushActivated"};
inline constexpr TermAccessor CustomizationUpgraded{"Phrases/Manager/CustomizationUpgraded"};
inline constexpr TermAccessor EarnMoreRacingPoints{"Phrases/Manager/EarnMoreRacingPoints"};
inline constexpr TermAccessor FastServiceActivated{"Phrases/Manager/FastServiceActivated"};
inline constexpr TermAccessor MaxLeagueLevelReached{"Phrases/Manager/MaxLeagueLevelReached"};
inline constexpr TermAccessor NoGemsBuyThem{"Phrases/Manager/NoGemsBuyThem"};
inline constexpr TermAccessor NoGemsGreatDeals{"Phrases/Manager/NoGemsGreatDeals"};
// Separate from the shortage terms in `Notification`: the folder is part of the key, so the two
// groups can be worded differently.
inline constexpr TermAccessor NotEnoughCash{"Phrases/Manager/NotEnoughCash"};
inline constexpr TermAccessor NotEnoughRacingPoints{"Phrases/Manager/NotEnoughRacingPoints"};
inline constexpr TermAccessor RacerMeetActivated{"Phrases/Manager/RacerMeetActivated"};
inline constexpr TermAccessor RocketFuelActivated{"Phrases/Manager/RocketFuelActivated"};
inline constexpr TermAccessor SuperManagerActivated{"Phrases/Manager/SuperManagerActivated"};
inline constexpr TermAccessor UpgradeStat{"Phrases/Manager/UpgradeStat"};
inline constexpr TermAccessor YouReceived{"Phrases/Manager/YouReceived"};
}  // namespace Phrases_Manager

namespace PopUp_EULA {
inline constexpr TermAccessor Decline{"PopUp/EULA/Decline"};
inline constexpr TermAccessor EULAMessage{"PopUp/EULA/EULAMessage"};
inline constexpr TermAccessor IAgree{"PopUp/EULA/IAgree"};
inline constexpr TermAccessor MoreInfo{"PopUp/EULA/MoreInfo"};
inline constexpr TermAccessor PopupTitle{"PopUp/EULA/PopupTitle"};
inline constexpr TermAccessor PrivacyPolicy{"PopUp/EULA/PrivacyPolicy"};
// This and the next are two terms told apart by the final digit, and a call to one does not
// include the other's text.
inline constexpr TermAccessor TargetedAdsMessage{"PopUp/EULA/TargetedAdsMessage"};
inline constexpr TermAccessor TargetedAdsMessage2{"PopUp/EULA/TargetedAdsMessage2"};
}  // namespace PopUp_EULA

namespace Shop {
// Most keys of this group are English sentences without a "Shop/" folder, so the names are labels
// rather than the key respelled. The number of gems is fixed text: a pack of another size needs
// its own key and constant, not a changed argument.
inline constexpr TermAccessor Gems100{"Great! You just got 100 gems!"};
inline constexpr TermAccessor Gems300{"Great! You just got 300 gems!"};
inline constexpr TermAccessor Gems1000{"Wow! You just got 1000 gems!"};
inline constexpr TermAccessor StarterPack{"Wow! You just got the starter pack!"};
inline constexpr TermAccessor SpecialOffer{"Wow! You just got the special offer!"};
// The string is the key down to its last exclamation mark. Wording changed for players belongs in
// the translations, since a change here alters the lookup.
inline constexpr TermAccessor LaunchReward{
    "Wow! You just got the special Launch Reward skin! It's available for you later in the game!"};
inline constexpr TermAccessor LaunchOffer{"Wow! You just got the Royal + Rose bundle!"};
inline constexpr TermAccessor RaceManagerHired{"You just hired the Race Manager!"};
inline constexpr TermAccessor HeroYouDeserve{"The Hero you deserve!"};
// The only key in this namespace that carries the "Shop/" folder.
inline constexpr TermAccessor Hired{"Shop/Hired"};
// The leading space is part of the key. Trimming it would ask for a different term.
inline constexpr TermAccessor JoinsTheTeam{" joins the team!"};
inline constexpr TermAccessor SuperManagerActive{"Awesome! Super Garage Manager is now active!"};
// This key has no closing punctuation, unlike its neighbours, and has to be kept that way.
inline constexpr TermAccessor FinanceManagerHired{
    "You're HIRED! Your Garage now has a Finance Manager"};
// A key without a folder, like `Quit`, although the constant is reached as `Shop::Close`.
inline constexpr TermAccessor Close{"Close"};
}  // namespace Shop
namespace PopUp_IAPStore {
inline constexpr TermAccessor Permanent_Cash{"PopUp/IAPStore/Permanent Cash"};
inline constexpr TermAccessor PurchaseQuestion{"PopUp/IAPStore/PurchaseQuestion"};
}  // namespace PopUp_IAPStore

namespace PopUp_ManagerUpgrade {
// Three independent keys. The comparison of levels that picks one of them is left to the caller.
inline constexpr TermAccessor ManagerBalanced{"PopUp/ManagerUpgrade/ManagerBalanced"};
inline constexpr TermAccessor ManagerOverLeveled{"PopUp/ManagerUpgrade/ManagerOverLeveled"};
inline constexpr TermAccessor ManagerUnderLeveled{"PopUp/ManagerUpgrade/ManagerUnderLeveled"};
}  // namespace PopUp_ManagerUpgrade

namespace PopUp_Offer {
inline constexpr TermAccessor SuperGarageManagerDescription{
    "PopUp/Offer/SuperGarageManagerDescription"};
inline constexpr TermAccessor SuperGarageManagerName{"PopUp/Offer/SuperGarageManagerName"};
}  // namespace PopUp_Offer

namespace PopUp_RaceCash {
// `Description` and `Title` also occur in `PopUp_RateGame`. The namespace tells them apart, so
// opening both with `using namespace` would make the bare names ambiguous.
inline constexpr TermAccessor Amounts{"PopUp/RaceCash/Amounts"};
inline constexpr TermAccessor Description{"PopUp/RaceCash/Description"};
inline constexpr TermAccessor Title{"PopUp/RaceCash/Title"};
}  // namespace PopUp_RaceCash

namespace PopUp_RateGame {
inline constexpr TermAccessor Description{"PopUp/RateGame/Description"};
// A constant inside `PopUp_RateGame`, unrelated to the namespace `Notification` above.
inline constexpr TermAccessor Notification{"PopUp/RateGame/Notification"};
inline constexpr TermAccessor RedirectDescription{"PopUp/RateGame/RedirectDescription"};
inline constexpr TermAccessor StoreRedirectButton{"PopUp/RateGame/StoreRedirectButton"};
inline constexpr TermAccessor Title{"PopUp/RateGame/Title"};
}  // namespace PopUp_RateGame

namespace PopUp_Settings {
inline constexpr TermAccessor CloudSave{"PopUp/Settings/CloudSave"};
}  // namespace PopUp_Settings

namespace PopUp_TrackUpgrade {
inline constexpr TermAccessor Bot_cars_unlocked{"PopUp/TrackUpgrade/Bot cars unlocked"};
}  // namespace PopUp_TrackUpgrade

namespace PushNotification_GarageFull {
// "PushNotification/GarageFull" is again two folders joined into one namespace.
inline constexpr TermAccessor Body{"PushNotification/GarageFull/Body"};
inline constexpr TermAccessor Title{"PushNotification/GarageFull/Title"};
}  // namespace PushNotification_GarageFull

namespace RaceScene {
inline constexpr TermAccessor Go{"RaceScene/Go"};
// The three drift terms carry no thresholds; which one fits a drift is for the caller to decide.
inline constexpr TermAccessor HugeDrift{"RaceScene/HugeDrift"};
inline constexpr TermAccessor InsaneDrift{"RaceScene/InsaneDrift"};
inline constexpr TermAccessor NiceDrift{"RaceScene/NiceDrift"};
inline constexpr TermAccessor YouFinished{"RaceScene/YouFinished"};
}  // namespace RaceScene

namespace Rarity {
// The four stand in alphabetical order, not by rank, so nothing should be read from their
// sequence.
inline constexpr TermAccessor Common{"Rarity/Common"};
inline constexpr TermAccessor Epic{"Rarity/Epic"};
inline constexpr TermAccessor Legendary{"Rarity/Legendary"};
inline constexpr TermAccessor Rare{"Rarity/Rare"};
}  // namespace Rarity

// NOLINTEND(readability-identifier-naming)

}  // namespace ScriptLocalization

}  // namespace game
