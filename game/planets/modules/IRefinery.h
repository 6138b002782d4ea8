#pragma once

#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/units/cargo/CargoShipController.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
struct IRefineryDef;
enum class ResourceType;

/// A planet module whose cargo ships carry metal and crystal from the extractors that it serves, on the resource
/// asteroids of its planet and of the planets across its lanes, and so turn those asteroids' refinery rates into its
/// owner's income. The owner's economy decides which extractors each refinery serves.
class IRefinery
{
public:
    IRefinery(Entity& module, const IRefineryDef& definition);
    virtual ~IRefinery();

    CargoShipController& GetCargoShipController() { return cargoShips; }
    const CargoShipController& GetCargoShipController() const { return cargoShips; }

    const EntityList& GetResourceExtractors() const { return resourceExtractors; }
    void ClearResourceExtractors() { resourceExtractors.Clear(); }
    void AddResourceExtractor(Entity& extractor) { resourceExtractors.PushBack(&extractor); }
    void RemoveResourceExtractor(Entity& extractor) { resourceExtractors.Remove(&extractor); }

    /// The refinery rates of the served asteroids of that resource, each shared among the refineries that it serves
    /// beyond the number that it supplies in full.
    float GetExtractorRefineryRate(ResourceType resource) const;

    /// Per second: the extractors' rate for the share of ships that fly, scaled by the owner's research and the game's
    /// income speed.
    float GetIncomeRate(ResourceType resource) const;

    /// The ships, the respawn time and the extractors.
    std::uint32_t GetCheckSum() const;

    /// "cargoShips", "cargoShipRespawnTime", then "resourceExtractors".
    void DescribeState(Fields& fields);

private:
    Entity& module;
    CargoShipController cargoShips;
    EntityList resourceExtractors;
};

} // namespace Velk
