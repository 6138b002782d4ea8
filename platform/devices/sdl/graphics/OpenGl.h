#pragma once

// OpenGL 3.3 core, as the system's library exports it.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace Velk
{

// The block formats of the S3 compression extension, which core OpenGL leaves out.
constexpr GLenum glCompressedRgbaDxt1 = 0x83F1;
constexpr GLenum glCompressedRgbaDxt3 = 0x83F2;
constexpr GLenum glCompressedRgbaDxt5 = 0x83F3;

} // namespace Velk
