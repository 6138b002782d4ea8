#pragma once

#include "engine/foundation/containers/DynamicVector.h"

namespace Velk
{

class Entity;

/// The local player's selection, as the developer tools see it. The HUD implements it; until it does, nothing is
/// selected.
class SelectedEntities
{
public:
    virtual ~SelectedEntities() = default;

    /// In selection order.
    virtual DynamicVector<Entity*> GetSelectedEntities() const { return {}; }

    /// The sub-selected entity; null for none.
    virtual Entity* GetFocusEntity() const { return nullptr; }
};

} // namespace Velk
