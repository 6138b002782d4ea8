#include "platform/devices/sdl/graphics/GlPrograms.h"

#include "engine/foundation/errors/Errors.h"
#include "platform/devices/sdl/graphics/OpenGl.h"

#include <string>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

// Matrices are uploaded as they are stored, row by row, so that a row vector times ours is ours times a column vector
// in GLSL. The render targets keep their top row first: the projection turns y over, and 2D pixels go straight.
constexpr std::string_view vertexShader = R"(
uniform mat4 viewProjection;
uniform mat4 world;
uniform vec4 tint;
uniform vec4 viewportArea; // Left, top, width and height in pixels.
uniform vec4 materialDiffuse;
uniform vec4 lightDiffuse;
uniform vec3 lightPosition;
uniform float shadow;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexTexCoord;
layout(location = 3) in vec3 normal;

out vec4 color;
out vec2 texCoord;

const float ambientLight = 0.25;

// For a scene that sets no light: above and behind the viewer's left shoulder, in the axes of the view.
const vec3 defaultDirectionToLight = vec3(-0.4, 0.6, -0.7);

vec4 Project(vec3 worldPosition)
{
    vec4 clip = viewProjection * vec4(worldPosition, 1.0);
    // Depth runs from 0 to w, where OpenGL's runs from -w to w.
    return vec4(clip.x, -clip.y, 2.0 * clip.z - clip.w, clip.w);
}

vec3 GetDirectionToLight(vec3 worldPosition)
{
    if (lightPosition != vec3(0.0))
        return normalize(lightPosition - worldPosition);
    vec3 direction = vec3(0.0);
    for (int axis = 0; axis < 3; ++axis)
        direction += normalize(viewProjection[axis].xyz) * defaultDirectionToLight[axis];
    return normalize(direction);
}

vec4 Light(vec3 worldPosition, vec3 worldNormal)
{
    float facing = max(dot(worldNormal, GetDirectionToLight(worldPosition)), 0.0);
    float brightness = max(mix(ambientLight, 1.0, facing), shadow);
    return materialDiffuse * vec4(lightDiffuse.rgb * brightness, 1.0);
}

void main()
{
    texCoord = vertexTexCoord;
#if defined(PIXELS)
    vec2 pixel = position.xy + 0.5 - viewportArea.xy;
    gl_Position = vec4(pixel / viewportArea.zw * 2.0 - 1.0, 2.0 * position.z - 1.0, 1.0);
    color = vertexColor * tint;
#elif defined(WORLD)
    gl_Position = Project(position);
    color = vertexColor * tint;
#else
    vec3 worldPosition = (world * vec4(position, 1.0)).xyz;
    gl_Position = Project(worldPosition);
#if defined(LIT)
    color = Light(worldPosition, normalize(mat3(world) * normal)) * tint;
#else
    color = tint;
#endif
#endif
}
)";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D firstTexture;
uniform sampler2D secondTexture;
uniform bool isOpaque;

in vec4 color;
in vec2 texCoord;

out vec4 fragment;

void main()
{
    fragment = color * texture(firstTexture, texCoord);
#if defined(TWO_TEXTURES)
    fragment *= texture(secondTexture, texCoord);
#endif
    // An opaque draw leaves the target opaque, whatever its alpha.
    if (isOpaque)
        fragment.a = 1.0;
}
)";

// One triangle over the whole display; the back buffer's top row comes first, the display's last.
constexpr std::string_view presentVertexShader = R"(
out vec2 texCoord;

void main()
{
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    texCoord = vec2((corner.x + 1.0) / 2.0, (1.0 - corner.y) / 2.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr std::string_view presentFragmentShader = R"(
uniform sampler2D firstTexture;
uniform float gamma;

in vec2 texCoord;

out vec4 fragment;

void main()
{
    vec4 picture = texture(firstTexture, texCoord);
    fragment = vec4(pow(picture.rgb, vec3(1.0 / gamma)), 1.0);
}
)";

constexpr std::string_view kindDefines[] = {"#define PIXELS\n", "#define WORLD\n", "#define MESH\n"};
constexpr std::string_view shadingDefines[] = {"", "#define TWO_TEXTURES\n", "#define LIT\n"};

GLuint Compile(GLenum stage, std::string_view defines, std::string_view body)
{
    const std::string source = "#version 330 core\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled)
        return shader;
    std::string log(4096, '\0');
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    ReportError("A shader of the OpenGL device does not compile: %s\n", log.c_str());
    glDeleteShader(shader);
    return 0;
}

GlUniforms FindUniforms(GLuint program)
{
    const auto find = [&](const char* name) { return glGetUniformLocation(program, name); };
    return {.viewProjection = find("viewProjection"),
            .world = find("world"),
            .tint = find("tint"),
            .viewportArea = find("viewportArea"),
            .materialDiffuse = find("materialDiffuse"),
            .lightDiffuse = find("lightDiffuse"),
            .lightPosition = find("lightPosition"),
            .shadow = find("shadow"),
            .isOpaque = find("isOpaque"),
            .gamma = find("gamma")};
}

GlProgram Link(std::string_view defines, std::string_view vertexBody, std::string_view fragmentBody)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexBody);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentBody);
    if (!vertex || !fragment)
    {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return {};
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
    {
        ReportError("A program of the OpenGL device does not link.\n");
        glDeleteProgram(program);
        return {};
    }

    // The diffuse texture is on unit 0 and the second on unit 1, for good.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "firstTexture"), 0);
    glUniform1i(glGetUniformLocation(program, "secondTexture"), 1);
    glUseProgram(0);
    return {program, FindUniforms(program)};
}

} // namespace

bool GlPrograms::Build()
{
    for (int kind = 0; kind < kindCount; ++kind)
    {
        for (int shading = 0; shading < shadingCount; ++shading)
        {
            const std::string defines = std::string(kindDefines[kind]) + std::string(shadingDefines[shading]);
            GlProgram& program = programs[kind * shadingCount + shading];
            program = Link(defines, vertexShader, fragmentShader);
            if (!program.name)
                return false;
        }
    }
    present = Link("", presentVertexShader, presentFragmentShader);
    return present.name != 0;
}

void GlPrograms::Destroy()
{
    for (GlProgram& program : programs)
        glDeleteProgram(std::exchange(program.name, 0));
    glDeleteProgram(std::exchange(present.name, 0));
}

} // namespace Velk
