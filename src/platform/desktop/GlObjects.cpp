/*
 * Creates and deletes GL names, and sets up shader programs and textures. Each name is tied to the
 * life of its context: it is made only while that lives, and deleted only if it still does. The
 * texture functions act on whatever texture is bound, so the caller binds first.
 */
#include "platform/desktop/GlObjects.h"

#include <stdexcept>

#include "platform/Text.h"

namespace platform {
namespace {

constexpr GLsizei LOG_BYTES = 512;

void attachShader(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, and it goes when the program does.
    // One that did not compile shows up as a failed link in buildProgram.
    glDeleteShader(shader);
}

}  // namespace

GlObject::GlObject(const GlLife& life, Kind kind) : _life(life), _kind(kind) {
    // Without a context the name stays 0, and the destructor finds the life expired and makes no
    // GL call.
    if (!life) return;
    switch (kind) {
        case Kind::TEXTURE: glGenTextures(1, &_name); break;
        case Kind::BUFFER: glGenBuffers(1, &_name); break;
        case Kind::FRAMEBUFFER: glGenFramebuffers(1, &_name); break;
        case Kind::RENDERBUFFER: glGenRenderbuffers(1, &_name); break;
        case Kind::PROGRAM: _name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    if (_life.expired()) return;
    switch (_kind) {
        case Kind::TEXTURE: glDeleteTextures(1, &_name); break;
        case Kind::BUFFER: glDeleteBuffers(1, &_name); break;
        case Kind::FRAMEBUFFER: glDeleteFramebuffers(1, &_name); break;
        case Kind::RENDERBUFFER: glDeleteRenderbuffers(1, &_name); break;
        case Kind::PROGRAM: glDeleteProgram(_name); break;
    }
}

void buildProgram(GLuint program, std::string_view vertexSource, std::string_view fragmentSource) {
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    GLuint slot = 0;
    // Slots take effect at the next link, so they are bound before it.
    for (const char* attribute : {"position", "uv", "color"}) glBindAttribLocation(program, slot++, attribute);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[LOG_BYTES] = "";
    glGetProgramInfoLog(program, LOG_BYTES, nullptr, log);
    throw std::runtime_error(concat("The graphics driver refused a shader: ", trim(log)));
}

void defineTexture(int width, int height, const Pixel* pixels, GLint filter) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter wants mipmaps, which are not made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // In OpenGL ES 2 a texture whose sides are not powers of two can be sampled only with clamped
    // edges.
    setTextureWrap(GL_CLAMP_TO_EDGE);
}

void setTextureWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform
