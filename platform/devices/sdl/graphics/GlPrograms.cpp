/*
 * Holds the GLSL sources of the device and builds from them one program for each pair of vertex
 * kind and shading, plus one that puts the finished picture on the display. The variants share one
 * vertex and one fragment source and differ only in the defines placed before them. Build passes
 * each pair to Link, which compiles both stages, joins them, fixes the texture units and looks up
 * the uniforms. A name of zero stands for failure all the way up, from Compile through Link to
 * Build. All of it needs a current OpenGL context, Destroy included.
 */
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
uniform vec4 materialEmissive;
uniform vec4 materialSpecular;
uniform float glossiness;
uniform vec4 lightDiffuseLite;
uniform vec4 lightDiffuseDark;
uniform vec4 lightAmbientLite;
uniform vec4 lightAmbientDark;
uniform vec4 lightSpecular;
uniform vec4 teamColor;
uniform vec3 lightPosition;
uniform vec3 cameraPosition;
uniform float shadow;
uniform samplerCube reflectionMap;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexTexCoord;
layout(location = 3) in vec3 normal;

out vec4 color;
out vec4 addedColor;
out vec2 texCoord;

// The share of the team's colour that a hull takes where the colour is wholly opaque.
const float teamColorShare = 0.5;

// The share of the sky that a wholly specular surface reflects.
const float reflectionShare = 0.15;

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

// The side that faces the light takes the lit diffuse colour, the side turned from it the dark one, and each the
// ambient colour between its lit and its dark value as it turns; no side takes less than the shadow value.
vec3 GetLight(float facing)
{
    vec3 ambient = mix(lightAmbientDark.rgb, lightAmbientLite.rgb, (facing + 1.0) / 2.0);
    vec3 sum = ambient + lightDiffuseLite.rgb * max(facing, 0.0) + lightDiffuseDark.rgb * max(-facing, 0.0);
    return clamp(max(sum, vec3(shadow)), 0.0, 1.0);
}

// The light's highlight, sharper for a glossier material, and the sky mirrored in the surface, both as strong as the
// material is specular. A material without gloss has no highlight.
vec3 GetShine(vec3 worldNormal, vec3 toLight, vec3 toEye)
{
    float facing = dot(worldNormal, toLight);
    float highlight = 0.0;
    if (facing > 0.0 && glossiness > 0.0)
        highlight = pow(max(dot(worldNormal * (2.0 * facing) - toLight, toEye), 0.0), glossiness);
    vec3 mirroredView = worldNormal * (2.0 * dot(worldNormal, toEye)) - toEye;
    vec3 sky = textureLod(reflectionMap, mirroredView, 0.0).rgb;
    return materialSpecular.rgb * (lightSpecular.rgb * highlight + sky * reflectionShare);
}

void Light(vec3 worldPosition, vec3 worldNormal)
{
    vec3 toLight = GetDirectionToLight(worldPosition);
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 team = mix(vec3(1.0), teamColor.rgb, clamp(teamColor.a, 0.0, 1.0) * teamColorShare);
    vec3 lit = materialDiffuse.rgb * GetLight(dot(worldNormal, toLight)) * team + materialEmissive.rgb;
    color = vec4(lit, materialDiffuse.a) * tint;
    addedColor = vec4(GetShine(worldNormal, toLight, toEye), 0.0) * tint;
}

void main()
{
    texCoord = vertexTexCoord;
    addedColor = vec4(0.0);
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
    Light(worldPosition, normalize(mat3(world) * normal));
#else
    color = tint;
#endif
#endif
}
)";

// The highlight and reflection are added after the textures are multiplied in, so a dark texture
// does not dim them. They leave alpha alone: it stays the product of the colour's and the
// textures' alpha unless the draw is opaque.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D firstTexture;
uniform sampler2D secondTexture;
uniform bool isOpaque;

in vec4 color;
in vec4 addedColor;
in vec2 texCoord;

out vec4 fragment;

void main()
{
    fragment = color * texture(firstTexture, texCoord);
#if defined(TWO_TEXTURES)
    fragment *= texture(secondTexture, texCoord);
#endif
    fragment.rgb += addedColor.rgb;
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

// Raises each channel to 1 / gamma: with a gamma of 2, 0.25 becomes 0.5, and a gamma of 1 changes
// nothing. Uniforms start at zero after linking, so gamma has to be set before the first draw.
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

// Indexed by kind in Build, so the order matters. PIXELS takes positions in pixels: across a
// viewport from 0 to 640, an edge at -0.5 maps to -1 and one at 639.5 to 1. WORLD positions are
// only projected, while a mesh also goes through its world matrix. The shader never tests MESH; it
// is the branch left when neither of the others is defined.
constexpr std::string_view kindDefines[] = {"#define PIXELS\n", "#define WORLD\n", "#define MESH\n"};
// Indexed by shading in Build; the empty entry is the plain single texture. TWO_TEXTURES is read
// only by the fragment shader, and LIT only inside the mesh branch of the vertex shader, so for
// the other two kinds LIT yields the same code as the plain entry.
constexpr std::string_view shadingDefines[] = {"", "#define TWO_TEXTURES\n", "#define LIT\n"};

// Returns the shader's name, which the caller must delete, or zero after reporting the compiler's
// log.
GLuint Compile(GLenum stage, std::string_view defines, std::string_view body)
{
    // GLSL wants #version ahead of everything else, and the defines must precede the body whose
    // #if lines test them.
    const std::string source = "#version 330 core\n" + std::string(defines) + std::string(body);
    // The null length passed below makes OpenGL read up to the terminator. It copies the text
    // during that call, so the string may end with this function.
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled)
        return shader;
    // The log is cut to fit 4096 characters with its terminator, and the zero fill keeps it a
    // valid string even if nothing is written.
    std::string log(4096, '\0');
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    ReportError("A shader of the OpenGL device does not compile: %s\n", log.c_str());
    glDeleteShader(shader);
    return 0;
}

// A name that a program lacks, or that its compiler dropped as unused, gives -1, and the glUniform
// calls silently ignore that location. One structure therefore serves every variant, though gamma,
// for example, exists only in the present program.
GlUniforms FindUniforms(GLuint program)
{
    const auto find = [&](const char* name) { return glGetUniformLocation(program, name); };
    // Designated initializers must follow the order in which GlUniforms declares its members, so a
    // new uniform goes in the same place in both.
    return {.viewProjection = find("viewProjection"),
            .world = find("world"),
            .tint = find("tint"),
            .viewportArea = find("viewportArea"),
            .materialDiffuse = find("materialDiffuse"),
            .materialEmissive = find("materialEmissive"),
            .materialSpecular = find("materialSpecular"),
            .glossiness = find("glossiness"),
            .lightDiffuseLite = find("lightDiffuseLite"),
            .lightDiffuseDark = find("lightDiffuseDark"),
            .lightAmbientLite = find("lightAmbientLite"),
            .lightAmbientDark = find("lightAmbientDark"),
            .lightSpecular = find("lightSpecular"),
            .teamColor = find("teamColor"),
            .lightPosition = find("lightPosition"),
            .cameraPosition = find("cameraPosition"),
            .shadow = find("shadow"),
            .isOpaque = find("isOpaque"),
            .gamma = find("gamma")};
}

// Returns a program with its uniforms found, or an empty one whose zero name tells Build to stop.
GlProgram Link(std::string_view defines, std::string_view vertexBody, std::string_view fragmentBody)
{
    // Both stages are compiled before either is checked, so errors in both are reported in one
    // run.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexBody);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentBody);
    if (!vertex || !fragment)
    {
        // One of the two may be zero here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return {};
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives on until its program goes, so
    // nothing has to remember these names.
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

    // The diffuse texture is on unit 0, the second on unit 1 and the reflection's cube on its own, for good.
    glUseProgram(program);
    // glUniform1i writes to the program in use, which is why it was bound first. The values stay
    // with the program, so draws only need to bind textures to these units. Variants without a
    // given sampler get -1 and skip it.
    glUniform1i(glGetUniformLocation(program, "firstTexture"), 0);
    glUniform1i(glGetUniformLocation(program, "secondTexture"), 1);
    // The cube needs a unit of its own: samplers start at unit 0, and OpenGL refuses to draw when
    // two samplers of different types point at the same unit.
    glUniform1i(glGetUniformLocation(program, "reflectionMap"), GlPrograms::reflectionUnit);
    glUseProgram(0);
    return {program, FindUniforms(program)};
}

} // namespace

// Stops at the first program that fails, leaving those already built in place for Destroy.
// Existing names are overwritten without being deleted, so Destroy must come before a second
// Build.
bool GlPrograms::Build()
{
    for (int kind = 0; kind < kindCount; ++kind)
    {
        for (int shading = 0; shading < shadingCount; ++shading)
        {
            const std::string defines = std::string(kindDefines[kind]) + std::string(shadingDefines[shading]);
            // The shadings of one kind lie side by side: with a shadingCount of 3, kind 2 and
            // shading 1 land at index 7. Whoever picks a program for a draw has to use the same
            // formula.
            GlProgram& program = programs[kind * shadingCount + shading];
            program = Link(defines, vertexShader, fragmentShader);
            if (!program.name)
                return false;
        }
    }
    // Its vertex shader derives the corners (-1, -1), (3, -1) and (-1, 3) from gl_VertexID, so it
    // takes no vertex attributes and is drawn with three vertices. That triangle covers the whole
    // square from -1 to 1.
    present = Link("", presentVertexShader, presentFragmentShader);
    return present.name != 0;
}

void GlPrograms::Destroy()
{
    // Each name is set to zero as it is deleted, and glDeleteProgram ignores zero. That lets this
    // run after a Build that stopped halfway, or twice in a row.
    for (GlProgram& program : programs)
        glDeleteProgram(std::exchange(program.name, 0));
    glDeleteProgram(std::exchange(present.name, 0));
}

} // namespace Velk
