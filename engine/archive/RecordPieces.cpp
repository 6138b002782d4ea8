#include "engine/archive/RecordPieces.h"

#include "engine/archive/BinaryFileArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/DynamicString.h"
#include "platform/os/Process.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

namespace Velk
{
namespace
{

/// Many more pieces than threads, so that the threads finish close together however the records' costs are spread,
/// and a thread that waits for a core holds up little.
constexpr int piecesPerThread = 16;

/// Fewer records would not repay the start of a thread.
constexpr int leastRecordsPerPiece = 64;

/// The threads that write a run, the caller's among them. On a busy machine more wait longer for a core than they
/// save, and the caller's joining of their pieces grows with them.
constexpr int mostThreads = 4;

/// A room holds a thread's share of the last run and this part of it again, for a run that grew and a thread that
/// took more.
constexpr std::size_t shareMarginPart = 4;

/// Consecutive records, and where they were written: into the caller's archive, by a helper into its room, or, where
/// the helper's room could not hold it, nowhere yet.
struct Piece
{
    int first = 0;
    int end = 0;
    int helper = -1;
    int offset = 0; ///< In the helper's room.
    int size = 0;
};

/// The pieces in their order, which the caller takes from the front, so that it writes the records straight into its
/// archive for as long as no helper has taken the next piece, and the helpers from the back.
class PieceQueue
{
public:
    PieceQueue(int count, int pieceCount) : pieces(static_cast<std::size_t>(pieceCount)), back(pieceCount)
    {
        for (int index = 0; index < pieceCount; ++index)
        {
            pieces[std::size_t(index)].first = int(std::int64_t(count) * index / pieceCount);
            pieces[std::size_t(index)].end = int(std::int64_t(count) * (index + 1) / pieceCount);
        }
    }

    Piece* TakeFront()
    {
        const std::lock_guard lock(mutex);
        return front < back ? &pieces[std::size_t(front++)] : nullptr;
    }

    Piece* TakeBack()
    {
        const std::lock_guard lock(mutex);
        return front < back ? &pieces[std::size_t(--back)] : nullptr;
    }

    /// Once every thread is done: those that the caller did not take, in their order.
    std::span<Piece> GetHelpersPieces() { return std::span(pieces).subspan(std::size_t(front)); }

private:
    std::mutex mutex;
    std::vector<Piece> pieces;
    int front = 0;
    int back = 0;
};

void WriteRecords(Fields& fields, const Piece& piece, const DescribeRecordAt& describe)
{
    for (int index = piece.first; index < piece.end; ++index)
        describe(fields, index);
}

/// Takes pieces from the back until none is left or its room is full, each into that room: the binary encoding
/// writes a record with nothing before or after it, so the pieces can be joined as they are. It is made on the
/// caller's thread, so that its own takes no memory.
class Helper
{
public:
    Helper(int index, StringView fileName, std::span<char> room)
        : index(index), archive(File::OpenInRoom(fileName, room)), room(room)
    {}

    void WritePieces(PieceQueue& queue, const DescribeRecordAt& describe)
    {
        Fields fields = Fields::Writing(archive);
        const File& file = archive.GetFile();
        while (Piece* piece = queue.TakeBack())
        {
            const int offset = *file.GetOffsetInMemory();
            WriteRecords(fields, *piece, describe);
            if (file.HasOutgrownRoom())
                return;
            piece->helper = index;
            piece->offset = offset;
            piece->size = *file.GetOffsetInMemory() - offset;
        }
    }

    bool HasFailed() const { return archive.HasFailed(); }
    StringView GetFailure() const { return archive.GetFailure(); }

    std::string_view GetBytes(const Piece& piece) const
    {
        return {room.data() + piece.offset, std::size_t(piece.size)};
    }

private:
    int index;
    BinaryFileArchive archive;
    std::span<char> room;
};

int CountThreads()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, mostThreads);
}

/// After the caller's own pieces, in their order, the helpers' pieces, and those that their rooms could not hold.
void JoinPieces(Fields& fields, std::span<const Piece> pieces, const std::deque<Helper>& helpers,
                const DescribeRecordAt& describe)
{
    for (const Helper& helper : helpers)
        if (helper.HasFailed())
            fields.GetArchive().Fail("%s", helper.GetFailure());
    File& output = *fields.GetArchive().GetRawOutput();
    for (const Piece& piece : pieces)
    {
        if (piece.helper < 0)
            WriteRecords(fields, piece, describe);
        else
            output.Write(helpers[std::size_t(piece.helper)].GetBytes(piece));
    }
}

} // namespace

void WriteRecordsInPieces(Fields& fields, int count, const DescribeRecordAt& describe)
{
    auto* const binary = fields.IsWriting() ? dynamic_cast<BinaryFileArchive*>(&fields.GetArchive()) : nullptr;
    RecordRunSize* const runSize = binary ? binary->GetRunSize() : nullptr;
    File* const output = binary ? binary->GetRawOutput() : nullptr;
    const std::optional<int> start = output ? output->GetOffsetInMemory() : std::nullopt;
    const int threadCount = CountThreads();
    const int pieceCount = std::min(threadCount * piecesPerThread, count / leastRecordsPerPiece);
    const std::size_t share = runSize ? runSize->lastBytes / std::size_t(threadCount) : 0;
    const std::size_t roomBytes = share + share / shareMarginPart;
    const bool isInPieces = start && pieceCount >= 2 && roomBytes > 0;
    const Os::PageRoom rooms(isInPieces ? roomBytes * std::size_t(threadCount - 1) : 0);
    if (rooms.GetBytes().empty())
    {
        WriteRecords(fields, {.first = 0, .end = count}, describe);
        if (runSize && start)
            runSize->lastBytes = std::size_t(*output->GetOffsetInMemory() - *start);
        return;
    }

    PieceQueue queue(count, pieceCount);
    const DynamicString fileName(output->GetName());
    std::deque<Helper> helpers;
    for (int index = 0; index < threadCount - 1; ++index)
        helpers.emplace_back(index, fileName, rooms.GetBytes().subspan(std::size_t(index) * roomBytes, roomBytes));
    std::vector<std::thread> threads;
    threads.reserve(helpers.size());
    for (Helper& helper : helpers)
        threads.emplace_back([&] { helper.WritePieces(queue, describe); });
    while (const Piece* piece = queue.TakeFront())
        WriteRecords(fields, *piece, describe);
    for (std::thread& thread : threads)
        thread.join();

    JoinPieces(fields, queue.GetHelpersPieces(), helpers, describe);
    runSize->lastBytes = std::size_t(*output->GetOffsetInMemory() - *start);
}

} // namespace Velk
