#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "platform/devices/graphics/Viewport.h"
#include "platform/devices/headless/graphics/HeadlessEffect.h"
#include "platform/devices/headless/graphics/HeadlessResources.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Velk
{

/// Where drawing goes.
struct DrawTarget
{
    SharedTexture texture; ///< Null for the back buffer.
    Viewport viewport;
};

/// Consecutive elements of one of a frame's arrays.
struct RecordedRun
{
    int first = 0;
    int count = 0;
};

struct RecordedClear
{
    DrawTarget target;
    std::optional<Color> color;
};

/// One call of Draw2D, Draw3D or DrawMesh. Its frame holds the vertices, the indices and the effect's values.
struct RecordedDraw
{
    enum class Kind
    {
        Vertices2D,
        Vertices3D,
        Mesh
    };

    StringView GetEffectName() const { return effect->fileName; }
    StringView GetTechniqueName() const { return effect->techniqueNames[technique]; }

    /// Empty when none was set.
    StringView GetTextureName(EffectParameter parameter = EffectParameter::DiffuseTexture) const;

    /// How many lines or triangles it draws.
    int GetPrimitiveCount() const;

    Kind kind = Kind::Vertices2D;
    PrimitiveKind primitiveKind = PrimitiveKind::Triangles;
    DrawTarget target;
    SharedEffect effect;
    int technique = 0;
    EffectTextures textures;
    int valuesIndex = 0;
    RecordedRun vertices;
    RecordedRun indices;
    SharedMesh mesh;
    MeshRange meshRange;
};

/// One call of DrawText. Its frame holds the characters.
struct RecordedText
{
    DrawTarget target;
    int fontHeight = 0;
    RecordedRun characters;
    Point topLeft;
    Color color;
    std::optional<Rectangle> clipArea;
};

/// All that was drawn in one frame. It keeps its memory from frame to frame, so a steady frame allocates nothing.
class RecordedFrame
{
public:
    enum class Step
    {
        Clear,
        Draw,
        Text
    };

    /// The order in which the clears, draws and texts came: each step stands for the next of its list.
    std::span<const Step> GetSteps() const { return steps; }
    std::span<const RecordedClear> GetClears() const { return clears; }
    std::span<const RecordedDraw> GetDraws() const { return draws; }
    std::span<const RecordedText> GetTexts() const { return texts; }

    std::span<const Vertex2D> GetVertices2D(const RecordedDraw& draw) const;
    std::span<const Vertex3D> GetVertices3D(const RecordedDraw& draw) const;
    std::span<const VertexIndex> GetIndices(const RecordedDraw& draw) const;
    const EffectValues& GetValues(const RecordedDraw& draw) const { return effectValues[draw.valuesIndex]; }
    StringView GetCharacters(const RecordedText& text) const;

    /// The lines or triangles of all draws of a kind. A quad is two triangles.
    int CountPrimitives(RecordedDraw::Kind kind) const;

    void Restart();
    void AddClear(const DrawTarget& target, std::optional<Color> color);
    void AddDraw(const DrawTarget& target, const HeadlessEffect& effect, PrimitiveKind kind,
                 std::span<const Vertex2D> drawnVertices, std::span<const VertexIndex> drawnIndices);
    void AddDraw(const DrawTarget& target, const HeadlessEffect& effect, PrimitiveKind kind,
                 std::span<const Vertex3D> drawnVertices, std::span<const VertexIndex> drawnIndices);
    void AddDraw(const DrawTarget& target, const HeadlessEffect& effect, SharedMesh mesh, const MeshRange& range);

    /// Fills in the record's characters.
    void AddText(RecordedText text, StringView drawnCharacters);

private:
    RecordedDraw& BeginDraw(RecordedDraw::Kind kind, const DrawTarget& target, const HeadlessEffect& effect);
    int RecordValues(const HeadlessEffect& effect);

    std::vector<Step> steps;
    std::vector<RecordedClear> clears;
    std::vector<RecordedDraw> draws;
    std::vector<RecordedText> texts;

    std::vector<Vertex2D> vertices2D;
    std::vector<Vertex3D> vertices3D;
    std::vector<VertexIndex> indices;
    std::vector<char16_t> characters;
    std::vector<EffectValues> effectValues;
    std::uint64_t latestValuesVersion = 0;
};

} // namespace Velk
