/*
 * Loads the segments of the pip clouds shown in the main view from one layout file, and loads them
 * again when that file changes.
 */
#include "game/planets/pipclouds/PipCloudBrushes.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <optional>
#include <utility>

namespace Velk
{
namespace
{

constexpr StringView fileName = u"PipCloudBrush.brushlayout";

} // namespace

void PipCloudBrushes::LoadBrushLayout()
{
    const auto path = FindDataFile(Directory::Window, fileName);
    if (!path)
        return;

    LoadFields(*path, [&](Fields& fields) {
        // Planets is left out, so its info stays without segments. The label carries the type's
        // name, as in pipCloud(Modules).
        for (PipCloudType type : {PipCloudType::Modules, PipCloudType::FriendlyShips, PipCloudType::EnemyShips})
            fields(FormattedLabel("pipCloud(%s)", EnumName(type)), infos[type]);
    });
}

void PipCloudBrushes::WatchFile(Announce announce)
{
    WatchDataFile(Directory::Window, fileName, ReloadAlways([](StringView) {
                      PipCloudBrushes& brushes = Get();
                      // Release comes first, so if the file can no longer be found, the segments
                      // stay blank instead of showing the old picture.
                      brushes.Release();
                      brushes.LoadBrushLayout();
                  }),
                  "PipCloudBrushes Reloaded: %s", std::move(announce));
}

void PipCloudBrushes::Release()
{
    for (PipCloudBrushInfo& info : infos)
        info.Clear();
}

} // namespace Velk
