#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/WriteOnlyArchive.h"
#include "engine/ui/windows/Window.h"

#include <functional>
#include <utility>

namespace Velk
{
namespace
{

/// Keeps none of the fields that a definition lists but its windows: a nested record that is no window is walked
/// for the windows that it holds in turn, and a window is left to describe its own children.
class DescribedWindowFinder final : public WriteOnlyArchive
{
public:
    using Found = std::function<void(Label label, Window& window)>;

    explicit DescribedWindowFinder(Found found) : found(std::move(found)) {}

    void WriteColor(Label, const Color&) override {}
    void WriteRectangle(Label, const Rectangle&) override {}
    void WriteSize(Label, const Size&) override {}
    void WritePoint(Label, const Point&) override {}
    void WriteQuaternion(Label, const Quaternion&) override {}
    void WriteMatrix44(Label, const Matrix44&) override {}
    void WriteMatrix33(Label, const Matrix33&) override {}
    void WriteVector3(Label, const Vector3&) override {}
    void WriteString(Label, StringView) override {}
    void WriteBool(Label, bool) override {}
    void WriteDouble(Label, double) override {}
    void WriteFloat(Label, float) override {}
    void WriteUnsignedInt(Label, std::uint32_t) override {}
    void WriteInt(Label, int) override {}

    void WriteArchivable(Label label, const Archivable& record) override
    {
        // Fields hand a nested record over as a writer sees it; the definition's owner holds it to change.
        Archivable& held = const_cast<Archivable&>(record);
        if (Window* window = dynamic_cast<Window*>(&held))
            return found(label, *window);
        if (Record* nested = dynamic_cast<Record*>(&held))
        {
            Fields fields = Fields::Visiting(*this);
            return nested->Describe(fields);
        }
        held.Write(*this);
    }

private:
    Found found;
};

} // namespace

void Window::AddDescribedChildren(Record& definition)
{
    DescribedWindowFinder finder([this](Label label, Window& child) { AdoptDescribed(label, child); });
    Fields fields = Fields::Visiting(finder);
    definition.Describe(fields);
}

void Window::AdoptDescribed(Label label, Window& child)
{
    if (child.parent && child.parent != this)
        return;
    if (child.name.empty())
    {
        for (const char c : label)
            child.labelName.Append(char16_t(c));
        child.name = child.labelName;
    }
    if (!child.parent)
        AddChild(child);
}

} // namespace Velk
