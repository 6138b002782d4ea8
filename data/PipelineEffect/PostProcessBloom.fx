// PostProcessBloom.fx: the down-sample and the two blurs of bloom.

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
