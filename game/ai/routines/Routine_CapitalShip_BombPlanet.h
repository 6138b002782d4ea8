#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

class Entity;

/// Watches a bombing order: approaches the planet, then bombs it whenever the bombing cycle allows.
class Routine_CapitalShip_BombPlanet final : public Routine
{
public:
    enum : int
    {
        idle = -1,
        approaching = 0,
        bombing = 1,
    };

    using Routine::Routine;

    int GetState() const { return state; }

    void Update(float dt) override;
    void DescribeState(Fields& fields) override;

protected:
    void OnBegin() override;
    void OnEnd() override;

private:
    Entity* GetPlanet() const;
    bool IsOrderAutomatic() const;

    int state = idle;
};

} // namespace Velk
