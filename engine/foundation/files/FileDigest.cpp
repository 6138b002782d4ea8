#include "engine/foundation/files/FileDigest.h"

namespace Velk
{
namespace
{

constexpr std::string_view hexDigits = "0123456789abcdef";

} // namespace

std::string FileDigest::MakeTrailer() const
{
    std::string trailer(trailerMark);
    for (int digit = digitCount - 1; digit >= 0; --digit)
        trailer += hexDigits[(state >> (4 * digit)) & 0xF];
    trailer += '\n';
    return trailer;
}

void FileDigest::Seal(std::string& bytes)
{
    FileDigest digest;
    digest.Add(bytes);
    bytes += digest.MakeTrailer();
}

std::optional<std::uint64_t> FileDigest::ReadTrailer(std::string_view trailer)
{
    if (trailer.size() != std::size_t(trailerSize) || !trailer.starts_with(trailerMark) || !trailer.ends_with('\n'))
        return std::nullopt;
    std::uint64_t digest = 0;
    for (const char digit : trailer.substr(trailerMark.size(), digitCount))
    {
        const std::size_t value = hexDigits.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        digest = digest << 4 | value;
    }
    return digest;
}

} // namespace Velk
