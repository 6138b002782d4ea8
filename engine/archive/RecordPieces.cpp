#include "engine/archive/RecordPieces.h"

#include "engine/archive/BinaryFileArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/DynamicString.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Velk
{
namespace
{

/// The threads that write a run, the caller's among them. On a busy machine more wait longer for a core than they
/// save, and the caller's joining of their pieces grows with them.
constexpr int mostThreads = 4;

/// Many more pieces than threads, so that the threads finish close together however the records' costs are spread,
/// and a thread that waits for a core holds up little.
constexpr int piecesPerThread = 16;

/// Fewer records would not repay the start of a thread.
constexpr int leastRecordsPerPiece = 64;

/// Consecutive records, and where they were written: into the caller's archive, or into a helper's memory.
struct Piece
{
    int first = 0;
    int end = 0;
    int helper = -1;
    int offset = 0; ///< In the helper's memory.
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

    /// Once every thread is done.
    const std::vector<Piece>& GetPieces() const { return pieces; }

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

/// Takes pieces from the back until none is left, each into memory of its own thread: the binary encoding writes a
/// record with nothing before or after it, so the pieces can be joined as they are.
class Helper
{
public:
    Helper(int index, StringView fileName) : index(index), archive(File::OpenInMemory(fileName, FileType::Binary)) {}

    void WritePieces(PieceQueue& queue, const DescribeRecordAt& describe)
    {
        Fields fields = Fields::Writing(archive);
        while (Piece* piece = queue.TakeBack())
        {
            piece->helper = index;
            piece->offset = *archive.GetFile().GetOffsetInMemory();
            WriteRecords(fields, *piece, describe);
            piece->size = *archive.GetFile().GetOffsetInMemory() - piece->offset;
        }
    }

    /// The failure of what it wrote, or nothing.
    std::optional<DynamicString> Close()
    {
        File& file = archive.GetFile();
        if (archive.HasFailed())
            return DynamicString(archive.GetFailure());
        if (!file.Close())
            return file.GetFailure();
        bytes = file.TakeBytes();
        return std::nullopt;
    }

    std::string_view GetBytes(const Piece& piece) const
    {
        return std::string_view(bytes).substr(std::size_t(piece.offset), std::size_t(piece.size));
    }

private:
    int index;
    BinaryFileArchive archive;
    std::string bytes;
};

int CountThreads()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, mostThreads);
}

} // namespace

void WriteRecordsInPieces(Fields& fields, int count, const DescribeRecordAt& describe)
{
    File* output = fields.IsWriting() && !fields.IsSumming() ? fields.GetArchive().GetRawOutput() : nullptr;
    const int threadCount = CountThreads();
    const int pieceCount = std::min(threadCount * piecesPerThread, count / leastRecordsPerPiece);
    if (!output || threadCount < 2 || pieceCount < 2)
        return WriteRecords(fields, {.first = 0, .end = count}, describe);

    PieceQueue queue(count, pieceCount);
    const DynamicString fileName(output->GetName());
    std::deque<Helper> helpers;
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount - 1; ++index)
    {
        Helper& helper = helpers.emplace_back(index, fileName);
        threads.emplace_back([&] { helper.WritePieces(queue, describe); });
    }
    while (const Piece* piece = queue.TakeFront())
        WriteRecords(fields, *piece, describe);
    for (std::thread& thread : threads)
        thread.join();

    for (Helper& helper : helpers)
        if (std::optional<DynamicString> failure = helper.Close())
            return fields.GetArchive().Fail("%s", *failure);
    for (const Piece& piece : queue.GetPieces())
        if (piece.helper >= 0)
            output->Write(helpers[std::size_t(piece.helper)].GetBytes(piece));
}

} // namespace Velk
