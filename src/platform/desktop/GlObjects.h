#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

// Stands for one GL context, and is let go of when that context ends.
using GlLife = std::shared_ptr<void>;

// Owns a GL name. Once its context has ended the name means something else, and is left alone.
class GlObject {
public:
    enum class Kind { TEXTURE, BUFFER, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

    GlObject(const GlLife& life, Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint name() const { return _name; }
    bool belongsTo(const GlLife& life) const { return life && !_life.owner_before(life) && !life.owner_before(_life); }

private:
    std::weak_ptr<void> _life;
    Kind _kind;
    GLuint _name = 0;
};

// Binds `position`, `uv` and `color` to slots 0, 1 and 2. Throws with the driver's words when it cannot.
void buildProgram(GLuint program, std::string_view vertexSource, std::string_view fragmentSource);

// Gives the bound texture its size and filter, with clamped edges. Without pixels its content is undefined.
void defineTexture(int width, int height, const Pixel* pixels, GLint filter);
void setTextureWrap(GLint wrap);

}  // namespace platform
