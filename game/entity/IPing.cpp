/*
 * Stamps an entity with the real time of its latest ping, words the news for the local player and
 * shows an effect at the entity. Ping does these in that order, and the two later steps need a
 * galaxy. IsPingActive works from the stamp alone.
 */
#include "game/entity/IPing.h"

#include "engine/foundation/time/Clock.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/sound/SoundID.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

/// Where the effect sits: the first point that the entity's buffs show above it at, else its centre.
GalaxyPositionOffset GetEffectOffset(Entity& entity)
{
    GalaxyPositionOffset offset(CoordinateSpace::Local, Vector3());
    const IBuffContainer* buffs = entity.GetIBuffContainer();
    const IMesh* look = entity.GetIMesh();
    const Mesh* mesh = look ? look->GetMesh() : nullptr;
    BuffEffectAttachInfo above;
    above.attachType = BuffEffectAttachType::Above;
    // Without buffs the point is -1, and the bounds check also covers a mesh with too few points
    // for the index; either way the offset stays zero, at the centre.
    if (const int point = buffs ? buffs->GetAttachPoint(above) : -1;
        mesh && point >= 0 && point < int(mesh->GetPoints().size()))
        offset.offset = mesh->GetPoints()[std::size_t(point)].position;
    return offset;
}

} // namespace

void IPing::Ping(Entity* pinger, bool notify)
{
    // The stamp comes before the galaxy check, so an entity outside a galaxy still counts as
    // pinged.
    lastPingTime = Clock::Get().GetProgramTime();

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    if (notify)
    {
        const GalaxyViewer& viewer = galaxy->GetViewer();
        Entity* watcher = viewer.HasPlayer() ? galaxy->GetPlayerSystem().FindPlayer(viewer.GetPlayerIndex()) : nullptr;
        // A null pinger differs from the watcher, so a ping by no player is told too.
        if (watcher && watcher != pinger)
            galaxy->GetListener().TellOfPing(pinger, ChooseNotice(*watcher));
    }
    if (!galaxy->IsEntityPendingRemoval(owner))
        ShowEffect(*galaxy);
}

bool IPing::IsPingActive() const
{
    // The stamp starts at -1, which could otherwise pass for a recent ping just after start-up.
    if (lastPingTime <= 0.0f)
        return false;
    const float age = float(double(Clock::Get().GetProgramTime()) - lastPingTime);
    return age < GameplayConstantsSystem::Get().pingTime;
}

PingNotice IPing::ChooseNotice(Entity& watcher) const
{
    const IPlayer& viewer = *watcher.GetIPlayer();
    const IOrbitBody* body = owner.GetIOrbitBody();
    // The cases run from most knowledge to least and the first match wins; a star is named even
    // when undetected and unexplored.
    if (viewer.IsEntityDetected(owner) || (body && body->IsExploredBy(viewer.GetIndex())) || owner.GetIStar())
        return {"IDS_GAMEMESSAGE_PING", &owner, &owner};

    const PlayerOrbitBodyInfo* knowledge = body ? body->GetPlayerInfo(viewer.GetIndex()) : nullptr;
    if (knowledge && knowledge->IsKnown())
        return {"IDS_GAMEMESSAGE_PING_NOTEXPLORED", nullptr, &owner};

    const IChild* child = owner.GetIChild();
    Entity* place = child ? child->GetOrbitBody() : nullptr;
    const IOrbitBody* placeBody = place ? place->GetIOrbitBody() : nullptr;
    // An undetected ship at an explored planet, for example, is announced as the planet, in both
    // name and focus.
    if (placeBody && placeBody->IsExploredBy(viewer.GetIndex()))
        return {"IDS_GAMEMESSAGE_PING_NOTDETECTED", place, place};

    return {"IDS_GAMEMESSAGE_PING_UNKNOWN", nullptr, nullptr};
}

void IPing::ShowEffect(Galaxy& galaxy)
{
    BuffEffectPlayer& effects = galaxy.GetBuffEffectPlayer();
    // With effects off the definition is not looked up, and the null ends the call just as a
    // missing definition does.
    const ParticleSimulationDefinition* particles =
        effects.AreEffectsOn() ? GameplayConstantsSystem::Get().effectData.pingEffect.GetDefinition() : nullptr;
    if (!particles)
        return;
    static const SoundID silence;
    GalaxyOrientation unturned;
    unturned.space = CoordinateSpace::Local;
    effects.AddAttachedEffect({*particles, owner, GetEffectOffset(owner), unturned, silence});
}

} // namespace Velk
