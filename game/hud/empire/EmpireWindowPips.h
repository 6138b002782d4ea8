#pragma once

#include "game/planets/pipclouds/IPipCloud.h"

namespace Velk
{

class PlayerSystem;

/// Paints the pip clouds of the empire window's roots through the window painter, in the HUD's colours.
class EmpireWindowPips final : public EmpireWindowPipPainter
{
public:
    /// The players are borrowed.
    EmpireWindowPips(const PlayerSystem& players, float alpha) : players(players), alpha(alpha) {}

    void AddBrushItem(const Brush* brush, const Rectangle& rect, const Color& color, Item item) override;
    const Entity* GetSubSelectedEntity() const override;
    Color GetPipColor(PipColor color) const override;
    Color GetEntityDisplayColor(const Entity& entity, float entityAlpha) const override;

private:
    const PlayerSystem& players;
    float alpha; ///< The window's.
};

} // namespace Velk
