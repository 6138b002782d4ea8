#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/session/devtools/ContextDebugMenuItem.h"
#include "game/session/devtools/GeneratedDebugMenuPage.h"

namespace Velk
{

/// The galaxy's backdrop becomes the sky of that mesh, until another is chosen.
class ChangeSkyboxDebugMenuItem final : public ContextDebugMenuItem
{
public:
    /// The name is copied.
    ChangeSkyboxDebugMenuItem(DebugMenuContext& context, StringView meshName)
        : ContextDebugMenuItem(context, {}), meshName(meshName)
    {}

    void Activate(bool isForward) override;

protected:
    Text GetText() const override { return meshName; }

private:
    FixedString<256> meshName;
};

/// One item for each sky that the sky renderer knows, in its order.
class ChangeSkyboxDebugMenuPage final : public ContextGeneratedDebugMenuPage
{
public:
    ChangeSkyboxDebugMenuPage(DebugMenu2& menu, DebugMenuContext& context)
        : ContextGeneratedDebugMenuPage(menu, context, u"Change Skybox")
    {}

private:
    void CreateItems() override;
};

} // namespace Velk
