# Runs unpack_test.cjs, with the module scripts/build-web.sh made last where there is one.
file(GLOB modules ${ROOT}/build/web/zantor.*.wasm)
list(LENGTH modules count)
set(module "")
if(count EQUAL 1)
  set(module ${modules})
endif()
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/unpack_test.cjs
                        ${ROOT} ${PYTHON} ${module}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "unpack_test.cjs failed")
endif()
