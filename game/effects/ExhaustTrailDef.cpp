#include "game/effects/ExhaustTrailDef.h"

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

/// Takes the changed shape for the trails to come; segments already laid keep theirs.
class ExhaustTrailDefChangedCallback final : public WatchedFileChangedCallback
{
public:
    explicit ExhaustTrailDefChangedCallback(ExhaustTrailDef::Announce announce) : announce(std::move(announce)) {}

    void OnFileChanged(const WatchedFiles::WatchedFileInfo& file) override
    {
        ExhaustTrailDef::Get().Load();
        announce(Format("ExhaustTrailDef Reloaded: %s", file.path));
    }

private:
    ExhaustTrailDef::Announce announce;
};

} // namespace

void ExhaustTrailDef::Describe(Fields& fields)
{
    fields("segmentLifeTime", segmentLifeTime);
    fields("segmentMaxLength", segmentMaxLength);
    fields("segmentMaxAngle", segmentMaxAngle);
}

void ExhaustTrailDef::Load()
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

void ExhaustTrailDef::WatchFile(Announce announce)
{
    if (const std::optional<DynamicString> path = FindDataFile(Directory::GameInfo, fileName, IfMissing::StaySilent))
        WatchedFiles::Get().Add(*path, std::make_unique<ExhaustTrailDefChangedCallback>(std::move(announce)));
}

} // namespace Velk
