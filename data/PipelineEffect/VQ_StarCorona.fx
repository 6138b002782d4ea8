// VQ_StarCorona.fx: the corona around a star.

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
