#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlanetItemsTemplate.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlayer.h"

#include <optional>
#include <span>

namespace Velk
{

class RandomStream;

/// What the type names in scenarios stand for, and the players that every galaxy has beside its scenario's own.
/// Names are compared exactly, and the first entry that matches counts.
class GalaxyScenarioDef : public GlobalSystem<GalaxyScenarioDef>, public Record
{
public:
    /// One kind of star or planet.
    struct OrbitBodyTypeInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> typeName;
        EntityDefName entityDefName;
        FixedString<256> defaultTemplateName; ///< The items that such a planet starts with.
    };

    /// What a scenario gives as the type of a star or planet: a choice among orbit body types.
    struct MultipleOrbitBodyTypeInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> designName;
        FixedString<256> designStringId; ///< Of the name that the editor shows.
        DynamicVector<FixedString<256>> orbitBodyTypes;
    };

    /// The name by which scenarios know a planet item or a race.
    struct SingleEntityTypeInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> designName;
        EntityDefName entityDefName;
    };

    explicit GalaxyScenarioDef(const EntityDefLookup& entityDefs) : entityDefs(entityDefs) {}

    /// Reading reports each entity definition, picture group and theme group that does not exist, and keeps it.
    void Describe(Fields& fields) override;

    /// Reads "galaxyScenarioDef.galaxyScenarioDef", after the entity definitions, themes and pictures have been loaded.
    /// Without the file nothing changes, nothing is reported and the result is false.
    bool Load();

    /// Picks one of the orbit body types of a design, with one draw if it has any. A pick that leads to no loaded
    /// definition is reported.
    EntityDefName ResolveOrbitBodyType(StringView typeName, std::span<const MultipleOrbitBodyTypeInfo> designs,
                                       RandomStream& stream) const;

    /// Whether a design of planets has that name.
    bool HasPlanetType(StringView designName) const;

    std::optional<StringView> GetDefaultTemplateName(const EntityDefName& orbitBody) const;
    std::optional<StringView> FindPlanetItemEntityDefName(StringView designName) const;
    std::optional<EntityDefName> FindPlayerType(StringView designName) const;

    /// The militia of one galaxy. One draw for each player of the pool, however many are taken.
    GalaxyScenarioPlayerVector PickMilitiaPlayers(RandomStream& stream) const;

    DynamicVector<OrbitBodyTypeInfo> orbitBodyTypes;
    DynamicVector<MultipleOrbitBodyTypeInfo> planetTypes;
    DynamicVector<MultipleOrbitBodyTypeInfo> starTypes;
    DynamicVector<SingleEntityTypeInfo> planetItemTypes;
    DynamicVector<SingleEntityTypeInfo> playerTypes;
    DynamicVector<GalaxyScenarioPlanetItemsTemplate> planetItemsTemplates;
    DynamicVector<FixedString<256>> validPictureGroups;
    DynamicVector<FixedString<256>> validThemeGroups;
    GalaxyScenarioPlayerVector autoAddPlayers;
    int autoAddMiltiaPlayerCountPerGalaxy = 0;
    GalaxyScenarioPlayerVector autoAddMilitiaPlayers; ///< The pool.

private:
    EntityDefName PickOrbitBody(const MultipleOrbitBodyTypeInfo& design, RandomStream& stream) const;

    void ValidateEntityDefNames() const;
    void ValidateEntityDefName(const EntityDefName& name, StringView typeName) const;
    void ValidateGroupNames() const;

    const EntityDefLookup& entityDefs;
};

} // namespace Velk
