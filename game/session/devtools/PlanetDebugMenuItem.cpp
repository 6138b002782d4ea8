#include "game/session/devtools/PlanetDebugMenuItem.h"

#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/planets/IPlanet.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/dust/DustClouds.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

Entity* FindPlanet(Entity* entity)
{
    if (!entity)
        return nullptr;
    if (entity->GetIPlanet())
        return entity;
    const IChild* child = entity->GetIChild();
    return child ? child->GetPlanet() : nullptr;
}

} // namespace

void PlanetDebugMenuItem::Activate(bool /*isForward*/)
{
    if (Entity* planet = FindPlanet(context.GetSelection().GetPrimaryEntity()))
        ApplyToPlanet(*planet);
    else
        context.Post("No planet selected.");
}

void SetPlanetAsteroidsItem::ApplyToPlanet(Entity& planet)
{
    BuildAsteroidBelt(templateName, planet.GetIPlanet()->GetAsteroidBelt(), RandomStreams::Get().presentation, planet);
}

void SetPlanetDustCloudsItem::ApplyToPlanet(Entity& planet)
{
    BuildDustClouds(planet.GetIPlanet()->GetDustClouds(), RandomStreams::Get().presentation, templateName, planet);
}

void SelectPlanetAsteroidsPage::CreateItems()
{
    for (const AsteroidTemplate& entry : AsteroidDefs::Get().templates)
        CreateItem<SetPlanetAsteroidsItem>(context, entry.name);
}

void SelectPlanetDustCloudsPage::CreateItems()
{
    for (const DustCloudTemplate& entry : DustCloudDefs::Get().templates)
        CreateItem<SetPlanetDustCloudsItem>(context, entry.name);
}

} // namespace Velk
