#pragma once

#include "game/session/reload/ViewDataReloads.h"

namespace Velk
{

class GalaxyView;

/// The galaxy view's side of the reload of changed data files: each of its files is released and read again, and a
/// particle definition read again first ends every effect. The stars take the sky's new table at once.
class GalaxyViewReloads final : public ViewDataReloads
{
public:
    explicit GalaxyViewReloads(GalaxyView& view) : view(view) {}

    void ReloadHudColors() override;
    void ReloadLensFlare() override;
    void ReloadPlanetElevators() override;
    void ReloadFarStars() override;
    void ReloadCorona() override;
    void ReloadSkybox() override;
    void ReloadStarscape() override;
    void ReloadPostProcess() override;
    void ReloadCameraConstants() override;
    void ClearEffects() override;

private:
    GalaxyView& view;
};

} // namespace Velk
