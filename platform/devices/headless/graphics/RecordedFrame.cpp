/*
 * Stores what is drawn in one frame as flat arrays that can be replayed later. An add method puts
 * a step on one list and a record on the list of its kind, while vertices, indices and characters
 * go to arrays shared by the whole frame, and the record keeps only their runs. The getters turn
 * such a run back into a span. Restart empties the arrays for another frame.
 */
#include "platform/devices/headless/graphics/RecordedFrame.h"

#include <cassert>
#include <utility>

namespace Velk
{
namespace
{

template<class T>
RecordedRun Append(std::vector<T>& array, std::span<const T> elements)
{
    // The start is the size before the insert, so it must be read first: with 4 elements stored,
    // appending 3 gives the run {4, 3}.
    const RecordedRun run{int(array.size()), int(elements.size())};
    array.insert(array.end(), elements.begin(), elements.end());
    return run;
}

template<class T>
std::span<const T> GetRun(const std::vector<T>& array, RecordedRun run)
{
    // The span points into the array, so it holds only until the next append or Restart.
    return std::span(array).subspan(run.first, run.count);
}

} // namespace

StringView RecordedDraw::GetTextureName(EffectParameter parameter) const
{
    return textures[parameter] ? textures[parameter]->name.View() : StringView();
}

int RecordedDraw::GetPrimitiveCount() const
{
    if (kind == Kind::Mesh)
        return meshRange.faceCount;
    // Indices decide the count when there are any: 6 indices over 4 vertices make 2 triangles. The
    // division drops an incomplete primitive at the end.
    return (indices.count > 0 ? indices.count : vertices.count) / GetCornerCount(primitiveKind);
}

std::span<const Vertex2D> RecordedFrame::GetVertices2D(const RecordedDraw& draw) const
{
    // The run counts within vertices2D; with a draw of another kind it would slice the wrong
    // array.
    assert(draw.kind == RecordedDraw::Kind::Vertices2D);
    return GetRun(vertices2D, draw.vertices);
}

std::span<const Vertex3D> RecordedFrame::GetVertices3D(const RecordedDraw& draw) const
{
    assert(draw.kind == RecordedDraw::Kind::Vertices3D);
    return GetRun(vertices3D, draw.vertices);
}

std::span<const VertexIndex> RecordedFrame::GetIndices(const RecordedDraw& draw) const
{
    return GetRun(indices, draw.indices);
}

StringView RecordedFrame::GetCharacters(const RecordedText& text) const
{
    const auto run = GetRun(characters, text.characters);
    return {run.data(), run.size()};
}

int RecordedFrame::CountPrimitives(RecordedDraw::Kind kind) const
{
    int count = 0;
    for (const RecordedDraw& draw : draws)
    {
        if (draw.kind == kind)
            count += draw.GetPrimitiveCount();
    }
    return count;
}

void RecordedFrame::Restart()
{
    // Clearing also lets go of the textures, meshes and effects that the records shared.
    // latestValuesVersion may stay, because with no draws left RecordValues stores the values
    // anew.
    steps.clear();
    clears.clear();
    draws.clear();
    texts.clear();
    vertices2D.clear();
    vertices3D.clear();
    indices.clear();
    characters.clear();
    effectValues.clear();
}

void RecordedFrame::AddClear(const DrawTarget& target, std::optional<Color> color)
{
    steps.push_back(Step::Clear);
    clears.push_back({target, color});
}

void RecordedFrame::AddDraw(const DrawTarget& target, const HeadlessEffect& effect, PrimitiveKind kind,
                            std::span<const Vertex2D> drawnVertices, std::span<const VertexIndex> drawnIndices)
{
    RecordedDraw& draw = BeginDraw(RecordedDraw::Kind::Vertices2D, target, effect);
    draw.primitiveKind = kind;
    draw.vertices = Append(vertices2D, drawnVertices);
    draw.indices = Append(indices, drawnIndices);
}

void RecordedFrame::AddDraw(const DrawTarget& target, const HeadlessEffect& effect, PrimitiveKind kind,
                            std::span<const Vertex3D> drawnVertices, std::span<const VertexIndex> drawnIndices)
{
    RecordedDraw& draw = BeginDraw(RecordedDraw::Kind::Vertices3D, target, effect);
    draw.primitiveKind = kind;
    draw.vertices = Append(vertices3D, drawnVertices);
    draw.indices = Append(indices, drawnIndices);
}

void RecordedFrame::AddDraw(const DrawTarget& target, const HeadlessEffect& effect, SharedMesh mesh,
                            const MeshRange& range)
{
    assert(range.firstFace >= 0 && range.firstFace + range.faceCount <= std::ssize(mesh->geometry.faces));
    RecordedDraw& draw = BeginDraw(RecordedDraw::Kind::Mesh, target, effect);
    draw.mesh = std::move(mesh);
    draw.meshRange = range;
}

void RecordedFrame::AddText(RecordedText text, StringView drawnCharacters)
{
    text.characters = Append(characters, std::span<const char16_t>(drawnCharacters));
    steps.push_back(Step::Text);
    texts.push_back(std::move(text));
}

RecordedDraw& RecordedFrame::BeginDraw(RecordedDraw::Kind kind, const DrawTarget& target, const HeadlessEffect& effect)
{
    // RecordValues compares with draws.back(), so it has to run before the new draw is added.
    const int valuesIndex = RecordValues(effect);
    steps.push_back(Step::Draw);
    RecordedDraw& draw = draws.emplace_back();
    draw.kind = kind;
    draw.target = target;
    draw.effect = effect.GetContents();
    draw.technique = effect.GetTechnique();
    draw.textures = effect.GetTextures();
    draw.valuesIndex = valuesIndex;
    return draw;
}

/// The values are large and most draws change only a texture, so a draw shares those of the one before when it can.
int RecordedFrame::RecordValues(const HeadlessEffect& effect)
{
    // A version is compared only within one effect. Three draws with one effect, whose values
    // change before the third, get the indices 0, 0 and 1.
    const bool isSameEffect = !draws.empty() && draws.back().effect == effect.GetContents();
    if (!isSameEffect || latestValuesVersion != effect.GetValuesVersion())
    {
        effectValues.push_back(effect.GetValues());
        latestValuesVersion = effect.GetValuesVersion();
    }
    return int(effectValues.size()) - 1;
}

} // namespace Velk
