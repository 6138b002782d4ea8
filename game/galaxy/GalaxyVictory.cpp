/*
 * Decides who has lost and who has won, and tells the players of it. At each check the players
 * without planets are defeated first; then, if all who still play are bound to each other by
 * mutual peace treaties, everyone who has not lost wins. The victory status kept by each player is
 * the memory between checks: it lets a result be set and announced once, though the checks go on.
 */
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameMode.h"

namespace Velk
{
namespace
{

/// Ticks between two victory checks.
constexpr int victoryCheckPeriod = 100;

IPlayer* FindNormalPlayer(const PlayerSystem& players, int index)
{
    Entity* player = players.GetNormalPlayer(index);
    return player ? player->GetIPlayer() : nullptr;
}

bool HaveMutualPeaceTreaty(const IPlayer& player, int otherIndex)
{
    return player.GetAlliance().HasMutualAlliance(otherIndex, AllianceType::PeaceTreaty, false);
}

} // namespace

void Galaxy::CheckVictoryConditions()
{
    // Tick 300 is checked, tick 350 is not. Previews, and setups whose tutorial type is other than
    // -1, are not decided here at all.
    if (GetTick() % victoryCheckPeriod != 0 || setup->isPreview || setup->tutorialType != -1 ||
        DebugSwitches::Get().victoryCheckSuspended)
        return;
    // Defeats come first, so that a player who falls on this tick no longer stands in the way of a
    // victory on the same tick.
    CheckDefeats();
    CheckVictory();
}

void Galaxy::CheckDefeats()
{
    const bool teamsLocked = setup->gameOptions.areTeamsLocked;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const IPlayer* player = FindNormalPlayer(*playerSystem, index);
        if (!player || !playerSystem->IsSlotOccupied(index))
            continue;
        int planetCount = player->GetOwnedPlanets().GetCount();
        // With locked teams a player lives on while a treaty partner owns planets: none of their
        // own and two of the partner's make 2. Without locked teams the same player is defeated.
        if (teamsLocked)
            for (int other = 0; other < normalPlayerCount; ++other)
                if (const IPlayer* teammate = FindNormalPlayer(*playerSystem, other);
                    teammate && HaveMutualPeaceTreaty(*player, other))
                    planetCount += teammate->GetOwnedPlanets().GetCount();
        if (planetCount == 0)
            DefeatPlayer(index);
    }
}

bool Galaxy::IsPlayerStillPlaying(int playerIndex) const
{
    const IPlayer* player = FindNormalPlayer(*playerSystem, playerIndex);
    if (!player || !playerSystem->IsSlotOccupied(playerIndex) || player->HasLost())
        return false;
    // The seat's network id is cleared by the clumped command of the departure, at one tick on every peer.
    const PlayerSetupSlot& slot = playerSystem->GetCurrentSetup().slots[playerIndex];
    // Without a connection to a host, a human seat with network id 0 still counts as playing; only
    // in a connected game does that id mean that the human is gone.
    const bool hasLeft = slot.status == PlayerSetupSlotStatus::Human && slot.networkPlayerID == 0;
    return !(hasLeft && hostConnection->IsConnectedToHost());
}

void Galaxy::CheckVictory()
{
    // Each pair is tested by itself, so treaties do not carry over: if A is bound to B and B to C,
    // but A not to C, nothing is decided. A sole survivor meets no rival and passes.
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (!IsPlayerStillPlaying(index))
            continue;
        const IPlayer& player = *FindNormalPlayer(*playerSystem, index);
        for (int other = 0; other < normalPlayerCount; ++other)
            if (other != index && IsPlayerStillPlaying(other) && !HaveMutualPeaceTreaty(player, other))
                return;
    }
    // A human who has left wins with the others.
    for (int index = 0; index < normalPlayerCount; ++index)
        if (const IPlayer* player = FindNormalPlayer(*playerSystem, index);
            player && playerSystem->IsSlotOccupied(index) && !player->HasLost())
            DeclareWinner(index);
}

void Galaxy::DefeatPlayer(int playerIndex)
{
    IPlayer* player = FindNormalPlayer(*playerSystem, playerIndex);
    // A player without planets comes here again at each check, and only the first call finds the
    // status Playing. A winner who later loses every planet is not defeated either.
    if (!player || player->GetVictoryStatus() != PlayerVictoryStatus::Playing)
        return;
    player->SetDefeated();
    player->GetAI().SetPlayerAIControlActive(false);
    AnnounceResult(playerIndex, u"IDS_GALAXYSKIRMISH_PLAYERHASBEENDEFEATED");
}

void Galaxy::DeclareWinner(int playerIndex)
{
    IPlayer* player = FindNormalPlayer(*playerSystem, playerIndex);
    if (!player || player->GetVictoryStatus() == PlayerVictoryStatus::Won)
        return;
    player->SetWon();
    AnnounceResult(playerIndex, u"IDS_GALAXYSKIRMISH_PLAYERHASWON");
}

void Galaxy::AnnounceResult(int playerIndex, StringView stringID)
{
    // Both callers have already found this player, so the pointer is not null here.
    const IPlayer& player = *FindNormalPlayer(*playerSystem, playerIndex);
    FixedString<512> text;
    text.Format(StringSystem::Get().GetString(stringID), player.GetName());
    presentation.listener->AddGameSystemMessage(text.View());
    // Every result goes to the chat, but the dialog opens only for the local player's own, and not
    // during a playback.
    if (playerIndex == playerSystem->GetActivePlayerIndex() && !GameModeSystem::Get().IsPlayback())
        presentation.listener->OpenGameOverDialog();
}

} // namespace Velk
