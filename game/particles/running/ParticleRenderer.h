#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/textures/TextureRef.h"

namespace Velk
{

class EmitterParticles;

/// Draws the particles of the groups that are registered with it: first the meshes, one by one, then the billboards in
/// batches, so that each effect and each pair of textures is set once a frame. Nothing is sorted by depth.
class ParticleRenderer
{
public:
    void AddEmitterParticles(const EmitterParticles& group);
    void RemoveEmitterParticles(const EmitterParticles& group);

    /// The groups' simulations must have been prepared for this camera.
    void Render(const GalaxyBasis& camera) const;

private:
    static constexpr int usualMaxGroups = 20000;
    using GroupList = PooledList<const EmitterParticles*, usualMaxGroups>;

    struct BillboardParticleInfoPerTexture
    {
        TextureRef texture;
        TextureRef secondTexture;
        GroupList groups;
    };

    struct BillboardParticleInfoPerPipelineEffectID
    {
        BillboardParticleInfoPerTexture& FindOrAdd(const TextureRef& texture, const TextureRef& secondTexture);
        void Remove(const EmitterParticles& group);

        PipelineEffectId effectId = PipelineEffectId::Invalid;
        DynamicVector<BillboardParticleInfoPerTexture> textures;
    };

    BillboardParticleInfoPerPipelineEffectID& FindOrAddBatch(PipelineEffectId effectId);
    void RenderBillboards(const GalaxyBasis& camera) const;

    GroupList meshGroups;
    DynamicVector<BillboardParticleInfoPerPipelineEffectID> billboardBatches; ///< In the order of first use.
};

} // namespace Velk
