/*
 * Loads a whole file with a single read into a buffer sized from the bytes that remain after
 * opening.
 */
#include "platform/devices/MediaFile.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/Scalar.h"

namespace Velk
{

std::optional<std::vector<std::uint8_t>> ReadMediaFile(StringView path)
{
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    if (!file)
        return std::nullopt;
    // The read below takes its count as an int, which a larger size would not fit.
    if (file.GetRemainingBytes() > maxInt)
    {
        ReportError("The file '%s' is too large to load.\n", path);
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes(file.GetRemainingBytes());
    // Shrinks to the count actually read, so no zero padding is left.
    if (!bytes.empty())
        bytes.resize(file.Read(bytes.data(), int(bytes.size())));
    if (file.HasFailed())
        return std::nullopt;
    return bytes;
}

} // namespace Velk
