/*
 * Gives the planet behind the primary selection a new asteroid belt or new dust clouds from a
 * named template. The two pages offer one item for each template, and a pressed item looks up the
 * planet at that moment, so the selection may change while the page is open.
 */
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

Entity* FindPlanetOf(Entity* entity)
{
    // A null entity and one without the child interface both end as null. The last test also
    // refuses a result without the planet interface, so ApplyToPlanet can use that interface
    // unchecked.
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    Entity* planet = child ? child->GetPlanet() : nullptr;
    return planet && planet->GetIPlanet() ? planet : nullptr;
}

void PlanetDebugMenuItem::Activate(bool /*isForward*/)
{
    if (Entity* planet = FindPlanetOf(context.GetSelection().GetPrimaryEntity()))
        ApplyToPlanet(*planet);
    else
        context.Post("No planet selected.");
}

void SetPlanetAsteroidsItem::ApplyToPlanet(Entity& planet)
{
    // The belt is rebuilt during the press itself, not through ChangeSimulation, and draws on the
    // presentation random stream.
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
