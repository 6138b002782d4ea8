#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/infocards/InfoCardSubject.h"

#include <vector>

namespace Velk
{

class Brush;
class Entity;
class InfoCardStringInfo;
class IPlayer;
struct InfoCardLayout;
enum class ResourceType;

enum class EconomyInfoCardKind
{
    Resource,
    ShipSlots,
    CapitalShipSlots
};

/// Which income of a planet its row on a resource card shows.
enum class PlanetIncomeSourceKind
{
    Tax,
    Trade,
    Extraction,
    Refinery
};

struct PlanetIncomeSource
{
    PlanetIncomeSourceKind kind = PlanetIncomeSourceKind::Tax;
    int resourceType = -1; ///< The card's resource for extraction and refineries; -1 for tax and trade.
};

/// The cards that explain the top bar's numbers: for a resource, where the local player's income comes from planet by
/// planet, what the fleet's upkeep takes and the rate that is left; for the supply and the capital-ship slots, how
/// many are free and what uses the others. The top bar's summaries point the detailed card at it while hovered; every
/// figure is read at building, so the measuring and the drawing build agree.
class EconomyInfoCard final : public DetailedInfoCardContextCallback
{
public:
    /// `resource` 0 credits, 1 metal, 2 crystal.
    void ShowResourceCard(int resource);
    void ShowShipSlotsCard();
    void ShowCapitalShipSlotsCard();

    void BuildInfoCard(InfoCardLayout& newLayout) override;
    bool IsFullScreenContext() const override { return false; }

    EconomyInfoCardKind GetKind() const { return cardKind; }
    int GetResourceType() const { return resourceType; }

private:
    struct PlanetIncome
    {
        Entity* planet = nullptr;
        float income = 0.0f;
    };

    void Show(EconomyInfoCardKind kind, int resource);

    // Each card's title stands without a local player; its figures need one.
    void BuildEconomyResourceCard(const IPlayer* player);
    void BuildEconomyShipSlotsCard(const IPlayer* player);
    void BuildEconomyCapitalShipSlotsCard(const IPlayer* player);

    /// The planets that earn, then those that lose, each list largest first, as many as the card lists one by one.
    void AddIndividualPlanetIncomeRows(const EntityList& planets, PlanetIncomeSource source);
    void AddPlanetIncomeRows(const std::vector<PlanetIncome>& incomes, int count);
    void AddResourceTotalRow(StringView stringId, const Brush* icon, float rate);
    void AddQueuedShipRows(const IPlayer& player);
    void AddCapitalShipList(const IPlayer& player);

    float GetPlanetIncome(PlanetIncomeSource source, Entity& planet) const;
    InfoCardStringInfo MakeValueItem(float value) const;
    Color GetEconomyValueColor(float value) const;

    EconomyInfoCardKind cardKind = EconomyInfoCardKind::Resource;
    int resourceType = -1;
    InfoCardLayout* layout = nullptr; ///< Only while a card is built.

    // Kept from card to card, so that a steady card allocates nothing.
    std::vector<PlanetIncome> earning;
    std::vector<PlanetIncome> losing;
    std::vector<Entity*> capitalShips;
};

} // namespace Velk
