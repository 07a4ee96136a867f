# quorvale_layer(<folder> [NAME <name>] [USES <target>...] [PRIVATE <target>...])
#
# Makes the sources of one folder a target, named like the folder with "_" for "/". The layer's headers are offered
# through a link that shows this folder and no other, so including a header of a layer that is not among the USES
# (or theirs) does not compile. One more source includes all of the folder's headers, so that this also holds for a
# header that only higher layers use.
function(quorvale_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "NAME" "USES;PRIVATE")
  string(REPLACE "/" "_" name "${folder}")
  if(layer_NAME)
    set(name ${layer_NAME})
  endif()

  set(root "${CMAKE_BINARY_DIR}/layers/${name}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)

  file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/*.h")
  list(TRANSFORM headers REPLACE ".+" "#include \"\\0\"\n")
  string(JOIN "" includes ${headers})
  file(CONFIGURE OUTPUT "${root}/AllHeaders.cpp" CONTENT "${includes}")

  file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  add_library(${name} STATIC ${sources} "${root}/AllHeaders.cpp")
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
endfunction()
