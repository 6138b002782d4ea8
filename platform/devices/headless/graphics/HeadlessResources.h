#pragma once

// The textures, meshes and fonts of the headless device. The engine's handle shares what it holds with the recorded
// frame, so a resource that is released after it was drawn still shows in a screenshot.

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/graphics/DeviceFont.h"
#include "platform/devices/graphics/DeviceMesh.h"
#include "platform/devices/graphics/DeviceTexture.h"
#include "platform/devices/graphics/MeshGeometry.h"
#include "platform/devices/graphics/images/Image.h"
#include "platform/devices/headless/graphics/BuiltInFont.h"

#include <memory>
#include <optional>
#include <utility>

namespace Velk
{

/// The device and each of its resources hold a copy of one token, which thus counts them whichever goes first.
using ResourceToken = std::shared_ptr<const void>;

struct TextureContents
{
    DynamicString name;
    TextureDescription description;
    std::optional<Image> image; ///< A render target has none.
};

struct MeshContents
{
    DynamicString name;
    MeshGeometry geometry;
};

using SharedTexture = std::shared_ptr<const TextureContents>;
using SharedMesh = std::shared_ptr<const MeshContents>;

class HeadlessTexture final : public DeviceTexture
{
public:
    HeadlessTexture(ResourceToken token, TextureContents contents)
        : token(std::move(token)), contents(std::make_shared<TextureContents>(std::move(contents)))
    {}

    /// Null for null.
    static SharedTexture Share(const DeviceTexture* texture)
    {
        return texture ? static_cast<const HeadlessTexture*>(texture)->contents : nullptr;
    }

    const TextureDescription& GetDescription() const override { return contents->description; }

private:
    ResourceToken token;
    SharedTexture contents;
};

class HeadlessMesh final : public DeviceMesh
{
public:
    HeadlessMesh(ResourceToken token, MeshContents contents)
        : token(std::move(token)), contents(std::make_shared<MeshContents>(std::move(contents)))
    {}

    static SharedMesh Share(const DeviceMesh& mesh) { return static_cast<const HeadlessMesh&>(mesh).contents; }

    std::span<const MeshRange> GetRanges() const override { return contents->geometry.ranges; }

private:
    ResourceToken token;
    SharedMesh contents;
};

/// Every typeface is the built-in one.
class HeadlessFont final : public DeviceFont
{
public:
    HeadlessFont(ResourceToken token, int height) : token(std::move(token)), font(height) {}

    int GetLineHeight() const override { return font.GetCellSize().height; }
    int GetTextWidth(StringView text) const override { return font.GetTextWidth(text); }

private:
    ResourceToken token;
    BuiltInFont font;
};

} // namespace Velk
