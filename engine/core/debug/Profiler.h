#pragma once

#include "engine/core/debug/ProfilerNode.h"
#include "engine/foundation/GlobalSystem.h"

#include <cstdint>
#include <string_view>

namespace Velk
{

/// Keeps the tree of timed sections that ProfilerCard shows. Main thread only.
class Profiler : public GlobalSystem<Profiler>
{
public:
    /// Times the rest of its block: `const Profiler::Section section("Physics");`.
    class Section
    {
    public:
        /// The name is a literal.
        [[nodiscard]] explicit Section(std::string_view name);
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;
        ~Section();

    private:
        std::int64_t startCounter = 0;
    };

    void BeginFrame() { ++frameNumber; }

    /// Its time is that of the outermost sections together.
    const ProfilerNode& GetRoot() const { return root; }

private:
    void Enter(std::string_view name);
    void Leave(std::int64_t time);

    ProfilerNode root{"Root"};
    ProfilerNode* current = &root;
    std::uint32_t frameNumber = 0;
};

} // namespace Velk
