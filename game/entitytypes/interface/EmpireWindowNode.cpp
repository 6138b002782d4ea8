#include "game/entitytypes/interface/EmpireWindowNode.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EmpireWindowNode::DescribeState(Fields& fields)
{
    fields("isHyperspaceNode", isHyperspaceNode);
    fields("pipCloudContainer", pipClouds);
}

Color EmpireWindowNode::GetNodeColor(const Color& /*windowColor*/, float alpha) const
{
    if (!isHyperspaceNode)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const Color white = Color::FromNamedColor(NamedColor::White);
    return white.WithAlpha(float(double(white.alpha) * alpha));
}

const Brush* EmpireWindowNode::GetNodeIcon() const
{
    return isHyperspaceNode ? GetNodeDefinition().hyperspaceNodeIcon.GetBrush() : nullptr;
}

} // namespace Velk
