/*
 * Reads the glow settings from the data file and keeps the two corona textures that they name.
 * Load fills the settings first, because the texture lookups use the names just read.
 * ReleaseTextures drops the textures alone and keeps the settings.
 */
#include "game/view/space/CoronaSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"

namespace Velk
{

void CoronaSystem::CoronaInfo::Describe(Fields& fields)
{
    fields("textureName", textureName);
    fields("radiusMultiplier", radiusMultiplier);
}

void CoronaSystem::ColonizePlanetInfo::Describe(Fields& fields)
{
    fields("solidDuration", solidDuration);
    fields("fadeInDuration", fadeInDuration);
    fields("fadeOutDuration", fadeOutDuration);
    fields("size", size);
    fields("distanceOffset", distanceOffset);
}

void CoronaSystem::Load()
{
    const auto path = FindDataFile(Directory::GameInfo, fileName);
    if (!path)
        return;
    const ArchiveResult result = LoadFields(*path, [this](Fields& fields) {
        fields("starInfo", starInfo);
        fields("planetInfo", planetInfo);
        fields("colonizePlanetInfo", colonizePlanetInfo);
    });
    // A file that does not open ends here, before either texture is replaced. After Reload both
    // are then null, since it has already released them.
    if (!result.wasOpened)
        return;
    TextureSystem& textures = TextureSystem::Get();
    starCoronaTexture = textures.FindOrLoadTexture(starInfo.textureName);
    planetCoronaTexture = textures.FindOrLoadTexture(planetInfo.textureName);
}

void CoronaSystem::ReleaseTextures()
{
    starCoronaTexture.reset();
    planetCoronaTexture.reset();
}

void CoronaSystem::Reload()
{
    ReleaseTextures();
    Load();
}

} // namespace Velk
