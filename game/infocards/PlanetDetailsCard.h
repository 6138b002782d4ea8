#pragma once

#include "engine/foundation/math/Color.h"

namespace Velk
{

class Entity;
struct IPlanetBonusDefinition;
struct InfoCardLayout;
enum class PlanetBonusType;
enum class ResourceType;
enum class NumberDisplayType;
class InfoCardStringInfo;

/// How much the local player knows of a planet: what it sees now (or everything, while the sensors show all), what it
/// explored once, or nothing.
enum class PlanetDetailsVisibility
{
    Visible = 1,
    Explored,
    Unexplored
};

/// What the planet's sections read for one build of a card.
struct PlanetInfoCardContext
{
    Color GetNormalColor() const;
    Color GetPositiveColor() const;
    Color GetNegativeColor() const;
    Color GetHighlightColor() const;
    Color GetSubValueColor() const;

    /// -1 while there is none.
    int GetLocalPlayerIndex() const;

    /// The highest stage of the planet's exploration that the local player has seen; -1 without one.
    int GetLocalArtifactLevelSeen() const;

    InfoCardLayout& card;
    Entity& planet;
    float alpha = 1.0f;
};

/// What the local player knows of a live planet, section by section: why it cannot colonise it, the planet's
/// allegiance, health, population, culture and taxes, its module slots, how far it is explored, its resource
/// asteroids, its bonuses and its artifact. Sections that need the local player write nothing without one, and the
/// measuring and the drawing build add the same rows, since they read only the game's state.
void AddPlanetDetails(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility);

// The sections, in the order of the details.

void AddColonizeRefusalLine(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility);
void AddCultureTakeoverWarningLine(const PlanetInfoCardContext& context);
void AddAllegianceLine(const PlanetInfoCardContext& context);
void AddPlanetHealthAndPopulationLines(const PlanetInfoCardContext& context);
void AddCultureLine(const PlanetInfoCardContext& context);
void AddTaxRateLine(const PlanetInfoCardContext& context);
void AddModuleSlotsLine(const PlanetInfoCardContext& context, int slotType);
void AddArtifactLevelLine(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility);
void AddResourceAsteroidLines(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility,
                              ResourceType resource);
void AddResourceAsteroidRow(InfoCardLayout& card, const InfoCardStringInfo& name, float rate, bool isFriendly,
                            ResourceType resource);

/// Each bonus that the local player has explored far enough to know: its name, what it changes and, when asked, what
/// it is, then a gap. The bottom bar's planet card asks for the descriptions; the entity card does not.
void AddPlanetBonusLines(const PlanetInfoCardContext& context, bool showDescriptions);
void AddPlanetBonusValueLine(const PlanetInfoCardContext& context, const IPlanetBonusDefinition& bonus,
                             PlanetBonusType type, const char16_t* labelStringId, NumberDisplayType display);
void AddPlanetBonusModuleConstructorsLine(const PlanetInfoCardContext& context, const IPlanetBonusDefinition& bonus);

/// The planet's artifact as the research subject that it is, once the local player has explored the planet to it;
/// else a word that someone found an artifact there.
void AddPlanetArtifactLines(const PlanetInfoCardContext& context);

} // namespace Velk
