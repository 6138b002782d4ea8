#include "game/planets/PlanetArtifacts.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/PlanetNotices.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{

void PlanetArtifacts::SetArtifact(const EntityDefName& name, int level)
{
    artifactDefName = name;
    artifactLevel = level;
}

bool PlanetArtifacts::IsArtifactAvailableTo(int playerIndex, int highestReachedStage) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && HasArtifact() && artifactLevel <= highestReachedStage;
}

bool PlanetArtifacts::OnExplored(int playerIndex, int highestReachedStage, bool ignoreLevel, PlanetNotices& notices)
{
    if (!HasArtifact() || (!ignoreLevel && highestReachedStage != artifactLevel))
        return false;

    const Galaxy* galaxy = planet.GetGalaxy();
    Entity* playerEntity = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    IPlayer* player = playerEntity ? playerEntity->GetIPlayer() : nullptr;
    if (player && IsArtifactAvailableTo(playerIndex, highestReachedStage))
    {
        PlayerResearch& research = player->GetResearch();
        if (Entity* subject = research.FindResearchSubject(artifactDefName))
            subject->GetIResearchSubject()->ChangeArtifactOwnership(true);
        research.RecalculateModifiers(false);
        research.RecalculateModifiers(true);
    }
    Announce(playerIndex, notices);
    PlayerStats::AddMiscStat(&planet, PlayerMiscStat::ArtifactResearchUpgradesDone, 1.0f);
    hasArtifactBeenDiscoveredByAnyPlayer = true;
    return true;
}

void PlanetArtifacts::Announce(int playerIndex, PlanetNotices& notices) const
{
    const EntityDef* definition = EntitySystem::Get().ResolveDefinition(artifactDefName);
    if (!definition || definition->GetEntityType() != EntityType::ResearchSubject)
        return;
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    if (LocalPlayer::Get().HasPlayer() && playerIndex == LocalPlayer::Get().GetIndex())
    {
        const auto& subject = static_cast<const ResearchSubjectDef&>(*definition).researchSubject;
        text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ARTIFACTDISCOVERED"),
                                strings.GetString(subject.nameStringID.View()), GetEntityName(planet));
        notices.RaiseGameEvent(GameEventType::ArtifactDiscovered, text.View(), &planet);
    }
    else if (!hasArtifactBeenDiscoveredByAnyPlayer)
    {
        text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ARTIFACTDISCOVEREDOTHER"), GetEntityName(planet));
        notices.RaiseGameEvent(GameEventType::ArtifactDiscoveredOther, text.View(), &planet);
    }
}

void PlanetArtifacts::Describe(Fields& fields)
{
    fields("artifactDefName", artifactDefName);
    fields("artifactLevel", artifactLevel);
    fields("hasArtifactBeenDiscoveredByAnyPlayer", hasArtifactBeenDiscoveredByAnyPlayer);
}

} // namespace Velk
