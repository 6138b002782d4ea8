#pragma once

namespace Velk
{

/// What the galaxy view, the HUD and the info cards reload when one of their data files changes on disk. The
/// presentation implements it; until it does, their files are still watched and their changes announced.
class ViewDataReloads
{
public:
    virtual ~ViewDataReloads() = default;

    /// The HUD's colour table, "colors.color".
    virtual void ReloadHudColors() {}

    // The galaxy view's files, each released and read again.
    virtual void ReloadLensFlare() {}
    virtual void ReloadPlanetElevators() {}
    virtual void ReloadFarStars() {}
    virtual void ReloadCorona() {}
    virtual void ReloadSkybox() {}
    virtual void ReloadStarscape() {}
    virtual void ReloadPostProcess() {}

    /// The first view's camera controller reads "camera.setting" again.
    virtual void ReloadCameraConstants() {}

    /// Every running effect ends, since a particle definition is about to be read again.
    virtual void ClearEffects() {}

    /// The info cards forget the texts that they took from the string table.
    virtual void ClearInfoCardStrings() {}

    /// The developer pages whose items point into the asteroid or dust-cloud templates, which have been read again.
    virtual void RebuildAsteroidPages() {}
    virtual void RebuildDustCloudPages() {}
};

} // namespace Velk
