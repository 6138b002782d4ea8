#pragma once

#include <span>

namespace Velk
{

class Entity;

/// The local player's selection, as the developer tools see it. The HUD implements it; until it does, nothing is
/// selected.
class SelectedEntities
{
public:
    virtual ~SelectedEntities() = default;

    /// In selection order. Valid until the selection changes.
    virtual std::span<Entity* const> GetSelectedEntities() const { return {}; }

    /// The sub-selected entity; null for none.
    virtual Entity* GetFocusEntity() const { return nullptr; }
};

} // namespace Velk
