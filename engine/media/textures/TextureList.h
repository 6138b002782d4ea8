#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"

#include <memory>
#include <span>
#include <unordered_map>

namespace Velk
{

/// The shared textures of one class, in the order of their making. Their handles own them.
template<class T>
class TextureList
{
public:
    std::span<T* const> GetAll() const { return textures; }

    /// Another handle to the texture of exactly that name, or null.
    std::shared_ptr<T> Share(StringView name) const
    {
        const auto found = byName.find(name);
        return found != byName.end() ? std::static_pointer_cast<T>(found->second->shared_from_this()) : nullptr;
    }

    void Add(T& texture)
    {
        textures.PushBack(&texture);
        byName.emplace(texture.GetName(), &texture);
    }

    void Remove(const T& texture)
    {
        textures.Remove(&texture);
        const auto found = byName.find(texture.GetName());
        if (found != byName.end() && found->second == &texture)
            byName.erase(found);
    }

private:
    DynamicVector<T*> textures;
    std::unordered_map<StringView, T*> byName; ///< The keys view the textures' names.
};

} // namespace Velk
