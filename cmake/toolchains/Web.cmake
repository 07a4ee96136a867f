set(QUORVALE_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where Emscripten is installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVALE_EMSCRIPTEN_ROOT)

set(CMAKE_CROSSCOMPILING_EMULATOR node)
include("${QUORVALE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# The optimiser needs Debian's Node modules, which a Node from elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
