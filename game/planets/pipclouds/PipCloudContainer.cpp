#include "game/planets/pipclouds/PipCloudContainer.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"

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
        IPipCloud* part = cloud ? cloud->GetIPipCloud() : nullptr;
        if (!part)
            continue;
        part->SetOrbitBody(holder);
        pipClouds[type] = cloud;
    }
}

void PipCloudContainer::DestroyPipClouds()
{
    for (Entity*& cloud : pipClouds)
    {
        if (cloud && cloud->GetGalaxy())
            cloud->GetGalaxy()->RemoveEntity(*cloud);
        cloud = nullptr;
    }
}

void PipCloudContainer::ClearPipClouds()
{
    for (Entity* cloud : pipClouds)
        if (cloud)
            cloud->GetIPipCloud()->Clear();
}

void PipCloudContainer::RemoveEntity(Entity& entity)
{
    for (Entity* cloud : pipClouds)
        if (cloud)
            cloud->GetIPipCloud()->RemoveEntity(entity);
}

void PipCloudContainer::LayoutEmpireWindow(const PipCloudEmpireWindowRenderDef& renderDef, Point origin)
{
    Point position = origin + Point{renderDef.pipRootOffset.width, renderDef.pipRootOffset.height};
    for (Entity* cloud : pipClouds)
        if (cloud)
            position.x += cloud->GetIPipCloud()->LayoutEmpireWindowPips(renderDef, position);
}

void PipCloudContainer::Describe(Fields& fields)
{
    for (Entity*& cloud : pipClouds)
        fields("pipCloud", ArchivableEntityPtr(cloud));
}

} // namespace Velk
