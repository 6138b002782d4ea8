#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IRenderDefinition.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/units/movement/IRigidBodyDefinition.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/projectiles/IEntryVehicleDefinition.h"

namespace Velk
{

/// A kind of small craft that flies from a ship down into a planet's atmosphere.
struct EntryVehicleDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IEntryVehicleDefinition entryVehicle;
    IRenderDefinition render;
    IRigidBodyDefinition rigidBody;
    IShipPhysicsDefinition shipPhysics;

    FixedString<256> meshName;
    ParticleSimulationDefinitionRef exhaustEffect;
    FixedString<256> exhaustTrailTextureName;
    float exhaustTrailWidth = -1.0f;

    // These loop.
    SoundID spaceTravelSound;
    SoundID atmosphereEntrySound;
};

} // namespace Velk
