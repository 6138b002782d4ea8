/*
 * Describes a brush to and from a file, works out content areas and starts drawing. One Describe
 * serves reading and writing: the content type goes first, because it decides which margins and
 * states follow. When writing it is derived from the data, and when reading the file's value takes
 * over.
 */
#include "engine/ui/brushes/Brush.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/BrushPainter.h"

#include <algorithm>

namespace Velk
{

void Brush::Margins::Describe(Fields& fields)
{
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void Brush::StateInfo::Describe(Fields& fields)
{
    // The texture is held as a reference but stored as a name, so the name passes through this
    // local. Only reading looks a texture up; writing leaves the reference as it is.
    FixedString<260> fileName = fields.IsWriting() ? GetTextureName() : StringView();
    fields("fileName", fileName);
    if (fields.IsReading())
        texture = TextureSystem::Get().FindOrLoadTexture(fileName);
    fields("pixelBox", pixelBox);
}

StringView Brush::StateInfo::GetTextureName() const
{
    return texture ? texture->GetName() : StringView();
}

void Brush::Describe(Fields& fields)
{
    ContentType content = GetContentType();
    fields("name", name);
    fields("content", content);
    if (content == ContentType::MarginsAndStates || content == ContentType::Margins)
    {
        fields("stretchMargins", stretchMargins);
        fields("contentMargins", contentMargins);
    }

    if (content == ContentType::MarginsAndStates || content == ContentType::States)
        fields.Keyed("%s", states);
    else
        DescribeSharedState(fields);
}

void Brush::DescribeSharedState(Fields& fields)
{
    // One picture stands for all five states. Writing may take Disabled because GetContentType has
    // found the others equal to it; reading copies the result to every state.
    StateInfo shared = fields.IsWriting() ? states[State::Disabled] : StateInfo();
    shared.Describe(fields);
    if (fields.IsReading())
        SetAllStates(shared);
}

Brush::ContentType Brush::GetContentType() const
{
    const bool hasMargins = stretchMargins != Margins() || contentMargins != Margins();
    // Disabled counts itself, so five equal pictures compare 5 < 5 and give no separate states,
    // while a different Normal gives 4 < 5.
    const bool hasStates = std::ranges::count(states, states[State::Disabled]) < enumCount<State>;
    if (hasMargins)
        return hasStates ? ContentType::MarginsAndStates : ContentType::Margins;
    return hasStates ? ContentType::States : ContentType::Simple;
}

Rectangle Brush::GetAreaForContent(const Rectangle& contentArea) const
{
    // Content from 10,10 to 50,30 with margins of 4 on all sides needs 6,6 to 54,34.
    const Point topLeft = contentArea.GetTopLeft() - Point{contentMargins.left, contentMargins.top};
    const Point bottomRight = contentArea.GetBottomRight() + Point{contentMargins.right, contentMargins.bottom};
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Brush::ReleaseTextures()
{
    // The pixel boxes stay, so GetSize still answers.
    for (StateInfo& state : states)
        state.texture.reset();
}

void Brush::Draw(State state, const Rectangle& area, BrushDrawMode mode, const Color& color, float depth,
                 std::optional<float> angle) const
{
    if (!IsValid(state))
        return;

    // A wrong size is reported, yet the brush is still drawn.
    if (mode == BrushDrawMode::CenteredExactSize && area.GetSize() != GetSize(state))
        ReportSizeMismatch(state, area.GetSize());
    BrushPainter(states[state], mode, color, depth, angle).Draw(area, stretchMargins);
}

void Brush::ReportSizeMismatch(State state, Size areaSize) const
{
    const Size size = GetSize(state);
    ReportError("Encountered a DrawArea that doesn't exactly match the Brush's Size...\n\n"
                "Brush: %s\nBrushState: %s\nBrushSize: %d x %d\nDrawArea: %d x %d",
                name, EnumName(state), size.width, size.height, areaSize.width, areaSize.height);
}

} // namespace Velk
