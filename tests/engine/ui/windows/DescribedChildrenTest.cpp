/*
 * Checks how AddDescribedChildren makes children of the windows that a record names in its
 * Describe, in which order and under which names. The records mix windows with plain values, nest
 * them in other records and name some of them only when the fields are not being written. The
 * tests apply the call to a window that is its own record, to a window apart from the record, and
 * twice in a row, then read the child list back.
 */
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/ui/windows/Window.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// A window with a definition of its own, which may describe children of its own.
struct Part : Window, Record
{
    using Window::Window;

    void Describe(Fields& fields) override
    {
        if (inner)
            fields("inner", *inner);
    }

    // Not owned. While it is null the part describes nothing.
    Part* inner = nullptr;
};

/// Windows that a record of the owner holds, beside values that are no windows.
struct Group : Record
{
    void Describe(Fields& fields) override
    {
        fields("gap", gap);
        fields("first", first);
        fields("second", second);
    }

    int gap = 0;
    Part first;
    // Has a name already, so the label "second" does not replace it.
    Part second{u"named"};
};

/// Describes its children among values, in nested records, and where it writes nothing.
struct Owner : Window, Record
{
    // The one child present before the describe, so it stays first; it still takes its label as
    // its name.
    Owner() : Window(u"owner") { AddChild(below); }

    void Describe(Fields& fields) override
    {
        fields("below", below);
        fields("size", size);
        fields("group", group);
        fields.Nested("frame", [&] { fields("framed", framed); });
        // The test expects the windows after this return among the children, so the call must not
        // describe the owner as a writer would.
        if (fields.IsWriting())
            return;
        fields("unwritten", unwritten);
        fields.Indexed("part:%d", parts);
        fields("outer", outer);
    }

    Part below;
    Size size;
    Group group;
    Part framed;
    Part unwritten;
    std::array<Part, 2> parts;
    Part outer;
    Part inner;
};

std::vector<std::string> NamesOf(const Window& parent)
{
    std::vector<std::string> names;
    for (const Window* child : parent.GetChildren())
        names.push_back(ToUtf8(child->GetName()));
    return names;
}

TEST(DescribedChildrenTest, TheyFollowTheChildrenThereInTheOrderOfTheDescribeAndAllTakeTheirLabels)
{
    Owner owner;
    owner.outer.inner = &owner.inner;

    owner.AddDescribedChildren(owner);

    EXPECT_THAT(NamesOf(owner),
                ElementsAre("below", "first", "named", "framed", "unwritten", "part:0", "part:1", "outer"));
    EXPECT_EQ(owner.inner.GetParent(), nullptr) << "a window describes its own children";
}

TEST(DescribedChildrenTest, AWindowWithAParentStaysWhereItIs)
{
    Owner owner;
    Window elsewhere(u"elsewhere");
    elsewhere.AddChild(owner.framed);

    // Framed already has another parent, so it is neither moved nor named. The second call finds
    // the rest in place and adds nothing twice.
    owner.AddDescribedChildren(owner);
    owner.AddDescribedChildren(owner);

    EXPECT_EQ(owner.framed.GetParent(), &elsewhere);
    EXPECT_EQ(owner.framed.GetName(), u"");
    EXPECT_THAT(NamesOf(owner), ElementsAre("below", "first", "named", "unwritten", "part:0", "part:1", "outer"));
}

TEST(DescribedChildrenTest, AnotherWindowCanTakeTheChildrenThatARecordDescribes)
{
    Group group;
    Window anchor(u"anchor");

    anchor.AddDescribedChildren(group);

    EXPECT_THAT(NamesOf(anchor), ElementsAre("first", "named"));
    EXPECT_THAT(group.first.GetChildren(), IsEmpty());
}

} // namespace
} // namespace Velk
