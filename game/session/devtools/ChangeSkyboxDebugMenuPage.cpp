#include "game/session/devtools/ChangeSkyboxDebugMenuPage.h"

#include "game/galaxy/Galaxy.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{

void ChangeSkyboxDebugMenuItem::Activate(bool /*isForward*/)
{
    // The backdrop is only seen, so it changes at once.
    context.GetGalaxy().GetSkyboxOverride().SetMeshName(meshName);
}

void ChangeSkyboxDebugMenuPage::CreateItems()
{
    const SkyboxCatalog& catalog = context.GetGalaxy().GetSkyboxCatalog();
    for (int index = 0; index < catalog.GetSkyboxCount(); ++index)
        CreateItem<ChangeSkyboxDebugMenuItem>(context, catalog.GetSkyboxMeshName(index));
}

} // namespace Velk
