#pragma once

#include "engine/foundation/time/ArchivableTimer.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class File;
class PlayerRelations;
struct ICapitalShipDefinition;

/// A capital ship's experience and levels, its ability points, the levels its player has bought for it and its
/// marks: the player's first ship, and an illusion that a jump ends.
class ICapitalShip
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::ICapitalShip;

    static constexpr int maxExperienceLevel = 9;

    /// The purchase timer starts at the current game time.
    ICapitalShip(Entity& owner, const ICapitalShipDefinition& definition);
    virtual ~ICapitalShip() = default;

    Entity& GetEntity() const { return owner; }
    const ICapitalShipDefinition& GetCapitalShipDefinition() const { return definition; }

    /// 0 to 9.
    int GetExperienceLevel() const { return experienceLevel; }
    float GetExperiencePoints() const { return experiencePoints; }

    /// A ship that a jump ends, made to deceive.
    bool IsHyperspaceIllusion() const { return isHyperspaceIllusion; }
    void SetHyperspaceIllusion(bool illusion) { isHyperspaceIllusion = illusion; }

    /// How fast the ship pushes back culture at its orbit body: its level's rate, scaled by the owner's research, and
    /// by the body's kind of owner. 0 without an owner.
    float GetCultureProtectRate(const PlayerRelations& players) const;

    /// 0 against a player at peace with the ship's owner.
    float GetCultureProtectRateAgainst(int playerIndex, const PlayerRelations& players) const;

    bool IsKing() const { return isKing; }
    void SetKing(bool king) { isKing = king; }

    /// "ExperiencePoints" to "m_IsAutoSpendAbilityPointsEnabled"; the purchase timer is summed as the time since it
    /// started.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

    /// "ExP:%d ExL:%d UAP:%d QPL:%d PNLT:%d IHI:%d IK:%d IASAP:%d".
    void WriteSyncText(File& file);

private:
    Entity& owner;
    const ICapitalShipDefinition& definition;
    float experiencePoints = 0.0f;
    int experienceLevel = 0;
    int unspentAbilityPoints = 0;
    int queuedPurchasedLevels = 0;
    ArchivableTimer purchaseTimer;
    bool isAutoSpendAbilityPointsEnabled = false;
    bool isHyperspaceIllusion = false;
    bool isKing = false;
};

} // namespace Velk
