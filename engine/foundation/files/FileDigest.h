#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velk
{

/// Whether a written file ends with the digest of its bytes, by which a reader tells a damaged file from a sound one.
enum class FileSeal
{
    None,
    Digest
};

/// A digest of a file's bytes, which a file that is to be trusted whole carries in a trailer after its last byte:
/// "FileDigest:", sixteen lower-case hexadecimal digits and a line end. Any byte changed before the trailer changes
/// the digest, since each step of it is a bijection of its state for a given byte. It guards against damage, not
/// against someone who means to forge a file.
class FileDigest
{
public:
    static constexpr std::string_view trailerMark = "FileDigest:";
    static constexpr int digitCount = 16;
    static constexpr int trailerSize = int(trailerMark.size()) + digitCount + 1;

    void Add(std::string_view bytes)
    {
        for (const char byte : bytes)
            state = (state ^ std::uint8_t(byte)) * prime;
    }

    std::uint64_t Get() const { return state; }

    /// The trailer that seals bytes of this digest.
    std::string MakeTrailer() const;

    /// Appends to the whole file the trailer of its digest, as a sealed file is written.
    static void Seal(std::string& bytes);

    /// The digest that a trailer names; none for bytes that are no trailer.
    static std::optional<std::uint64_t> ReadTrailer(std::string_view trailer);

private:
    static constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t prime = 0x100000001b3;

    std::uint64_t state = offsetBasis;
};

} // namespace Velk
