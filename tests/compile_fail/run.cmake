# One compile-fail case: SOURCE must compile as it stands, and must not compile
# with FAULT defined, the compiler naming EXPECT among its reasons. The first
# build proves the fault, and nothing else in the source, is what fails.
# Usage: cmake -DCOMPILER=... -DINCLUDES=a;b -DSOURCE=... -DFAULT=NAME -DEXPECT=text -P run.cmake
set(command ${COMPILER} -std=c++20 -fsyntax-only)
foreach(dir IN LISTS INCLUDES)
  list(APPEND command -I${dir})
endforeach()
list(APPEND command ${SOURCE})

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile even without ${FAULT}:\n${out}")
endif()

execute_process(COMMAND ${command} -D${FAULT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles with ${FAULT}: the fault is not caught")
endif()
string(FIND "${out}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${SOURCE} with ${FAULT} fails, but not for \"${EXPECT}\":\n${out}")
endif()
message(STATUS "${FAULT}: rejected (\"${EXPECT}\")")
