# Run by CTest: cmake -DSOURCE_DIR=... -DGENERATOR=... -DC_COMPILER=... -DCXX_COMPILER=... -P this.
# Configures the tree afresh, in a folder of its own, as a packager who builds
# the programs alone does: BUILD_TESTING=OFF with GoogleTest and Google
# Benchmark unfindable, the console fonts read from a folder of the packager's
# choice. A font folder without the fonts must stop with a message naming the
# setting.
if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
  set(base $ENV{TMPDIR})
else()
  set(base /tmp)
endif()
execute_process(COMMAND mktemp -d ${base}/configure-without-tests-XXXXXX
  OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

function(configure folder)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${work}/${folder} -G ${GENERATOR}
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(code ${code} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(fail why)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "${why}\n${output}")
endfunction()

file(GLOB fonts /usr/share/consolefonts/FullCyrSlav-VGA*.psf.gz)
file(COPY ${fonts} DESTINATION ${work}/fonts)
configure(programs -DBUILD_TESTING=OFF -DLABSUITE_CONSOLE_FONT_DIR=${work}/fonts
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
if(NOT code EQUAL 0)
  fail("BUILD_TESTING=OFF without GoogleTest or Google Benchmark: the configure failed")
endif()
if(NOT EXISTS ${work}/programs/apps OR EXISTS ${work}/programs/tests OR
   EXISTS ${work}/programs/bench)
  fail("BUILD_TESTING=OFF: not the programs alone")
endif()

configure(no-fonts -DBUILD_TESTING=OFF -DLABSUITE_CONSOLE_FONT_DIR=${work}/no-fonts)
if(code EQUAL 0 OR NOT output MATCHES "LABSUITE_CONSOLE_FONT_DIR")
  fail("A font folder without the fonts: no configure error that names the setting")
endif()
file(REMOVE_RECURSE ${work})
