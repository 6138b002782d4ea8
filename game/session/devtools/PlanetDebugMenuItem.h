#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/session/devtools/ContextDebugMenuItem.h"
#include "game/session/devtools/GeneratedDebugMenuPage.h"

namespace Velk
{

class Entity;

/// The entity itself if it is a planet, else its nearest planet ancestor; null for none and for no entity.
Entity* FindPlanetOf(Entity* entity);

/// An item that acts on the planet of the selection's primary entity: the entity itself, or its nearest planet
/// ancestor.
class PlanetDebugMenuItem : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;

protected:
    virtual void ApplyToPlanet(Entity& planet) = 0;
};

/// The planet's belt made afresh from a template. It is only seen, so it changes at once.
class SetPlanetAsteroidsItem final : public PlanetDebugMenuItem
{
public:
    /// The name is copied.
    SetPlanetAsteroidsItem(DebugMenuContext& context, StringView templateName)
        : PlanetDebugMenuItem(context, {}), templateName(templateName)
    {}

protected:
    Text GetText() const override { return templateName; }
    void ApplyToPlanet(Entity& planet) override;

private:
    FixedString<256> templateName;
};

/// The planet's dust made afresh from a template. It is only seen, so it changes at once.
class SetPlanetDustCloudsItem final : public PlanetDebugMenuItem
{
public:
    /// The name is copied.
    SetPlanetDustCloudsItem(DebugMenuContext& context, StringView templateName)
        : PlanetDebugMenuItem(context, {}), templateName(templateName)
    {}

protected:
    Text GetText() const override { return templateName; }
    void ApplyToPlanet(Entity& planet) override;

private:
    FixedString<256> templateName;
};

/// One item for each asteroid belt template, in the file's order.
class SelectPlanetAsteroidsPage final : public ContextGeneratedDebugMenuPage
{
public:
    SelectPlanetAsteroidsPage(DebugMenu2& menu, DebugMenuContext& context)
        : ContextGeneratedDebugMenuPage(menu, context, u"Change Asteroids")
    {}

private:
    void CreateItems() override;
};

/// One item for each dust cloud template, in the file's order.
class SelectPlanetDustCloudsPage final : public ContextGeneratedDebugMenuPage
{
public:
    SelectPlanetDustCloudsPage(DebugMenu2& menu, DebugMenuContext& context)
        : ContextGeneratedDebugMenuPage(menu, context, u"Change DustClouds")
    {}

private:
    void CreateItems() override;
};

} // namespace Velk
