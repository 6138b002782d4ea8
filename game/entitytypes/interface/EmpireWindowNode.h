#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entitytypes/interface/EmpireWindowNodeDef.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/appearance/records/PlayerThemeType.h"

namespace Velk
{

/// The player-theme icons of entities, which the interface knows from what the local player sees; the HUD provides
/// them. Without a provider no entity has one.
class EntityThemeIcons
{
public:
    struct ThemeIcon
    {
        const Brush* brush = nullptr; ///< Null where the entity has none.
        Color color = NamedColor::White;
    };

    virtual ~EntityThemeIcons() = default;

    /// The icon of that kind of the entity's theme, in its display colour faded by `alpha`.
    virtual ThemeIcon GetEntityPlayerThemeIcon(Entity& /*entity*/, PlayerThemeType /*kind*/, float /*alpha*/) const
    {
        return {};
    }
};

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

    explicit EmpireWindowNode(const EmpireWindowNodeDef& definition) : Entity(definition), IEmpireWindow(AsEntity()) {}

    bool IsHyperspaceNode() const { return isHyperspaceNode; }
    void SetIsHyperspaceNode(bool hyperspace) override { isHyperspaceNode = hyperspace; }

    /// "isHyperspaceNode" and "pipCloudContainer".
    void DescribeState(Fields& fields) override;

    /// A hyperspace node's icon is white, faded by `alpha`; a group's is in the colour of its first entity's theme
    /// icon; a node without an icon answers (0, 0, 0, 0).
    Color GetNodeColor(const Color& windowColor, float alpha) const override;

    /// A hyperspace node shows the definition's icon, a group the planet icon of its first entity's theme; an empty
    /// group none.
    const Brush* GetNodeIcon() const override;

    /// Null restores the provider of no icons.
    static void SetThemeIcons(const EntityThemeIcons* provider);
    static const EntityThemeIcons& GetThemeIcons();

    PipCloudContainer& GetPipCloudContainer() override { return pipClouds; }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    const EmpireWindowNodeDef& GetNodeDefinition() const
    {
        return static_cast<const EmpireWindowNodeDef&>(GetDefinition());
    }

    /// The icon and its colour for `alpha`, or no brush and (0, 0, 0, 0).
    EntityThemeIcons::ThemeIcon GetIcon(float alpha) const;

    bool isHyperspaceNode = false;
    PipCloudContainer pipClouds;
};

} // namespace Velk
