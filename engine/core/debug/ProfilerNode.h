#pragma once

#include "engine/foundation/containers/DynamicVector.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Velk
{

/// What one section of the code has cost, when reached through one chain of sections.
class ProfilerNode
{
public:
    struct Cost
    {
        std::int64_t time = 0; ///< On the counter of Clock.
        int callCount = 0;
    };

    /// The name is borrowed.
    explicit ProfilerNode(std::string_view name, ProfilerNode* parent = nullptr) : name(name), parent(parent) {}

    std::string_view GetName() const { return name; }
    ProfilerNode* GetParent() const { return parent; }

    /// In the order of their first calls.
    std::span<const std::unique_ptr<ProfilerNode>> GetChildren() const { return children; }
    bool HasChildren() const { return !children.IsEmpty(); }
    ProfilerNode& FindOrAddChild(std::string_view childName);

    /// Itself and all below it.
    int CountNodes() const;

    void AddCall(std::int64_t time, std::uint32_t frameNumber);

    const Cost& GetTotal() const { return total; }

    /// Of the frame in which it took longest.
    const Cost& GetWorst() const { return worst; }

private:
    std::string_view name;
    ProfilerNode* parent = nullptr;
    DynamicVector<std::unique_ptr<ProfilerNode>> children;

    Cost total;
    Cost worst;
    Cost latestFrame;
    std::uint32_t latestFrameNumber = 0;
};

} // namespace Velk
