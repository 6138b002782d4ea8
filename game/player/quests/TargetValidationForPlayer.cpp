/*
 * Measures a player of the galaxy for the constraints of a quest definition. AreConstraintsMet
 * asks GetValue for one number per constraint, and each is computed afresh from the candidate's
 * current state. Players are held as indices and looked up on every call, so one that is not found
 * gives a fallback value instead of a null access.
 */
#include "game/player/quests/TargetValidationForPlayer.h"

#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"

namespace Velk
{
namespace
{

const IPlayer* FindPlayerPart(const Galaxy& galaxy, int index)
{
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(index);
    return player ? player->GetIPlayer() : nullptr;
}

// Counts the modules collected, not the slots that they take up: three working modules give 3.
float CountWorkingModules(const IPlayer& player, PlanetUpgradeSlotType slotType)
{
    EntityList working;
    CollectWorkingModulesOfSlotType(player.GetOwnedPlanetModules(), working, slotType);
    return float(working.GetCount());
}

} // namespace

TargetValidationForPlayer::TargetValidationForPlayer(const Galaxy& galaxy, int giver, int reference, int candidate)
    : galaxy(galaxy)
{
    // These members belong to the base class, so the initializer list cannot set them.
    giverIndex = giver;
    referenceIndex = reference;
    candidateIndex = candidate;
}

float TargetValidationForPlayer::GetValue(QuestConstraintType type) const
{
    const IPlayer* candidate = FindPlayerPart(galaxy, candidateIndex);
    if (!candidate)
        return -1.0f;
    const PlayerEconomyRates& rates = candidate->GetEconomyRates();
    using enum QuestConstraintType;
    switch (type)
    {
    case TargetHappiness:
    {
        const IPlayer* giver = FindPlayerPart(galaxy, giverIndex);
        // The feeling measured is the giver's toward the candidate, not the other way round.
        return giver ? giver->GetAI().GetDiplomacy().GetHappiness(candidateIndex) : -1.0f;
    }
    case TargetCreditIncome:
        // The sum is made in double and rounded to float once, at the end.
        return float(double(rates.GetNetPlanetIncomeRate(true)) + rates.GetTradeIncomeRate(true));
    case TargetMetalIncome:
    case TargetCrystalIncome:
    {
        const ResourceType resource = type == TargetMetalIncome ? ResourceType::Metal : ResourceType::Crystal;
        return float(double(rates.GetExtractionIncomeRate(resource, true)) +
                     rates.GetRefineryIncomeRate(resource, true));
    }
    case TargetTacticalSlots:
        return CountWorkingModules(*candidate, PlanetUpgradeSlotType::Tactical);
    case TargetCivilianSlots:
        return CountWorkingModules(*candidate, PlanetUpgradeSlotType::Civilian);
    case TargetShipSlots:
        // Counts the frigates owned, whatever number of ship slots each one uses.
        return float(candidate->GetOwnedFrigates().GetCount());
    case TargetDist:
    {
        const IPlayer* reference = FindPlayerPart(galaxy, referenceIndex);
        // Jumps are counted from the reference player: the giver for a receiver, the receiver for
        // a target. Without a reference player the distance is the AI's value for unreachable, not
        // -1.
        return reference ? float(reference->GetAI().GetJumpsToPlayer(candidateIndex)) : float(PlayerAI::unreachable);
    }
    default:
        return -1.0f;
    }
}

} // namespace Velk
