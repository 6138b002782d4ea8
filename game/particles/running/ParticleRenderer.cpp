/*
 * Sorts groups by how they are drawn and draws them once a frame. A group whose emitter has a mesh
 * goes into one list; any other goes into a batch for its effect and, within that, a record for
 * its pair of textures. Only pointers are kept, so a group must be removed before it is destroyed.
 * Render then walks the lists without changing them.
 */
#include "game/particles/running/ParticleRenderer.h"

#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "game/particles/running/BillboardParticles.h"
#include "game/particles/running/EmitterParticles.h"
#include "game/particles/running/MeshParticles.h"

namespace Velk
{

void ParticleRenderer::AddEmitterParticles(const EmitterParticles& group)
{
    const ParticleEmitter& emitter = group.GetEmitter();
    if (emitter.GetMesh())
    {
        // A mesh takes precedence: the emitter's textures play no part in where the group goes.
        meshGroups.PushBack(&group);
        return;
    }

    auto& batch = FindOrAddBatch(emitter.settings.pipelineEffectId);
    batch.FindOrAdd(emitter.GetTexture(), emitter.GetSecondTexture()).groups.PushBack(&group);
}

// Looks the group up by its emitter's mesh and effect, so both must still lead to the same place
// as when it was added.
void ParticleRenderer::RemoveEmitterParticles(const EmitterParticles& group)
{
    const ParticleEmitter& emitter = group.GetEmitter();
    if (emitter.GetMesh())
        meshGroups.Remove(&group);
    else
        FindOrAddBatch(emitter.settings.pipelineEffectId).Remove(group);
}

void ParticleRenderer::Render(const GalaxyBasis& camera) const
{
    for (const EmitterParticles* group : meshGroups)
        DrawMeshParticles(*group, camera.position);
    RenderBillboards(camera);
}

void ParticleRenderer::RenderBillboards(const GalaxyBasis& camera) const
{
    Prim3D& primitives = Prim3D::Get();
    // Worked out once here and shared by all the groups, since it depends on the camera alone.
    const BillboardCamera billboardCamera(camera);
    for (const auto& batch : billboardBatches)
    {
        primitives.Start(batch.effectId, PrimitiveKind::Triangles);
        for (const auto& record : batch.textures)
        {
            // Set once for the record, so all its groups add their quads under the same textures.
            primitives.SetTextures(record.texture.get(), record.secondTexture.get());
            for (const EmitterParticles* group : record.groups)
                AddBillboardParticles(*group, billboardCamera, primitives);
        }
        primitives.Stop();
    }
}

// The reference holds only until another batch is added, as that may move the array. Batches are
// not removed when they empty, so their order stays that of first use.
ParticleRenderer::BillboardParticleInfoPerPipelineEffectID& ParticleRenderer::FindOrAddBatch(PipelineEffectId effectId)
{
    for (auto& batch : billboardBatches)
    {
        if (batch.effectId == effectId)
            return batch;
    }
    billboardBatches.PushBack({.effectId = effectId});
    return billboardBatches.Back();
}

ParticleRenderer::BillboardParticleInfoPerTexture&
ParticleRenderer::BillboardParticleInfoPerPipelineEffectID::FindOrAdd(const TextureRef& texture,
                                                                      const TextureRef& secondTexture)
{
    for (auto& record : textures)
    {
        // Both textures must match: groups that share the first but differ in the second get
        // separate records.
        if (record.texture == texture && record.secondTexture == secondTexture)
            return record;
    }
    textures.PushBack({.texture = texture, .secondTexture = secondTexture});
    return textures.Back();
}

/// Not by its textures, which the emitter may have loaded anew since it was added.
void ParticleRenderer::BillboardParticleInfoPerPipelineEffectID::Remove(const EmitterParticles& group)
{
    for (auto& record : textures)
    {
        // A group is in one record only, so the search ends at the first that held it.
        if (record.groups.Remove(&group))
            break;
    }
    // A record without groups would otherwise still have its textures set in each frame.
    textures.RemoveIf([](const auto& record) { return record.groups.IsEmpty(); });
}

} // namespace Velk
