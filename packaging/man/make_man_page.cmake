# cmake -DTOOL=... -DNAME=... -DSUMMARY=... -DUSAGE_FILE=... -DVERSION=... -DSOURCE=...
#       -DWORK_DIR=... -DOUT=... -P make_man_page.cmake
#
# Writes the gzipped manual page OUT of a command-line tool from what `TOOL --help`
# prints. help2man reads the text through a stand-in named like the tool, which
# gives the package's version for --version; a tool whose --help fails or prints
# nothing is described by the text of USAGE_FILE (where @NAME@ stands for the
# tool's name), so the page never goes missing.

foreach(var TOOL NAME SUMMARY USAGE_FILE VERSION SOURCE WORK_DIR OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_man_page: ${var} is not set")
  endif()
endforeach()

# A window tool must not need a display to print its help.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TOOL}" --help
                INPUT_FILE /dev/null
                OUTPUT_VARIABLE help_text ERROR_VARIABLE help_errors
                RESULT_VARIABLE help_result TIMEOUT 20)
string(STRIP "${help_text}" stripped)
if(NOT help_result EQUAL 0 OR stripped STREQUAL "")
  message(STATUS "${NAME} --help gave no help (${help_result}); its page says only what the tool is")
  file(READ "${USAGE_FILE}" usage)
  string(CONFIGURE "${usage}" help_text @ONLY)
endif()

set(stand_in_dir "${WORK_DIR}/${NAME}.stand-in")
file(MAKE_DIRECTORY "${stand_in_dir}")
file(WRITE "${stand_in_dir}/help.txt" "${help_text}")
file(WRITE "${stand_in_dir}/${NAME}"
     "#!/bin/sh\n"
     "if [ \"$1\" = --version ]; then echo '${NAME} ${VERSION}'; exit 0; fi\n"
     "cat '${stand_in_dir}/help.txt'\n")
file(CHMOD "${stand_in_dir}/${NAME}"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)

set(page "${WORK_DIR}/${NAME}.1")
execute_process(COMMAND help2man --no-info --section=1 "--name=${SUMMARY}"
                        "--source=${SOURCE}" --output=${page} "${stand_in_dir}/${NAME}"
                RESULT_VARIABLE man_result ERROR_VARIABLE man_errors)
if(NOT man_result EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${NAME}: ${man_errors}")
endif()
# -n leaves the time out of the archive, so the same page packs to the same bytes.
execute_process(COMMAND gzip -9nc "${page}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${NAME}")
endif()
