#include "game/planets/pipclouds/PipCloudBrushes.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void PipCloudBrushes::LoadBrushLayout()
{
    const auto path = FindDataFile(Directory::Window, u"PipCloudBrush.brushlayout");
    if (!path)
        return;

    LoadFields(*path, [&](Fields& fields) {
        for (PipCloudType type : {PipCloudType::Modules, PipCloudType::FriendlyShips, PipCloudType::EnemyShips})
            fields(FormattedLabel("pipCloud(%s)", EnumName(type)), infos[type]);
    });
}

void PipCloudBrushes::Release()
{
    for (PipCloudBrushInfo& info : infos)
        info.Clear();
}

} // namespace Velk
