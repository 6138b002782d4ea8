#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Brush;
struct IHUDDefinition;

/// The three icons that stand for an entity in the interface's lists and cards, named by its definition. A class
/// whose icons depend on what the local player knows answers others.
class IHUD
{
public:
    explicit IHUD(const IHUDDefinition& definition) : definition(&definition) {}

    /// For a class without a HUD block, which answers every icon itself.
    IHUD() = default;
    virtual ~IHUD() = default;

    /// Null without a HUD block.
    const IHUDDefinition* GetHUDDefinition() const { return definition; }

    /// Null where the definition leaves the icon unset.
    virtual const Brush* GetHUDIcon() const;
    virtual const Brush* GetSmallHUDIcon() const;
    virtual const Brush* GetInfoCardIcon() const;

private:
    const IHUDDefinition* definition = nullptr;
};

} // namespace Velk
