# Makes a manual page from the program's own "--help" text, so that the two never drift apart:
#   cmake -DPROGRAM=path/to/tolvex-cli -DTEMPLATE=packaging/man/tolvex-cli.1.in -DVERSION=1.0
#         -DOUTPUT=tolvex-cli.1 -P cmake/TolvexManPage.cmake
# The template is roff with @USAGE@ where the text of "PROGRAM --help" goes and @COMMANDS@ where
# the "--help" text of every command named in it goes ("PROGRAM COMMAND ..." lines), each under
# its own heading; a command that does not answer --help is left out.
cmake_minimum_required(VERSION 3.25)

# Text as roff shows it literally: backslashes, minus signs and a leading dot or quote escaped.
function(roff_literal text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_text out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help
    OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(text "")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_text(usage)
if(usage STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help gave no text")
endif()
roff_literal("${usage}" usageRoff)
set(USAGE ".nf\n${usageRoff}\n.fi")

get_filename_component(name ${PROGRAM} NAME)
string(REGEX MATCHALL "${name} [a-z][a-z-]*" named "${usage}")
set(COMMANDS "")
set(seen "")
foreach(entry ${named})
  string(REPLACE "${name} " "" command "${entry}")
  if(command IN_LIST seen)
    continue()
  endif()
  list(APPEND seen ${command})
  help_text(commandHelp ${command})
  if(commandHelp STREQUAL "" OR commandHelp STREQUAL usage)
    continue()
  endif()
  roff_literal("${commandHelp}" commandRoff)
  string(APPEND COMMANDS ".SS ${command}\n.nf\n${commandRoff}\n.fi\n")
endforeach()
string(REGEX REPLACE "\n$" "" COMMANDS "${COMMANDS}")

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
