#pragma once

namespace Velk
{

/// The encoding of an archive file. Settings store it by number.
enum class ArchiveType
{
    Invalid = -1,
    Text,
    Binary,
    Count
};

/// How a text archive stores floats. The file does not say, so its reader must be told what its writer was.
enum class FloatForm
{
    Plain,   ///< Six decimals.
    Exact,   ///< Two decimals for the eye, then the bit pattern.
    Shortest ///< The fewest decimals that read back as the same value; a plain reader takes them.
};

} // namespace Velk
