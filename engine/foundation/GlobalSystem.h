#pragma once

#include <cassert>

namespace Velk
{

/// Base of the systems that exist once. The start-up object owns them; everyone else reaches them through Get().
template<class System>
class GlobalSystem
{
public:
    GlobalSystem(const GlobalSystem&) = delete;
    GlobalSystem& operator=(const GlobalSystem&) = delete;

    static System& Get()
    {
        assert(instance && "The system is used before start-up or after exit.");
        return static_cast<System&>(*instance);
    }

    /// For code that also runs where the system is not built; null there.
    static System* Find() { return static_cast<System*>(instance); }

protected:
    GlobalSystem()
    {
        assert(!instance && "The system exists already.");
        instance = this;
    }

    ~GlobalSystem() { instance = nullptr; }

private:
    static inline GlobalSystem* instance = nullptr;
};

} // namespace Velk
