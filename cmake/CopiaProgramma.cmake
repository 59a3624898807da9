# Copies a folder of install/ into the program folder. Files that differ are
# replaced, except the profiles (*.ini) that the program folder already has:
# the program writes its settings into them, and a rebuild must not undo what
# the user saved. The installation settings are not a profile: the databases
# are keyed from install/'s copy, so the program folder always gets it.
#   cmake -DSOURCE=<folder> -DDEST=<folder> -P CopiaProgramma.cmake
file(GLOB_RECURSE _files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(_f ${_files})
  set(_dest ${DEST}/${_f})
  if(_f MATCHES "\\.[iI][nN][iI]$" AND NOT _f STREQUAL "installazione.ini" AND EXISTS ${_dest})
    continue()
  endif()
  get_filename_component(_dir ${_dest} DIRECTORY)
  file(MAKE_DIRECTORY ${_dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SOURCE}/${_f} ${_dest})
endforeach()
# Empty folders of install/ exist in the program folder too.
file(GLOB_RECURSE _dirs LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(_d ${_dirs})
  if(IS_DIRECTORY ${SOURCE}/${_d})
    file(MAKE_DIRECTORY ${DEST}/${_d})
  endif()
endforeach()
