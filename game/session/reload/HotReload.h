#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/particles/ParticleDefinitionCache.h"

#include <functional>

namespace Velk
{

class ViewDataReloads;

/// Has the game's data files reloaded while the game runs, as soon as one changes on disk, and tells the user which.
/// The file watcher finds the changes on its worker thread; the reloads run on the main thread, while it hands them
/// out. With file watching off nothing is ever watched.
class HotReload final : public ParticleFileWatcher
{
public:
    /// Gets a line for the chat window's game-system messages.
    using Announce = std::function<void(StringView message)>;

    /// The view is borrowed; null for none. Particle files that load later are watched through this.
    HotReload(Announce announce, ViewDataReloads* view);
    ~HotReload() override;

    /// Borrowed; null for none. Each reload goes to the view set when it runs.
    void SetView(ViewDataReloads* newView) { view = newView; }

    /// Replaces the watched files with the game's data files, each with what reloads it. Data loaded since the last
    /// call is watched only from this one on, except particle files, which are watched as they load.
    void RegisterWatchedFiles();

    /// A particle file loaded after the registration; nothing before the first registration.
    void WatchParticleFile(StringView path) override;

private:
    void RegisterSoundFiles() const;
    void RegisterMediaFiles() const;
    void RegisterEntityDefinitions() const;
    void RegisterDecorationFiles() const;
    void RegisterStringTable() const;
    void RegisterPlayerAppearance() const;
    void RegisterGameInfoFiles() const;
    void RegisterWindowsAndCamera() const;
    void RegisterParticleFile(StringView path) const;

    Announce announce;
    ViewDataReloads* view = nullptr;
    bool isRegistered = false;
};

} // namespace Velk
