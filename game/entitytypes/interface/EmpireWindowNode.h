#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entitytypes/interface/EmpireWindowNodeDef.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"

namespace Velk
{

/// A row of the empire window that groups entities under one icon: the ships between planets, under the
/// definition's hyperspace icon, or a group under the icon of its first entity. The entity system keeps a stock of
/// them. A node is the interface's alone and has no checksum.
class EmpireWindowNode final : public Entity,
                               public IArchive,
                               public IEmpireWindow,
                               public IEmpireWindowNode,
                               public IPipCloudContainer
{
public:
    using Definition = EmpireWindowNodeDef;
    using Answers = EntityAnswers<IArchive, IEmpireWindow, IEmpireWindowNode, IPipCloudContainer>;

    explicit EmpireWindowNode(const EmpireWindowNodeDef& definition)
        : Entity(definition), IEmpireWindow(static_cast<Entity&>(*this))
    {}

    bool IsHyperspaceNode() const { return isHyperspaceNode; }
    void SetIsHyperspaceNode(bool hyperspace) { isHyperspaceNode = hyperspace; }

    /// "isHyperspaceNode" and "pipCloudContainer".
    void DescribeState(Fields& fields) override;

    /// A hyperspace node's icon is white, faded by `alpha`; a node without an icon answers (0, 0, 0, 0).
    Color GetNodeColor(const Color& windowColor, float alpha) const override;

    /// A hyperspace node shows the definition's icon; other nodes none.
    const Brush* GetNodeIcon() const override;

    PipCloudContainer& GetPipCloudContainer() override { return pipClouds; }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    const EmpireWindowNodeDef& GetNodeDefinition() const
    {
        return static_cast<const EmpireWindowNodeDef&>(GetDefinition());
    }

    bool isHyperspaceNode = false;
    PipCloudContainer pipClouds;
};

} // namespace Velk
