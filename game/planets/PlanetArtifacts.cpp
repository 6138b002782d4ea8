/*
 * Tracks the artifact hidden at a planet and moves its count between the players' research.
 * Exploration and a change of owner both lead to CountFor, which takes the count from the old
 * holder before giving it to the new one and does nothing when the holder stays the same. After a
 * load, RestoreCountedPlayer only notes the holder again and leaves research alone.
 */
#include "game/planets/PlanetArtifacts.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/GalaxyViewer.h"

namespace Velk
{

// Replaces the name and level only; the counted player and the discovered flag stay as they are,
// so this belongs before any exploring or counting.
void PlanetArtifacts::SetArtifact(const EntityDefName& name, int level)
{
    artifactDefName = name;
    artifactLevel = level;
}

// An artifact of level 2 is available at stages 2 and 3 but not at 1. An owner of -1 fails the
// range test, so callers can pass an unowned planet's index.
bool PlanetArtifacts::IsArtifactAvailableTo(int playerIndex, int highestReachedStage) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && HasArtifact() && artifactLevel <= highestReachedStage;
}

bool PlanetArtifacts::OnExplored(int playerIndex, int highestReachedStage, bool ignoreLevel, PlanetNotices& notices)
{
    // Equality, not "at least": with an artifact of level 2, reaching stage 3 does not find it
    // again. ignoreLevel lifts this test only; the count below still asks for the level to be
    // reached.
    if (!HasArtifact() || (!ignoreLevel && highestReachedStage != artifactLevel))
        return false;

    if (IsArtifactAvailableTo(playerIndex, highestReachedStage))
        CountFor(playerIndex);
    // Must run before the flag is set below, since Announce reads it to tell whether this is the
    // first find.
    Announce(playerIndex, notices);
    PlayerStats::AddMiscStat(&planet, PlayerMiscStat::ArtifactResearchUpgradesDone, 1.0f);
    hasArtifactBeenDiscoveredByAnyPlayer = true;
    return true;
}

void PlanetArtifacts::OnPlanetOwnerChanged(int /*previousOwner*/, int newOwner, int newOwnersHighestStage)
{
    // The previous owner is not needed, because countedPlayerIndex remembers who has the count. A
    // new owner at stage 1 of a level 2 artifact gives -1, which takes the count away from
    // everyone.
    CountFor(IsArtifactAvailableTo(newOwner, newOwnersHighestStage) ? newOwner : -1);
}

void PlanetArtifacts::RestoreCountedPlayer(int ownerIndex, int ownersHighestStage)
{
    // Assigned directly, since CountFor would report a gain to the research subject.
    countedPlayerIndex = IsArtifactAvailableTo(ownerIndex, ownersHighestStage) ? ownerIndex : -1;
}

void PlanetArtifacts::CountFor(int playerIndex)
{
    if (playerIndex == countedPlayerIndex)
        return;
    const Galaxy* galaxy = planet.GetGalaxy();
    const auto changeCount = [&](int index, bool gained) {
        // Without a galaxy or such a player the research step is skipped, but countedPlayerIndex
        // still moves on.
        Entity* playerEntity = galaxy ? galaxy->GetPlayerSystem().FindPlayer(index) : nullptr;
        if (!playerEntity)
            return;
        PlayerResearch& research = playerEntity->GetIPlayer()->GetResearch();
        if (Entity* subject = research.FindResearchSubject(artifactDefName))
            subject->GetIResearchSubject()->ChangeArtifactOwnership(gained);
        // Runs after the ownership change, and also when the subject was not found.
        research.RecalculateModifiers(false);
        research.RecalculateModifiers(true);
    };
    if (countedPlayerIndex != -1)
        changeCount(countedPlayerIndex, false);
    countedPlayerIndex = playerIndex;
    if (playerIndex != -1)
        changeCount(playerIndex, true);
}

void PlanetArtifacts::Announce(int playerIndex, PlanetNotices& notices) const
{
    // An unresolved name or another type of entity ends in silence; this check is also what makes
    // the cast to ResearchSubjectDef below valid.
    const EntityDef* definition = EntitySystem::Get().ResolveDefinition(artifactDefName);
    if (!definition || definition->GetEntityType() != EntityType::ResearchSubject)
        return;
    // The finder learns what it found; the others hear only of the first find.
    StringSystem& strings = StringSystem::Get();
    GetViewerOf(planet).ForEachHeardPlayer([&](int heardIndex) {
        FixedString<512> text;
        if (heardIndex == playerIndex)
        {
            const auto& subject = static_cast<const ResearchSubjectDef&>(*definition).researchSubject;
            // The pattern comes from the string table and must fit these arguments: the subject's
            // name, then the planet's.
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ARTIFACTDISCOVERED"),
                                    strings.GetString(subject.nameStringID.View()), GetEntityName(planet));
            notices.RaiseGameEvent(heardIndex, GameEventType::ArtifactDiscovered, text.View(), &planet);
        }
        else if (!hasArtifactBeenDiscoveredByAnyPlayer)
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ARTIFACTDISCOVEREDOTHER"),
                                    GetEntityName(planet));
            notices.RaiseGameEvent(heardIndex, GameEventType::ArtifactDiscoveredOther, text.View(), &planet);
        }
    });
}

void PlanetArtifacts::Describe(Fields& fields)
{
    fields("artifactDefName", artifactDefName);
    // None, or the stage of an artifact path at which the artifact hides.
    fields("artifactLevel", artifactLevel, {.least = -1.0, .most = double(PlanetUpgradePathDef::maxStages - 1)});
    // Kept with the record so that a later find after a load is not announced to the others as the
    // first.
    fields("hasArtifactBeenDiscoveredByAnyPlayer", hasArtifactBeenDiscoveredByAnyPlayer);
}

} // namespace Velk
