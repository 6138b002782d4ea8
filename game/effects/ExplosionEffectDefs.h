#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundIDVector.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// What one step of an explosion does.
enum class SubExplosionType
{
    Invalid = -1,
    Sound,
    Effect, ///< A particle effect, with its sounds.
    Count
};

constexpr EnumNames<SubExplosionType> NamesOf(SubExplosionType)
{
    return {"Sound", "Effect"};
}

/// Where on the dying entity an effect plays.
enum class SubExplosionLocation
{
    Invalid = -1,
    Center,
    Surface, ///< At a vertex of the mesh, drawn for each effect.
    Count
};

constexpr EnumNames<SubExplosionLocation> NamesOf(SubExplosionLocation)
{
    return {"Center", "Surface"};
}

/// The timeline of one explosion: its steps, when the mesh disappears, and when the entity is gone.
struct ExplosionEffectDef : Record
{
    static constexpr int maxSubExplosions = 12;

    struct SubExplosionDef : Record
    {
        void Describe(Fields& fields) override;

        SubExplosionType type = SubExplosionType::Invalid;
        float playTime = 0.0f; ///< Seconds after the start.
        SubExplosionLocation location = SubExplosionLocation::Center;
        ParticleSimulationDefinitionRef particleSystemName;
        SoundIDVector explosionSounds; ///< Played in turn.
        float cameraShakeMaxSize = 0.0f;
        float cameraShakeStrength = 0.0f;
        float cameraShakeDuration = 0.0f; ///< Seconds.
    };

    /// The game only reads explosions, so writing one writes nothing.
    void Describe(Fields& fields) override;

    float totalPlayTime = 0.0f;         ///< Seconds, after which the entity is removed.
    float makeMeshInvisibleTime = 0.0f; ///< Seconds.
    FixedVector<SubExplosionDef, maxSubExplosions> subExplosions;
};

/// The explosions that an entity definition names: each entity draws one of them.
struct ExplosionEffectDefGroup : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> groupName;
    DynamicVector<ExplosionEffectDef> defs;
};

/// Every explosion of the game, from "Explosions.ExplosionData". Until that is loaded there are none.
class ExplosionEffectDefs : public GlobalSystem<ExplosionEffectDefs>, public Record
{
public:
    static constexpr StringView fileName = u"Explosions.ExplosionData";

    void Describe(Fields& fields) override;

    /// Reads the file over the groups; a missing file is reported and leaves them as they were.
    void Load();

    /// The group of exactly this name, letter case included; null when there is none.
    const ExplosionEffectDefGroup* FindGroup(StringView name) const;

    DynamicVector<ExplosionEffectDefGroup> groups;
};

} // namespace Velk
