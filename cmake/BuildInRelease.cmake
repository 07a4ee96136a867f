# Run from the project's root: builds TARGET in the release build, configuring that build first if need be.
# It is then configured without the tests and benchmarks, whose libraries a player need not have.
if(NOT EXISTS build/release/build.ninja)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset release -DQUORVALE_TESTS=OFF -DQUORVALE_BENCH=OFF
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset release --target ${TARGET} COMMAND_ERROR_IS_FATAL ANY)
