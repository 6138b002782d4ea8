#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/textures/TextureRef.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/EntityDefName.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/planets/records/PlanetResourceSetupInfo.h"
#include "game/planets/records/PlanetType.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"

namespace Velk
{

/// The names of templates of the galaxy view: the asteroid belt and the dust clouds around a planet.
using PlanetAsteroidsDef = FixedString<256>;
using PlanetDustCloudsDef = FixedString<256>;

/// One kind of planet: how it looks, what it is worth and who may settle it.
struct IPlanetDefinition : Record
{
    static constexpr Color unsetColor = {0.0f, 0.0f, 0.0f, 0.0f};

    /// One of the looks among which each planet of this kind draws its own.
    struct MeshInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> typeNameStringID;
        PlanetAsteroidsDef asteroidTemplate;
        PlanetDustCloudsDef dustCloudTemplate;
        FixedString<256> meshName;
        Color cloudColor = unsetColor;

        // In place of the mesh, for a look that has none.
        float nullMeshRadius = 0.0f;
        ParticleSimulationDefinitionRef nullMeshParticleEffect;

        BrushRef hudIcon;
        BrushRef smallHudIcon;
        BrushRef infoCardIcon;
        BrushRef mainViewIcon;
        BrushRef undetectedMainViewIcon; ///< Until the local player has explored the planet.
        BrushRef picture;
    };

    /// How strongly the planet is lit under one skybox.
    struct SkyboxScalars : Record
    {
        void Describe(Fields& fields) override;

        float diffuseScalar = 1.0f;
        float ambientScalar = 1.0f;
    };

    void Describe(Fields& fields) override;

    /// The texture of the cloud layer, loaded from cloudLayerTextureName when the view first draws the kind and again
    /// only when the name changes; null without a name. It is never read or written.
    const TextureRef& GetCloudLayerTexture() const;

    // What is seen and heard.
    FixedVector<MeshInfo, 5> meshInfos;
    FixedVector<SkyboxScalars, 10> skyboxScalars;
    float minZoomDistanceMult = 1.0f;
    Color glowColor = unsetColor;
    Color ringColor = unsetColor;
    float ringsChance = 0.0f; ///< 0 to 1.
    FixedString<256> cloudLayerTextureName;
    bool renderAsVolcanic = false;
    SoundID ambienceSoundID;

    // What is played.
    bool isAsteroid = false;
    bool isColonizable = true;
    PlanetType planetTypeForResearch = PlanetType::Invalid; ///< What research must unlock before it is colonised.
    float healthRegenRate = -1.0f;                          ///< Per second.
    PlanetResourceSetupInfo planetResourceSetupInfo;
    PlanetUpgradeDef planetUpgradeDef;
    DynamicVector<EntityDefName> requiredPlanetBonuses;       ///< Only carried from file to file.
    DynamicVector<EntityDefName> possibleRandomPlanetBonuses; ///< The galaxy generator draws from these.

private:
    mutable TextureRef cloudLayerTexture;
    mutable FixedString<256> loadedCloudLayerName; ///< The name that cloudLayerTexture was loaded from.
};

} // namespace Velk
