# The desktop's libraries that the SDL back end stands on: window, input and sound, OpenGL, fonts, Ogg Vorbis and PNG.
# scripts/test installs their Debian packages.

find_package(SDL2 REQUIRED CONFIG)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)

set(displayLibraries SDL2::SDL2 OpenGL::GL Freetype::Freetype Fontconfig::Fontconfig PkgConfig::Vorbis)
