# The programs in tools/ turn assets/ into a few files under generated/, which the game embeds. Only the release build
# runs them. The others borrow its results: a cross build cannot run a tool, and a sanitized one would be slow at it.

if(QUORVALE_BORROW_ASSETS)
  set(QUORVALE_GENERATED "${PROJECT_SOURCE_DIR}/build/release/generated")
else()
  set(QUORVALE_GENERATED "${CMAKE_BINARY_DIR}/generated")
endif()
file(MAKE_DIRECTORY "${QUORVALE_GENERATED}")

# quorvale_asset(<name> <file>)
#
# Declares the target generate_<name>, which brings generated/<file> up to date.
function(quorvale_asset name file)
  if(QUORVALE_BORROW_ASSETS)
    add_custom_target(generate_${name}
      COMMAND ${CMAKE_COMMAND} -DTARGET=generate_${name} -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildInRelease.cmake"
      BYPRODUCTS "${QUORVALE_GENERATED}/${file}"
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      USES_TERMINAL) # one at a time, as they share a build folder
  else()
    add_custom_target(generate_${name})
  endif()
  set_target_properties(generate_${name} PROPERTIES QUORVALE_FILE "${QUORVALE_GENERATED}/${file}")
endfunction()

# quorvale_generate(<name> COMMAND <tool> <argument>... DEPENDS <source>...)
#
# Says how the file of a declared asset is made.
function(quorvale_generate name)
  if(NOT QUORVALE_BORROW_ASSETS)
    get_target_property(file generate_${name} QUORVALE_FILE)
    add_custom_command(OUTPUT "${file}" ${ARGN} COMMENT "Generating the ${name}" VERBATIM)
    add_custom_target(run_${name}_tool DEPENDS "${file}")
    add_dependencies(generate_${name} run_${name}_tool)
  endif()
endfunction()

# quorvale_embed(<target> <function> <file> [<target that makes the file>])
#
# Makes a library of a file's bytes: "embedded/<function>.h" declares
# std::span<const std::uint8_t> quorvale::embedded::<function>().
function(quorvale_embed target function file)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  file(CONFIGURE OUTPUT "${root}/embedded/${function}.h" CONTENT [[
#pragma once
#include <cstdint>
#include <span>
namespace quorvale::embedded {
std::span<const std::uint8_t> @function@();
}
]] @ONLY)
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embed.cmake")
  add_custom_command(OUTPUT "${root}/${function}.cpp"
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DINPUT=${file} -DOUTPUT=${root}/${function}.cpp -P "${script}"
    DEPENDS "${file}" "${script}" ${ARGN}
    VERBATIM)
  add_library(${target} STATIC "${root}/${function}.cpp")
  target_include_directories(${target} PUBLIC "${root}")
  target_compile_options(${target} PRIVATE -w)
endfunction()

quorvale_asset(maps ShippedMaps.cpp)
quorvale_asset(art art.pack)
quorvale_asset(audio audio.pack)
quorvale_asset(garden garden.jpg)
