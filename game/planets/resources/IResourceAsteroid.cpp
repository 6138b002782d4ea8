#include "game/planets/resources/IResourceAsteroid.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/planets/resources/IResourceAsteroidDef.h"

#include <algorithm>

namespace Velk
{

IResourceAsteroid::IResourceAsteroid(Entity& owner, const IResourceAsteroidDef& definition, RandomStream& random)
    : owner(owner), definition(definition)
{
    const int meshCount = definition.meshNames.GetCount();
    meshNameIndex = std::min(meshCount - 1, ToInt(double(random.GetFloat()) * meshCount));
}

void IResourceAsteroid::SetRates(float newExtractionRate, float newRefineryRate, int newMaxRefineryCount)
{
    extractionRate = newExtractionRate;
    refineryRate = newRefineryRate;
    maxRefineryCount = newMaxRefineryCount;
}

void IResourceAsteroid::SetExtractor(Entity& module)
{
    extractor = &module;

    const ISpatial* spatial = owner.GetISpatial();
    ISpatialModification* moved = module.GetISpatialModification();
    if (!spatial || !moved)
        return;

    const GalaxyBasis& basis = spatial->GetBasis();
    GalaxyBasis placed = basis;
    if (const MeshPoint* point = FindExtractorMeshPoint())
    {
        placed.position =
            basis.position.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Local, point->position), basis.rotation);
        Matrix33 rotation = point->orientation;
        rotation.MultiplyInPlace(basis.rotation);
        rotation.Orthonormalize();
        placed.rotation = rotation;
    }
    placed.rotation.Orthonormalize();
    moved->GetModifiableBasis() = placed;
}

const MeshPoint* IResourceAsteroid::FindExtractorMeshPoint() const
{
    const IMesh* mesh = owner.GetIMesh();
    const Mesh* loaded = mesh ? mesh->GetMesh() : nullptr;
    if (!loaded)
        return nullptr;
    for (const MeshPoint& point : loaded->GetPoints())
        if (point.dataString.View() == u"Extractor")
            return &point;
    return nullptr;
}

void IResourceAsteroid::DescribeState(Fields& fields)
{
    fields("extractor", ArchivableEntityPtr(extractor));
    fields("extractionRate", extractionRate);
    fields("refineryRate", refineryRate);
    fields("maxRefineryCount", maxRefineryCount);
    fields("refineryCount", refineryCount);
    fields.Unsummed("meshNameIndex", meshNameIndex);
    if (fields.IsReading() && (meshNameIndex < -1 || meshNameIndex >= definition.meshNames.GetCount()))
    {
        ReportWarning("A saved meshNameIndex of %d names no mesh of the asteroid and is read as -1.\n", meshNameIndex);
        fields.GetArchive().NoteUnkeptValue("meshNameIndex");
        meshNameIndex = -1;
    }
}

} // namespace Velk
