// VQ_ShipPhasedOut.fx: a ship out of phase.

technique RenderWithoutVertexShader
{
    pass P0
    {
    }
}

technique RenderWithoutPixelShader
{
    pass P0
    {
    }
}

technique RenderWithPixelShader
{
    pass P0
    {
    }
}
