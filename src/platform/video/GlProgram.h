#pragma once

#include "engine/core/Pinned.h"

#include <GLES3/gl3.h>

namespace Platform {

/// One of the renderer's three ways to colour a pixel. All take Engine::DrawVertex as it is.
class GlProgram : Engine::Pinned {
public:
    enum class EKind { Banded, Plain, Textured };

    static constexpr GLuint POSITION = 0;
    static constexpr GLuint COLOR = 1;
    static constexpr GLuint UV = 2;

    /// Throws std::runtime_error when the driver refuses it.
    explicit GlProgram(EKind kind);
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

private:
    GLuint _name = glCreateProgram();
};

} // namespace Platform
