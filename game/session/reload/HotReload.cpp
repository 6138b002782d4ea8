/*
 * Registers the game's data files with the file watcher and pairs each with the code that reloads
 * it. RegisterWatchedFiles empties the watcher and, if it is running, lets the Register methods
 * hand over one group of files after another, as a path, a reload callback and a message. Data
 * held by singletons is looked up when a callback runs; what the screen shows goes through the
 * borrowed view, which is tested for null at that moment. Many callbacks hold this, so a
 * registered object empties the watcher before it goes away.
 */
#include "game/session/reload/HotReload.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntitySystem.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/reload/ViewDataReloads.h"

#include <memory>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

/// A named data file that is watched only when it is found. Many belong to parts of the game that a data set may
/// leave out, so a missing one is no error.
void ReloadSoundData()
{
    // Reading the three files stops every sound first, since the table is emptied.
    SoundSystem::Get().LoadSoundData();
}

/// Releases the device's copy and has the file read again; a background texture is queued.
bool ReloadTexture(const TextureRef& texture, StringView path)
{
    // This is the one reload here that can answer false. Its result goes back as it is, while the
    // other reloads given to WatchForReload in this namespace are wrapped in ReloadAlways.
    if (!texture)
    {
        ReportError("Failed to reload texture, something has gone horribly wrong! '%s'", path);
        return false;
    }
    // The old contents go first, so that Load starts from an empty texture. The true below does
    // not wait for a result from Load.
    texture->Unload();
    texture->Load();
    return true;
}

/// Passes over a mesh that has left the cache since its registration.
void ReloadMesh(const std::weak_ptr<Mesh>& weakMesh, StringView path)
{
    // Locking gives a reference of its own, so the mesh cannot be destroyed between the release
    // and the renewal of its render data.
    const MeshRef mesh = weakMesh.lock();
    if (!mesh)
        return;
    // The order matters: the render data is let go while the old mesh is still in place and made
    // again only after the file has been read, so that it is built from the new contents.
    mesh->ReleaseRenderData();
    MeshSystem::Get().ReloadMesh(path);
    mesh->CreateRenderData();
}

/// Knows its entry by place and by file, so that it reloads nothing once the manifest has been replaced.
void ReloadEntityDefinition(int index, StringView registeredPath)
{
    EntitySystem& entities = EntitySystem::Get();
    const auto manifest = entities.GetManifest();
    // Both tests are needed. With index 5 registered, a new manifest of 3 entries fails the size
    // test before manifest[5] is read, and one of 8 entries with another file in that place fails
    // the path test. The index is not negative, as it comes from the registering loop.
    if (index < int(manifest.size()) && manifest[index].path == registeredPath)
        entities.ReloadDefinition(index);
}

/// The file of the player themes or pictures, which names the groups, and the file of each group. A group whose file
/// has changed keeps its place among the groups, and so the references to it.
template<class Appearance>
void WatchAppearance(StringView fileName, const char* fileMessage, const char* groupMessage,
                     const HotReload::Announce& announce)
{
    // The lambda captures nothing and finds the groups through Appearance::Get(), so one template
    // serves themes and pictures alike. Clearing first makes Load start from an empty list.
    WatchDataFile(Directory::Window, fileName, ReloadAlways([](StringView) {
                      Appearance::Get().Clear();
                      Appearance::Get().Load();
                  }),
                  fileMessage, announce);

    // Only the groups loaded by now get a watch of their own, so the appearance has to be loaded
    // before its files are registered.
    const auto& groups = Appearance::Get().groups;
    for (int index = 0; index < groups.GetCount(); ++index)
    {
        // The callback takes a copy of the path, because it can outlive the group: a change of the
        // definition file clears them all.
        const DynamicString path(groups[index].GetPath());
        const auto reload = [index, path](StringView) {
            // The group is looked up afresh when its file changes. After a reload of the
            // definition file its place may be gone or hold another file, and then nothing is
            // read.
            auto& current = Appearance::Get().groups;
            if (current.IsValidIndex(index) && current[index].GetPath() == path)
                current[index].Read();
        };
        WatchForReload(path, ReloadAlways(reload), groupMessage, announce);
    }
}

} // namespace

// The object gives out its own address, to the particle system here and to callbacks later, so it
// must stay where it was built for as long as either may use it.
HotReload::HotReload(Announce announce, ViewDataReloads* view) : announce(std::move(announce)), view(view)
{
    ParticleSystem::Get().SetFileWatcher(this);
}

HotReload::~HotReload()
{
    // Unhooked first, so that a particle file loaded from now on no longer calls into an object
    // that is being destroyed.
    ParticleSystem::Get().SetFileWatcher(nullptr);
    // The callbacks announce through the owner, which goes with this.
    if (isRegistered)
        WatchedFiles::Get().Clear();
}

void HotReload::RegisterWatchedFiles()
{
    // Set even when the watcher turns out not to be running, so the destructor empties the list in
    // that case too.
    isRegistered = true;
    // Emptying comes before any registration: a second call could otherwise leave callbacks from
    // the first one behind, bound to data that has since been replaced.
    WatchedFiles::Get().Clear();
    if (!WatchedFiles::Get().IsRunning())
        return;

    RegisterSoundFiles();
    RegisterMediaFiles();
    for (const ParticleDefinitionCache::Entry& entry : ParticleSystem::Get().GetDefinitions().GetEntries())
    {
        // An entry can stand in the cache without a definition, and then there is no file path to
        // ask for.
        if (entry.definition)
            RegisterParticleFile(entry.definition->GetFilePath());
    }
    for (const Font& font : FontSystem::Get().GetFonts())
    {
        if (!font.GetPath().empty())
            WatchForReload(font.GetPath(), ReloadAlways([](StringView path) { FontSystem::Get().ReloadFont(path); }),
                           "Font Reloaded: %s", announce);
    }
    RegisterEntityDefinitions();
    BrushSystem::Get().WatchFiles(announce);
    RegisterDecorationFiles();
    RegisterStringTable();
    RegisterPlayerAppearance();
    RegisterGameInfoFiles();
    RegisterWindowsAndCamera();
}

void HotReload::WatchParticleFile(StringView path)
{
    // A file that loads before the first registration is not lost: RegisterWatchedFiles walks all
    // the definitions cached by then.
    if (isRegistered)
        RegisterParticleFile(path);
}

void HotReload::RegisterSoundFiles() const
{
    // These are watched even while missing, where a new file would be found first, so that adding one reloads.
    const DynamicString folder = Directories::Get().GetDirectory(Directory::GameInfo);
    // This helper is used only inside the method, so it may capture folder by reference. The
    // reload passed to it is moved on and outlives the method, so it must not refer to locals.
    const auto watchSoundFile = [&](StringView fileName, AnnouncedReload::Reload reload, const char* message) {
        const std::optional<DynamicString> found = FindDataFile(Directory::GameInfo, fileName, IfMissing::StaySilent);
        const DynamicString path = found ? *found : FileSystem::Get().GetPrimaryPath(Format("%s/%s", folder, fileName));
        WatchForReload(path, std::move(reload), message, announce);
    };
    // One callback serves the three sound files, as a change in any of them has the whole table
    // read again.
    const auto reloadSounds = ReloadAlways([](StringView) { ReloadSoundData(); });
    watchSoundFile(u"SoundEffects.sounddata", reloadSounds, "Sound Data Reloaded: %s");
    watchSoundFile(u"SoundDialogue.sounddata", reloadSounds, "Sound Data Reloaded: %s");
    watchSoundFile(u"SoundMusic.sounddata", reloadSounds, "Sound Data Reloaded: %s");
    watchSoundFile(u"Game.musicdata", ReloadAlways([](StringView) { MusicSystem::Get().LoadMusicData(); }),
                   "Game Music Reloaded: %s");
}

void HotReload::RegisterMediaFiles() const
{
    for (FileTexture* texture : TextureSystem::Get().GetTextures())
    {
        if (texture->GetPath().empty())
            continue;
        // The callback keeps the texture alive for as long as it is watched.
        const TextureRef reference = std::static_pointer_cast<FileTexture>(texture->shared_from_this());
        WatchForReload(
            texture->GetPath(), [reference](StringView path) { return ReloadTexture(reference, path); },
            "Texture Reloaded: %s", announce);
    }

    // Whichever effect file changed, all are made again, since they include each other.
    const auto reloadEffects = ReloadAlways([](StringView) {
        // All effects are released before the first is created, so no old one remains beside the
        // new ones.
        PipelineEffectSystem& effects = PipelineEffectSystem::Get();
        effects.ReleaseEffects();
        effects.CreateEffects();
    });
    for (const PipelineEffect& effect : PipelineEffectSystem::Get().GetEffects())
    {
        // An effect without a path is looked up by its name in the effect directory. If that finds
        // nothing, it goes unwatched without a message.
        const std::optional<DynamicString> path =
            effect.GetPath().empty()
                ? FindDataFile(Directory::PipelineEffect, ToUtf16(effect.GetName()), IfMissing::StaySilent)
                : std::optional<DynamicString>(effect.GetPath());
        if (path)
            WatchForReload(*path, reloadEffects, "Shader Reloaded: %s", announce);
    }

    for (const MeshRef& mesh : MeshSystem::Get().GetMeshes())
    {
        // Held weakly, in contrast to the textures above: watching a mesh does not keep it in
        // memory.
        const std::weak_ptr<Mesh> weakMesh = mesh;
        WatchForReload(mesh->GetPath(), ReloadAlways([weakMesh](StringView path) { ReloadMesh(weakMesh, path); }),
                       "Mesh Reloaded: %s", announce);
    }
}

void HotReload::RegisterParticleFile(StringView path) const
{
    const auto reload = ReloadAlways([this](StringView changed) {
        // The order runs from the users to the owner: the view ends its effects, the particle
        // system restarts, and only then is the changed definition read. Reading it earlier would
        // replace a definition that running effects still use.
        if (view)
            view->ClearEffects();
        ParticleSystem& particles = ParticleSystem::Get();
        particles.Shutdown();
        particles.Initialize();
        particles.ReloadDefinition(changed);
    });
    WatchForReload(path, reload, "Effect Reloaded: %s", announce);
}

void HotReload::RegisterEntityDefinitions() const
{
    const auto manifest = EntitySystem::Get().GetManifest();
    for (int index = 0; index < int(manifest.size()); ++index)
    {
        // Copied for the callback, which compares it with the manifest in place when it runs.
        const DynamicString path = manifest[index].path;
        WatchForReload(path, ReloadAlways([index, path](StringView) { ReloadEntityDefinition(index, path); }),
                       "Entity Definition Reloaded: %s", announce);
    }
}

void HotReload::RegisterDecorationFiles() const
{
    const Announce& post = announce;
    // Although post is a reference, capturing it by value copies the function itself, so the
    // callback owns what it calls. The line is announced before the pages are rebuilt.
    AsteroidDefs::Get().WatchFile([post, this](StringView message) {
        post(message);
        if (view)
            view->RebuildAsteroidPages();
    });
    DustCloudDefs::Get().WatchFile([post, this](StringView message) {
        post(message);
        if (view)
            view->RebuildDustCloudPages();
    });
}

void HotReload::RegisterStringTable() const
{
    // This is the table of the language in use at registration; another language's table is
    // watched only from the next registration on.
    const std::optional<DynamicString> path = StringSystem::FindStringTableFile(StringSystem::Get().GetLanguage());
    if (!path)
        return;
    // The name pools follow the table by its load count, and build themselves anew before their next use.
    WatchForReload(*path, ReloadAlways([this](StringView) {
        // The table is read before the cards forget their texts, so whatever they fetch afterwards
        // comes from the new one.
        StringSystem::Get().Reload();
        if (view)
            view->ClearInfoCardStrings();
    }),
                   "Strings Reloaded: %s", announce);
}

void HotReload::RegisterPlayerAppearance() const
{
    WatchDataFile(Directory::Window, u"colors.color", ReloadAlways([this](StringView) {
                      if (view)
                          view->ReloadHudColors();
                  }),
                  "Colors Reloaded: %s", announce);

    WatchAppearance<PlayerThemesDef>(u"PlayerThemesDef.playerThemesDef", "Player Themes Def Reloaded: %s",
                                     "Player Themes Reloaded: %s", announce);
    WatchAppearance<PlayerPicturesDef>(u"PlayerPicturesDef.playerPicturesDef", "Player Pictures Def Reloaded: %s",
                                       "Player Pictures Reloaded: %s", announce);

    PipCloudBrushes::Get().WatchFile(announce);
    BrushAnimationSystem::Get().WatchFile(announce);
}

void HotReload::RegisterGameInfoFiles() const
{
    // Turns a member of ViewDataReloads into a callback. The member pointer is captured by value,
    // since the callback lives on after this method returns, and the call through it is virtual,
    // so an override runs. Given ReloadCorona, the callback calls view->ReloadCorona(), or does
    // nothing while the view is null.
    const auto viewReload = [this](void (ViewDataReloads::*reload)()) {
        return ReloadAlways([this, reload](StringView) {
            if (view)
                (view->*reload)();
        });
    };
    WatchDataFile(Directory::GameInfo, u"LensFlare.lensflaredata", viewReload(&ViewDataReloads::ReloadLensFlare),
                  "Lens Flare Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"PlanetElevators.data", viewReload(&ViewDataReloads::ReloadPlanetElevators),
                  "Planet Elevators Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"FarStar.data", viewReload(&ViewDataReloads::ReloadFarStars),
                  "FarStar Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"Corona.coronadata", viewReload(&ViewDataReloads::ReloadCorona),
                  "Corona Reloaded: %s", announce);
    // The two skybox files differ only in their extension and share one reload, so a change in
    // either has the skybox reloaded as a whole.
    WatchDataFile(Directory::GameInfo, u"SkyBoxProperties.skyboxbackdropdata",
                  viewReload(&ViewDataReloads::ReloadSkybox), "Skybox Properties Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"SkyBoxProperties.skyboxstarsdata", viewReload(&ViewDataReloads::ReloadSkybox),
                  "Skybox Properties Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"Gameplay.constants", ReloadAlways([](StringView) { LoadGameplayConstants(); }),
                  "Gameplay Constants Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, ExplosionEffectDefs::fileName, ReloadAlways([](StringView) {
                      // Explosions find their group by name each time, so none keeps a stale one.
                      ExplosionEffectDefs& explosions = ExplosionEffectDefs::Get();
                      // Emptied first, so that a group taken out of the file does not linger after
                      // the reload.
                      explosions.groups.Clear();
                      explosions.Load();
                  }),
                  "ExplosionEffects Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"Starscape.starscapedata", viewReload(&ViewDataReloads::ReloadStarscape),
                  "Starscape Reloaded: %s", announce);
    WatchDataFile(Directory::GameInfo, u"PostProcessData.postprocessdata",
                  viewReload(&ViewDataReloads::ReloadPostProcess), "PostProcessDef Reloaded: %s", announce);
    ExhaustTrailDef::Get().WatchFile(announce);
}

void HotReload::RegisterWindowsAndCamera() const
{
    WindowDefs::Get().WatchFiles(announce);

    WatchForReload(Directories::Get().GetFilePath(Directory::Setting, u"camera.setting"),
                   ReloadAlways([this](StringView) {
                       if (view)
                           view->ReloadCameraConstants();
                   }),
                   "Camera Constants Reloaded: %s", announce);
}

} // namespace Velk
