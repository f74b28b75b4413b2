# cmake -DPROGRAM=zantor-keys -DPROJECT_VERSION=1.0.0 -DTEMPLATE=zantor-keys.1.in -DOUTPUT=zantor-keys.1
#       -P make_keys_page.cmake
# The man page's lists of key names and aliases are the program's own --help lists, so the
# two cannot drift apart.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()

function(help_section first_line end_text out)
  string(FIND "${help}" "\n${first_line}\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "${PROGRAM} --help has no \"${first_line}\" list")
  endif()
  string(LENGTH "\n${first_line}\n" skip)
  math(EXPR start "${start} + ${skip}")
  string(SUBSTRING "${help}" ${start} -1 rest)
  if(end_text)
    string(FIND "${rest}" "${end_text}" stop)
    string(SUBSTRING "${rest}" 0 ${stop} rest)
  endif()
  string(STRIP "${rest}" rest)
  # roff: a backslash starts an escape, and a plain hyphen may print as a dash.
  string(REPLACE "\\" "\\e" rest "${rest}")
  string(REPLACE "-" "\\-" rest "${rest}")
  set(${out} "  ${rest}" PARENT_SCOPE)
endfunction()

help_section("Key names:" "\n\n" ZANTOR_KEY_NAMES)
help_section("ASCII aliases:" "" ZANTOR_KEY_ALIASES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
