#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/session/achievements/AchievementType.h"
#include "game/session/achievements/AchievementsDef.h"

namespace Velk
{

class Galaxy;
class GameEventSystem;
class IPlayer;

/// The local user's achievements over every game played: which are completed, kept in the user's settings folder, and
/// the checks that award them, which look at the local user's player alone. An award is news of the local player and
/// is saved at once. Nothing here changes the simulation.
class Achievements
{
public:
    /// Each borrowed from the game, which owns this for the whole run of the program.
    Achievements(Galaxy& galaxy, GameEventSystem& events, const bool& isGameRunning);

    /// The definitions and then the user's file, and the names of the races and the pirate base resolved.
    void Initialize();
    void LoadDefinitions();

    /// A file that is missing or of another version starts every achievement over.
    void Load();
    void Save();

    /// "achievements.achievements" in the user's settings folder.
    static DynamicString GetFilePath();

    /// Completes the achievement, tells the local player and saves; nothing for one already completed.
    void Award(AchievementType type);
    bool IsCompleted(AchievementType type) const { return IsValid(type) && achievements[type].isCompleted; }
    float GetCompletedFraction() const;

    DynamicString GetAchievementNameText(AchievementType type) const;

    /// The description with the achievement's threshold in its place.
    DynamicString GetAchievementDescriptionText(AchievementType type) const;

    const AchievementsDef& GetDefinition() const { return definition; }
    bool HasDefinitions() const { return hasDefinitions; }

    // The checks.

    /// In a running game of the local user's player that is no preview and no tutorial, and whose players form at
    /// least two teams.
    bool AreAchievementsEnabled() const;

    /// Before the ticks of each simulation step: on every tick that is a multiple of 500, the achievements that the
    /// game so far has earned.
    void Update();

    /// The local user's player has won.
    void OnActivePlayerWon();
    void CheckWinRace();
    void CheckWinWithout();
    void CheckWinAgainstAI();

    /// What the user's file keeps of one achievement.
    struct AchievementInfo
    {
        bool isCompleted = false;
    };

private:
    /// A threshold of the definitions and how it reads.
    struct Threshold
    {
        enum class Kind
        {
            None,
            Count,
            Amount,
            Share ///< Of the galaxy; compared and shown in percent.
        };

        Kind kind = Kind::None;
        double value = 0.0;
    };

    Threshold GetThreshold(AchievementType type) const;

    /// Awards the achievement when the value reaches its threshold: at least it, or above it for the two that say
    /// more than. Never without the definitions, whose thresholds would be 0.
    void AwardIfReached(AchievementType type, double value);

    IPlayer* GetActivePlayer() const;
    bool IsOfRace(const IPlayer& player, const EntityDefName& race) const;
    void AwardByRace(const IPlayer& player, AchievementType tech, AchievementType psi, AchievementType phase);

    void CheckResearch(IPlayer& player);
    void CheckCapitalShipTypes(IPlayer& player);
    void CheckShips(IPlayer& player);
    void CheckTravelAndGifts(IPlayer& player);
    void CheckAlliances(IPlayer& player);
    void CheckIncome(IPlayer& player);
    void CheckCultureAndKills(IPlayer& player);
    void CheckPlanets(IPlayer& player);
    void CheckMarketAndBounty(IPlayer& player);

    Galaxy& galaxy;
    GameEventSystem& events;
    const bool& isGameRunning;
    AchievementsDef definition;
    bool hasDefinitions = false;
    EnumArray<AchievementType, AchievementInfo> achievements;
};

} // namespace Velk
