#include "game/planets/pipclouds/PipCloudBrushes.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <memory>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

constexpr StringView fileName = u"PipCloudBrush.brushlayout";

class PipCloudBrushesChangedCallback final : public WatchedFileChangedCallback
{
public:
    explicit PipCloudBrushesChangedCallback(PipCloudBrushes::Announce announce) : announce(std::move(announce)) {}

    void OnFileChanged(const WatchedFiles::WatchedFileInfo& file) override
    {
        PipCloudBrushes& brushes = PipCloudBrushes::Get();
        brushes.Release();
        brushes.LoadBrushLayout();
        announce(Format("PipCloudBrushes Reloaded: %s", file.path));
    }

private:
    PipCloudBrushes::Announce announce;
};

} // namespace

void PipCloudBrushes::LoadBrushLayout()
{
    const auto path = FindDataFile(Directory::Window, fileName);
    if (!path)
        return;

    LoadFields(*path, [&](Fields& fields) {
        for (PipCloudType type : {PipCloudType::Modules, PipCloudType::FriendlyShips, PipCloudType::EnemyShips})
            fields(FormattedLabel("pipCloud(%s)", EnumName(type)), infos[type]);
    });
}

void PipCloudBrushes::WatchFile(Announce announce)
{
    if (const std::optional<DynamicString> path = FindDataFile(Directory::Window, fileName, IfMissing::StaySilent))
        WatchedFiles::Get().Add(*path, std::make_unique<PipCloudBrushesChangedCallback>(std::move(announce)));
}

void PipCloudBrushes::Release()
{
    for (PipCloudBrushInfo& info : infos)
        info.Clear();
}

} // namespace Velk
