/*
 * Cuts a fuzz input into steps and builds the bytes that a step sends.
 */
#include "fuzz/support/PeerScript.h"

namespace Velk
{

RawBytes PeerScript::Step::GetWireBytes() const
{
    if (action == Action::SendBytes)
        return RawBytes(data);
    if (action == Action::SendFrame || data.empty())
        return Framed(data);

    constexpr int headerSize = 8;
    const RawBytes fields(data.subspan(1));
    // Data of 5, 1, 2 gives the header words 5 and 10: the kind, then 8 plus two field bytes.
    return Framed(Words({data.front(), headerSize + std::ssize(fields)}) + fields);
}

std::optional<PeerScript::Step> PeerScript::Next()
{
    constexpr int valuesPerHalf = 16;
    const int choice = reader.Read8();
    const ByteSpan data = reader.ReadBytes(reader.Read8());
    if (reader.HasRunOut())
        return std::nullopt;
    // A choice of 39 means peer 2 and action 7 % 5 = 2, `SendMessage`.
    return Step{choice / valuesPerHalf, Action(choice % valuesPerHalf % int(Action::Count)), data};
}

} // namespace Velk
