# Run by CPack once the package's files are staged: the man page from the staged binary's --help.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${staged}/games/pairsiege)
  message(FATAL_ERROR "no staged binary at ${staged}/games/pairsiege")
endif()
set(man ${staged}/share/man/man6)
file(MAKE_DIRECTORY ${man})
execute_process(
  COMMAND ${CPACK_PS_HELP2MAN} --no-info --section=6 --name "a memory duel of two towers"
          --output=${man}/pairsiege.6 ${staged}/games/pairsiege
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man could not write the man page")
endif()
# The binary names the folder it found, here the staged one: the page names the installed one.
file(READ ${man}/pairsiege.6 page)
string(REPLACE "-" "\\-" escaped "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
string(REPLACE "${escaped}" "" page "${page}")
string(REPLACE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" "" page "${page}")
file(WRITE ${man}/pairsiege.6 "${page}")
execute_process(COMMAND gzip -n -9 -f ${man}/pairsiege.6 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the man page could not be compressed")
endif()
