/*
 * Picks a row's brush and colour in one place, GetIcon, which both public getters call, so the two
 * cannot disagree about which icon a row has.
 */
#include "game/entitytypes/interface/EmpireWindowNode.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

const EntityThemeIcons noThemeIcons;
// Shared by all nodes, borrowed and never null, so GetIcon calls it unchecked; a provider must be
// unset before it is destroyed.
const EntityThemeIcons* themeIcons = &noThemeIcons;

} // namespace

const EntityThemeIcons& EmpireWindowNode::GetThemeIcons()
{
    return *themeIcons;
}

void EmpireWindowNode::SetThemeIcons(const EntityThemeIcons* provider)
{
    themeIcons = provider ? provider : &noThemeIcons;
}

void EmpireWindowNode::DescribeState(Fields& fields)
{
    fields("isHyperspaceNode", isHyperspaceNode);
    fields("pipCloudContainer", pipClouds);
}

EntityThemeIcons::ThemeIcon EmpireWindowNode::GetIcon(float alpha) const
{
    // Tested before the group, so a hyperspace node has an icon even when empty. At `alpha` 0.5,
    // white of alpha 1 becomes 0.5.
    if (isHyperspaceNode)
    {
        const Color white = Color::FromNamedColor(NamedColor::White);
        return {GetNodeDefinition().hyperspaceNodeIcon.GetBrush(), white.WithAlpha(float(double(white.alpha) * alpha))};
    }
    const EntityList& entities = GetGroupedEntities();
    if (entities.IsEmpty())
        return {nullptr, {0.0f, 0.0f, 0.0f, 0.0f}};
    return themeIcons->GetEntityPlayerThemeIcon(*entities.Front(), PlayerThemeType::PlanetIcon, alpha);
}

Color EmpireWindowNode::GetNodeColor(const Color& /*windowColor*/, float alpha) const
{
    return GetIcon(alpha).color;
}

const Brush* EmpireWindowNode::GetNodeIcon() const
{
    return GetIcon(1.0f).brush;
}

} // namespace Velk
