#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/textures/TextureRef.h"

namespace Velk
{

/// The glow quads that the mesh renderer draws around stars and planets, and the owner's icon that it shows over a
/// newly colonised planet, from "Corona.coronadata".
class CoronaSystem : public GlobalSystem<CoronaSystem>
{
public:
    static constexpr StringView fileName = u"Corona.coronadata";

    /// The glow of one kind of body.
    struct CoronaInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> textureName;
        float radiusMultiplier = 0.0f; ///< The quad's side is twice the mesh's bounding radius times this.
    };

    /// The icon over a newly colonised planet: it fades in, stays, and fades out.
    struct ColonizePlanetInfo : Record
    {
        /// The file lists the solid time first.
        void Describe(Fields& fields) override;

        float fadeInDuration = 0.0f;  ///< Seconds.
        float fadeOutDuration = 0.0f; ///< Seconds.
        float solidDuration = 0.0f;   ///< Seconds.
        float size = 0.0f;            ///< The side of its square, in galaxy units.
        float distanceOffset = 0.0f;  ///< Beyond the planet's "Above" attach point, in galaxy units.
    };

    /// Reads the file and loads the two textures. A missing file is reported and leaves everything as it was; call
    /// ReleaseTextures before each load but the first.
    void Load();
    void ReleaseTextures();

    /// Releases the textures, then loads again.
    void Reload();

    const CoronaInfo& GetStarInfo() const { return starInfo; }
    const CoronaInfo& GetPlanetInfo() const { return planetInfo; }
    const ColonizePlanetInfo& GetColonizePlanetInfo() const { return colonizePlanetInfo; }

    /// Null until loaded, or when the texture system found none.
    const TextureRef& GetStarCoronaTexture() const { return starCoronaTexture; }
    const TextureRef& GetPlanetCoronaTexture() const { return planetCoronaTexture; }

private:
    CoronaInfo starInfo;
    CoronaInfo planetInfo;
    ColonizePlanetInfo colonizePlanetInfo;
    TextureRef starCoronaTexture;
    TextureRef planetCoronaTexture;
};

} // namespace Velk
