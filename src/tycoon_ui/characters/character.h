#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/popups/popup_type.h"

namespace game {

class CharacterData;

/// Says the lines of a `CharacterData`. Each enum indexes the lines of one kind of character.
class Character {
 public:
  /// A city's boss.
  enum class Phrase {
    CheerRaceSuccess,
    TauntRaceLoss,
    MilestoneRaceChallenge,
    MilestoneRaceLossTaunt,
    MilestoneRaceWinCheer,
    FinalRaceChallenge,
    FinalRaceLossTaunt,
    FinalRaceWinCheer,
    TauntStartOfRace,
  };

  enum class PhraseManager {
    StartSession,
    GreatRace,
    LostRace,
    SuggestUpgradeDepartments,
    SuggestUpgradeManager,
    RaceGoodLuck,
    BossRaceAvailable,
    GreatBossRace,
    GreatFinalBossRace,
    StartSessionFinalMilestone,
    AdviceUpgradeDepartments,
    AdviceUpgradeManager,
    FirstSession1,
    FirstSession2,
    FirstSession3,
    FirstSession4,
    FirstSession5,
  };

  enum class PhraseBigBoss { FTUE1, FTUE2, FTUE3, FTUE4, FTUE5, NewCity1, NewCity2, NewCity3 };

  enum class PhraseDriver1 { RaceGoodLuck };

  /// The dialogue's button opens `nextPopup`.
  void SayPhrase(PhraseManager phrase, std::optional<PopupType> nextPopup = {}) const {
    Say(static_cast<int>(phrase), nextPopup);
  }
  void SayPhrase(Phrase phrase) const { Say(static_cast<int>(phrase)); }
  void SayPhrase(PhraseBigBoss phrase) const { Say(static_cast<int>(phrase)); }
  void SayPhrase(PhraseDriver1 phrase) const { Say(static_cast<int>(phrase)); }

  /// Says nothing if there is no such line.
  void Say(int index, std::optional<PopupType> nextPopup = {}) const;

  Ref<CharacterData> data;
};

}  // namespace game
