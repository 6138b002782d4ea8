#pragma once

#include "game/entity/EntityInterface.h"

#include <cstdint>
#include <string_view>

namespace Velk
{

class Entity;
class Fields;

/// The raid mission's own part: where the raiders go back to, and whom they raid.
class IMissionRaid
{
public:
    virtual ~IMissionRaid() = default;

    Entity* GetReturnPlanet() const { return returnPlanet; }
    void SetReturnPlanet(Entity* planet) { returnPlanet = planet; }
    int GetTargetPlayerIndex() const { return targetPlayerIndex; }
    void SetTargetPlayerIndex(int index) { targetPlayerIndex = index; }

    /// The name of the raid's state, for the developer's lines.
    virtual std::string_view GetRaidStateName() const = 0;

    /// "returnPlanet" and "targetPlayerIndex", both summed.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    Entity* returnPlanet = nullptr;
    int targetPlayerIndex = -1;
};

} // namespace Velk
