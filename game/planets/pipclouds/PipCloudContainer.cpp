/*
 * Keeps one cloud entity per pip cloud type for a holder and passes the work on to each cloud's
 * IPipCloud part. An entity enters through AddEntity, which asks ChoosePipCloudType for the one
 * cloud that fits what the viewer is shown. The clouds live in the galaxy while the slots hold
 * plain pointers, so creating, destroying and describing them must keep the two in step.
 */
#include "game/planets/pipclouds/PipCloudContainer.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/ships/IModuleConstructor.h"

namespace Velk
{

void PipCloudContainer::CreatePipClouds(Galaxy& galaxy, Entity* holder)
{
    const PipCloudEntitySystemHelper& names = EntitySystem::Get().GetPipCloudNames();
    for (PipCloudType type : EnumValues<PipCloudType>())
    {
        const EntityDefName& name = names.Get(type);
        if (!name.IsSet())
            continue;
        Entity* cloud = galaxy.CreateEntity(name);
        // Only an entity with an IPipCloud part gets a slot. The other methods rely on this: they
        // test the slot and then call through GetIPipCloud() directly.
        IPipCloud* part = cloud ? cloud->GetIPipCloud() : nullptr;
        if (!part)
            continue;
        // HolderOf follows this link when the reference is archived, so the cloud must name the
        // same holder that keeps it in a slot.
        part->SetOrbitBody(holder);
        pipClouds[type] = cloud;
    }
}

void PipCloudContainer::DestroyPipClouds()
{
    for (Entity*& cloud : pipClouds)
    {
        // A cloud that is in no galaxy has nothing to be removed from, and just loses its slot.
        if (cloud && cloud->GetGalaxy())
            cloud->GetGalaxy()->RemoveEntity(*cloud);
        // With the slot empty, the destructor can run after an explicit call without removing the
        // cloud a second time.
        cloud = nullptr;
    }
}

void PipCloudContainer::ClearPipClouds()
{
    for (Entity* cloud : pipClouds)
        if (cloud)
            cloud->GetIPipCloud()->Clear();
}

bool PipCloudContainer::AddEntity(Entity& entity, bool requireNormalSpace, const PlayerRelations& players)
{
    // An Invalid type finds no cloud either, so an entity that shows nowhere and a type without a
    // cloud both end in false.
    const PipCloudType type = ChoosePipCloudType(&entity, requireNormalSpace, players);
    Entity* cloud = GetPipCloud(type);
    if (!cloud)
        return false;
    cloud->GetIPipCloud()->AddEntity(entity);
    return true;
}

namespace
{

/// Module constructors, and the squads of a planet module, count among the modules.
bool IsModulePipEntity(Entity& entity)
{
    if (IsModuleConstructor(entity))
        return true;
    // The parent matters for squads alone. A squad whose parent is a ship gives false here and is
    // sorted by its owner instead.
    const IChild* child = entity.GetISquad() ? entity.GetIChild() : nullptr;
    Entity* carrier = child ? child->GetParent() : nullptr;
    return carrier && carrier->Answers(EntityInterface::IPlanetModule);
}

Entity* HolderOf(Entity& cloud)
{
    return cloud.GetIPipCloud()->GetOrbitBody();
}

/// A holder's clouds are its own alone, each once, and every cloud that names a holder is among them: a holder takes
/// its clouds out of the galaxy as it leaves, so a cloud that two held would be taken out twice, and one that none held
/// would name the holder once it is gone. The clouds of the hyperspace node name no holder.
constexpr EntityKind heldPipCloud{.name = "pip cloud",
                                  .feature = EntityInterface::IPipCloud,
                                  .listerOf = &HolderOf,
                                  .mayNameNoLister = true,
                                  .isListingRequired = true};

} // namespace

PipCloudType ChoosePipCloudType(Entity* entity, bool requireNormalSpace, const PlayerRelations& players)
{
    if (!entity)
        return PipCloudType::Invalid;
    if (const IDamage* damage = entity->GetIDamage(); damage && damage->IsDead())
        return PipCloudType::Invalid;
    const IPlayerOwned* owned = entity->GetIPlayerOwned();
    const int localIndex = GetViewerOf(*entity).GetPlayerIndex();
    // An entity without an owner part counts as nobody's, the same as one whose owner the viewer
    // is not shown.
    const int seenOwner = owned ? owned->GetVisiblePlayerIndex(localIndex) : -1;
    if (seenOwner == -1)
        return PipCloudType::Invalid;
    const bool isOwn = seenOwner == localIndex;
    // The range is tested before `players` is asked, because the viewer's index may be no normal
    // player's. Peace is then false, and only the viewer's own ships count as friendly.
    const bool atPeace = localIndex >= 0 && localIndex < normalPlayerCount && players.HasPlayer(localIndex) &&
                         players.IsAtPeaceWith(localIndex, seenOwner);

    if (entity->GetICapitalShip() || entity->GetIFrigate() || entity->GetISquad())
    {
        // Constructors are excepted, or one that also counts as a cargo ship would be dropped here
        // before it could reach the Modules test below.
        const bool isCargoShip = IsEntityCargoShip(entity) && !IsModuleConstructor(*entity);
        if (isCargoShip || (requireNormalSpace && !IsEntityInNormalSpace(entity)))
            return PipCloudType::Invalid;
        if (IsModulePipEntity(*entity))
            return PipCloudType::Modules;
        // For viewer 0, a ship seen as player 2's goes to FriendlyShips while the two are at
        // peace, and to EnemyShips otherwise.
        return isOwn || atPeace ? PipCloudType::FriendlyShips : PipCloudType::EnemyShips;
    }
    // Modules and orbit bodies skip the normal space test, but they did have to pass the owner
    // test above, so a planet shown as nobody's is in no cloud.
    if (entity->Answers(EntityInterface::IPlanetModule))
        return PipCloudType::Modules;
    if (entity->GetIOrbitBody())
        return PipCloudType::Planets;
    return PipCloudType::Invalid;
}

void PipCloudContainer::RemoveEntity(Entity& entity)
{
    // Every cloud is asked, because the entity's type may have changed since it was added, for
    // instance when peace was made or its owner changed.
    for (Entity* cloud : pipClouds)
        if (cloud)
            cloud->GetIPipCloud()->RemoveEntity(entity);
}

void PipCloudContainer::UpdatePipClouds(GalaxyViewCamera& camera, const Rectangle& holderIconRect, float value,
                                        float holderFade)
{
    for (PipCloudType type : {PipCloudType::Modules, PipCloudType::FriendlyShips, PipCloudType::EnemyShips})
        if (Entity* cloud = pipClouds[type])
            cloud->GetIPipCloud()->AddMainViewOverlayItem(camera, holderIconRect, value, holderFade);
}

void PipCloudContainer::LayoutEmpireWindow(const PipCloudEmpireWindowRenderDef& renderDef, Point origin)
{
    Point position = origin + Point{renderDef.pipRootOffset.width, renderDef.pipRootOffset.height};
    // Each cloud returns the width it took, and the next one starts there. From x = 10, widths of
    // 30 and 20 put the second cloud at 40 and the third at 60.
    for (Entity* cloud : pipClouds)
        if (cloud)
            position.x += cloud->GetIPipCloud()->LayoutEmpireWindowPips(renderDef, position);
}

void PipCloudContainer::DrawEmpireWindow(EmpireWindowPipPainter& painter,
                                         const PipCloudEmpireWindowRenderDef& renderDef, Point cursor) const
{
    for (Entity* cloud : pipClouds)
        if (cloud)
            cloud->GetIPipCloud()->DrawEmpireWindowPips(painter, renderDef, cursor);
}

void PipCloudContainer::Describe(Fields& fields)
{
    // Empty slots are described too. All references share one label, so only their position tells
    // which type each belongs to.
    for (Entity*& cloud : pipClouds)
        fields("pipCloud", ArchivableEntityPtr(cloud, heldPipCloud));
}

} // namespace Velk
