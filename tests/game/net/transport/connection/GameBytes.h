#pragma once

// The messages of the game connection, byte for byte.

#include "tests/support/network/RawBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Velk
{

inline RawBytes HelloBytes()
{
    return Words({1, 12}) + Octets({'V', 'L', 'K', '?'});
}

inline RawBytes HelloAnswerBytes()
{
    return Words({1, 12}) + Octets({'V', 'L', 'K', '!'});
}

inline RawBytes GameInfoBytes(StringView gameName, bool hasPassword)
{
    return Words({3, 56}) + TextField(gameName, 21) + Octets({hasPassword, 0}) + Words({10});
}

/// From a friend of the host with theme 5, picture 6 and colour 7, who would host on port 7001.
inline RawBytes JoinRequestBytes(StringView password, StringView name, int version = 14)
{
    return Words({4, 116, 7001, version}) + TextField(password, 21) + TextField(name, 21) + Octets({1, 0, 0, 0}) +
           Words({5, 6, 7});
}

/// A seat's secret of four words.
inline RawBytes SecretBytes(std::uint32_t first = 0, std::uint32_t rest = 0)
{
    return Words({first, rest, rest, rest});
}

inline RawBytes JoinAnswerBytes(int result, int id = 0, const RawBytes& secret = SecretBytes(),
                                const RawBytes& backupSecret = SecretBytes())
{
    return Words({4, 48, result, id}) + secret + backupSecret;
}

/// The secrets that an answer gives with the seat: for the successor, then for the backup.
inline RawBytes SecretOf(const RawBytes& answer, int which = 0)
{
    constexpr std::size_t secretOffset = 16;
    constexpr std::size_t secretSize = 16;
    const std::size_t offset = std::min(answer.size(), secretOffset + secretSize * which);
    return RawBytes(ByteSpan(answer).subspan(offset, std::min(answer.size() - offset, secretSize)));
}

inline RawBytes BackupSecretOf(const RawBytes& answer)
{
    return SecretOf(answer, 1);
}

/// From a peer that would host on port 7002.
inline RawBytes RejoinRequestBytes(int id, const RawBytes& secret = SecretBytes())
{
    return Words({5, 32, 7002, id}) + secret;
}

inline RawBytes DroppedBytes(int id)
{
    return Words({8, 12, id});
}

inline RawBytes CommandBytes(std::uint8_t onlyByte)
{
    return Words({2, 9}) + Octets({onlyByte});
}

/// The message without its last byte: once with its size field as it was, and once with the size that is left.
inline RawBytes FrameBothShortenings(RawBytes message)
{
    constexpr int sizeOffset = 4;
    message.pop_back();
    const RawBytes overstated = Framed(message);
    --message[sizeOffset];
    return overstated + Framed(message);
}

} // namespace Velk
