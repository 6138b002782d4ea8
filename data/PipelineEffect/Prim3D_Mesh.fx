// Prim3D_Mesh.fx: a lit mesh in space.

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
