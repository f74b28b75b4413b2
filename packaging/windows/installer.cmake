# The Windows installer, beside the exe at the top of the build folder: target zantor-installer.
find_program(ZANTOR_MAKENSIS makensis)
if(NOT ZANTOR_MAKENSIS)
  message(STATUS "makensis not found: the Windows installer is not built")
  return()
endif()
set(ZANTOR_INSTALLER ${CMAKE_BINARY_DIR}/pc-zantor-${PROJECT_VERSION}-setup.exe)
set(ZANTOR_INSTALLER_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/windows/pc-zantor.nsi)
add_custom_command(
  OUTPUT ${ZANTOR_INSTALLER}
  COMMAND ${ZANTOR_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:zantor>
          -DLICENCE=${ZANTOR_LICENCE_FILE} -DICON=${PROJECT_SOURCE_DIR}/assets/pc-zantor.ico
          -DOUTFILE=${ZANTOR_INSTALLER} ${ZANTOR_INSTALLER_SCRIPT}
  DEPENDS zantor ${ZANTOR_INSTALLER_SCRIPT} ${ZANTOR_LICENCE_FILE}
          ${PROJECT_SOURCE_DIR}/assets/pc-zantor.ico
  COMMENT "Building the Windows installer")
add_custom_target(zantor-installer DEPENDS ${ZANTOR_INSTALLER})

# The installer test's own checks inside Wine (tests/e2e/installer/run.sh runs them).
set(ZANTOR_INSTALLER_TESTS ${PROJECT_SOURCE_DIR}/tests/e2e/installer)
if(EXISTS ${ZANTOR_INSTALLER_TESTS}/installer_checks.cpp)
  add_executable(zantor-installer-checks ${ZANTOR_INSTALLER_TESTS}/installer_checks.cpp)
  target_link_libraries(zantor-installer-checks PRIVATE version ole32 uuid user32 kernel32)
  target_link_options(zantor-installer-checks PRIVATE -static -static-libgcc -static-libstdc++)
  set_target_properties(zantor-installer-checks PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
