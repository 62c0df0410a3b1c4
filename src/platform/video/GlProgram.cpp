/*
 * Builds a shader program for one of three kinds out of the same two sources. A preamble put
 * before each source fixes the attribute locations and sets the switches that choose a branch of
 * the fragment shader. The constructor compiles and links, and is where any failure surfaces.
 */
#include "platform/video/GlProgram.h"

#include "engine/render/DrawList.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Platform {
namespace {

// Positions pass through unchanged, so the vertices must arrive in clip space.
constexpr const char* VERTEX_SHADER = R"(
layout(location = POSITION) in vec4 position;
layout(location = COLOR) in vec4 vertexColor;
layout(location = UV) in vec2 vertexUv;
out vec4 color;
out vec2 uv;

void main()
{
    gl_Position = position;
    color = vertexColor;
    uv = vertexUv;
})";

// In the banded kind color.a is a level held against two edges, and the output is opaque. Beyond
// gives 0.5 right at an edge and runs from 0 to 1 within 0.5 / 28, about 0.018, on either side,
// which smooths the step. Below both edges the colour is multiplied by SHADE; above both it is the
// full colour plus 16 percent.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D page;
in vec4 color;
in vec2 uv;
out vec4 pixel;

const vec3 SHADE = vec3(0.82, 0.73, 0.88);
const float HIGHLIGHT = 0.16;
const float EDGE_SHARPNESS = 28.0;

float Beyond(float edge)
{
    return clamp(color.a * EDGE_SHARPNESS + (0.5 - edge * EDGE_SHARPNESS), 0.0, 1.0);
}

void main()
{
#if BANDED
    vec3 lit = color.rgb * (SHADE + (1.0 - SHADE) * Beyond(SHADE_EDGE));
    pixel = vec4(lit + lit * (HIGHLIGHT * Beyond(HIGHLIGHT_EDGE)), 1.0);
#elif TEXTURED
    pixel = color * textureLod(page, uv, 0.0);
#else
    pixel = color;
#endif
})";

std::string ShaderPreamble(GlProgram::EKind kind)
{
    // The version has to be the very first line of the source. The {:d} writes each bool as 0 or
    // 1, which #if can test.
    return fmt::format("#version 300 es\n#define POSITION {}\n#define COLOR {}\n#define UV {}\n"
                       "#define BANDED {:d}\n#define TEXTURED {:d}\n#define SHADE_EDGE {}\n#define HIGHLIGHT_EDGE {}\n",
                       GlProgram::POSITION, GlProgram::COLOR, GlProgram::UV, kind == GlProgram::EKind::Banded,
                       kind == GlProgram::EKind::Textured, Engine::DrawVertex::SHADE_EDGE,
                       Engine::DrawVertex::HIGHLIGHT_EDGE);
}

void AttachShader(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not asked for here: a shader that failed to compile makes the link fail, which
    // the constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(EKind kind)
{
    AttachShader(_name, GL_VERTEX_SHADER, ShaderPreamble(kind) + VERTEX_SHADER);
    AttachShader(_name, GL_FRAGMENT_SHADER, ShaderPreamble(kind) + FRAGMENT_SHADER);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // Zeroed, so an empty log reads as an empty string. Longer logs are cut to 255 characters,
        // and only the first line is passed on.
        std::array<char, 256> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        const std::string_view reason = log.data();
        throw std::runtime_error(
            fmt::format("the graphics driver refuses a shader: {}", reason.substr(0, reason.find('\n'))));
    }
}

} // namespace Platform
