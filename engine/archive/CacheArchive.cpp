#include "engine/archive/CacheArchive.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"

#include <string>
#include <utility>

namespace Velk
{
namespace
{

constexpr int maxStringLength = 255;

} // namespace

/// One recorded write.
class CacheArchive::CacheItem
{
public:
    explicit CacheItem(Label label) : label(label) {}
    virtual ~CacheItem() = default;
    virtual void Replay(Archive& target) const = 0;

protected:
    std::string label;
};

template<class Value, auto write>
class CacheArchive::DataCacheItem final : public CacheItem
{
public:
    DataCacheItem(Label label, Value value) : CacheItem(label), value(std::move(value)) {}
    void Replay(Archive& target) const override { (target.*write)(label, value); }

private:
    Value value;
};

/// Stands in for the record that it recorded, so that the target nests it in its own way.
class CacheArchive::ArchivableCacheItem final : public CacheItem, private Archivable
{
public:
    ArchivableCacheItem(Label label, Items items, bool isFramed) : CacheItem(label), isFramed(isFramed)
    {
        contents.items = std::move(items);
    }

    void Replay(Archive& target) const override
    {
        isFramed ? target.WriteFramedArchivable(label, *this) : target.WriteArchivable(label, *this);
    }

private:
    void Read(Archive&) override {}
    void Write(Archive& target) const override { contents.Replay(target); }

    CacheArchive contents;
    bool isFramed = false;
};

CacheArchive::CacheArchive() = default;
CacheArchive::~CacheArchive() = default;

void CacheArchive::Replay(Archive& target) const
{
    for (const std::unique_ptr<CacheItem>& item : items)
        item->Replay(target);
}

template<auto write, class Value>
void CacheArchive::Add(Label label, Value value)
{
    items.PushBack(std::make_unique<DataCacheItem<Value, write>>(label, std::move(value)));
}

void CacheArchive::WriteColor(Label label, const Color& value)
{
    Add<&Archive::WriteColor>(label, value);
}

void CacheArchive::WriteRectangle(Label label, const Rectangle& value)
{
    Add<&Archive::WriteRectangle>(label, value);
}

void CacheArchive::WriteSize(Label label, const Size& value)
{
    Add<&Archive::WriteSize>(label, value);
}

void CacheArchive::WritePoint(Label label, const Point& value)
{
    Add<&Archive::WritePoint>(label, value);
}

void CacheArchive::WriteQuaternion(Label label, const Quaternion& value)
{
    Add<&Archive::WriteQuaternion>(label, value);
}

void CacheArchive::WriteMatrix44(Label label, const Matrix44& value)
{
    Add<&Archive::WriteMatrix44>(label, value);
}

void CacheArchive::WriteMatrix33(Label label, const Matrix33& value)
{
    Add<&Archive::WriteMatrix33>(label, value);
}

void CacheArchive::WriteVector3(Label label, const Vector3& value)
{
    Add<&Archive::WriteVector3>(label, value);
}

void CacheArchive::WriteString(Label label, StringView value)
{
    Add<&Archive::WriteString>(label, DynamicString(value.substr(0, maxStringLength)));
}

void CacheArchive::WriteBool(Label label, bool value)
{
    Add<&Archive::WriteBool>(label, value);
}

void CacheArchive::WriteDouble(Label label, double value)
{
    Add<&Archive::WriteDouble>(label, value);
}

void CacheArchive::WriteFloat(Label label, float value)
{
    Add<&Archive::WriteFloat>(label, value);
}

void CacheArchive::WriteUnsignedInt(Label label, std::uint32_t value)
{
    Add<&Archive::WriteUnsignedInt>(label, value);
}

void CacheArchive::WriteInt(Label label, int value)
{
    Add<&Archive::WriteInt>(label, value);
}

void CacheArchive::WriteArchivable(Label label, const Archivable& record)
{
    AddArchivable(label, record, false);
}

void CacheArchive::WriteFramedArchivable(Label label, const Archivable& record)
{
    AddArchivable(label, record, true);
}

void CacheArchive::AddArchivable(Label label, const Archivable& record, bool isFramed)
{
    // The record must write to this very archive, because the Fields of its owner may be what describes it.
    Items outerItems = std::exchange(items, {});
    record.Write(*this);
    Items recordItems = std::exchange(items, std::move(outerItems));
    items.PushBack(std::make_unique<ArchivableCacheItem>(label, std::move(recordItems), isFramed));
}

} // namespace Velk
