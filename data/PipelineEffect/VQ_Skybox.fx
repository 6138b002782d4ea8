// VQ_Skybox.fx: the backdrop and the far stars around the camera.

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
