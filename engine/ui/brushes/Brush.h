#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/textures/TextureRef.h"
#include "engine/ui/brushes/BrushDrawMode.h"

#include <optional>

namespace Velk
{

/// A skin of the user interface: a picture cut from a texture for each state of a button, with margins that say how it
/// stretches and where content sits in it.
class Brush : public Record
{
public:
    enum class State
    {
        Invalid = -1,
        Disabled,
        Pressed,
        CursorOver,
        Focused,
        Normal,
        Count
    };

    friend constexpr EnumNames<State> NamesOf(State)
    {
        return {"Disabled", "Pressed", "CursorOver", "Focused", "Normal"};
    }

    /// Which parts of a brush its file spells out. It follows from the data, and is not kept.
    enum class ContentType
    {
        Invalid = -1,
        Simple,
        MarginsAndStates,
        Margins,
        States,
        Count
    };

    friend constexpr EnumNames<ContentType> NamesOf(ContentType)
    {
        return {"Simple", "MarginsAndStates", "Margins", "States"};
    }

    /// In pixels.
    struct Margins
    {
        void Describe(Fields& fields);
        bool operator==(const Margins&) const = default;

        Rectangle Shrink(const Rectangle& area) const { return area.Shrink(left, top, right, bottom); }

        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    /// The picture of one state.
    struct StateInfo
    {
        void Describe(Fields& fields);
        bool operator==(const StateInfo&) const = default;

        /// Empty without a texture.
        StringView GetTextureName() const;

        TextureRef texture;
        Rectangle pixelBox = {-1, -1, -1, -1};
    };

    void Describe(Fields& fields) override;

    StringView GetName() const { return name; }
    const StateInfo& GetStateInfo(State state) const { return states[state]; }
    const Margins& GetStretchMargins() const { return stretchMargins; }
    const Margins& GetContentMargins() const { return contentMargins; }

    /// The size at which it is drawn when it is not stretched.
    Size GetSize(State state = State::Normal) const { return states[state].pixelBox.GetSize(); }

    /// Where content goes when the brush covers the area, and the reverse.
    Rectangle GetContentArea(const Rectangle& area) const { return contentMargins.Shrink(area); }
    Rectangle GetAreaForContent(const Rectangle& contentArea) const;

    void SetAllStates(const StateInfo& picture) { states.items.fill(picture); }
    void ReleaseTextures();

    /// Adds its pieces to the open batch of Prim2D. An angle turns each piece about its own centre.
    void Draw(State state, const Rectangle& area, BrushDrawMode mode, const Color& color, float depth = 0.0f,
              std::optional<float> angle = std::nullopt) const;

private:
    ContentType GetContentType() const;
    void DescribeSharedState(Fields& fields);
    void ReportSizeMismatch(State state, Size areaSize) const;

    FixedString<128> name;
    EnumArray<State, StateInfo> states;
    Margins stretchMargins; ///< The bands of a picture that keep their thickness; what lies between them stretches.
    Margins contentMargins;
};

} // namespace Velk
