# The libraries that portable code may use, under the same target names in every build: pugixml, stb and json.

# A header-only library is offered through a link in the build tree, because a cross compiler that is given the
# system's whole include folder finds the wrong C library there.
function(quorvale_header_library name folder header)
  find_path(QUORVALE_${name}_ROOT "${folder}/${header}" PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  set(root "${CMAKE_BINARY_DIR}/external/${name}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${QUORVALE_${name}_ROOT}/${folder}" "${root}/${folder}" SYMBOLIC)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE "${root}")
endfunction()

quorvale_header_library(stb stb stb_image.h)
quorvale_header_library(json nlohmann json.hpp)

if(CMAKE_CROSSCOMPILING)
  set(QUORVALE_PUGIXML_SOURCE "${PROJECT_SOURCE_DIR}/build/pugixml" CACHE PATH "The folder that holds pugixml.cpp")
  if(NOT EXISTS "${QUORVALE_PUGIXML_SOURCE}/pugixml.cpp")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-pugixml" "${QUORVALE_PUGIXML_SOURCE}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  add_library(pugixml STATIC "${QUORVALE_PUGIXML_SOURCE}/pugixml.cpp")
  target_include_directories(pugixml SYSTEM PUBLIC "${QUORVALE_PUGIXML_SOURCE}")
  target_compile_options(pugixml PRIVATE -w)
  add_library(pugixml::pugixml ALIAS pugixml)
else()
  find_package(pugixml REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()
