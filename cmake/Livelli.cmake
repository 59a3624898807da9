# The layering check of the build: a file of a lower layer that includes a
# header of a layer above it fails the build. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -DSTAMP=<file written on success> -P Livelli.cmake
# Each rule names a folder and the include prefixes its files may not use.
set(_regole
  "platform|core/ desktop/ automation/ import/ address/ checker/ components/ converters/"
  "core|desktop/ automation/ import/ address/ checker/"
  "automation|desktop/"
  "import|desktop/"
  "address|desktop/"
  "checker|desktop/")
set(_errori)
foreach(_regola ${_regole})
  string(REPLACE "|" ";" _parti "${_regola}")
  list(GET _parti 0 _cartella)
  list(GET _parti 1 _vietati)
  separate_arguments(_vietati)
  file(GLOB_RECURSE _file ${SOURCE_DIR}/${_cartella}/*.h ${SOURCE_DIR}/${_cartella}/*.cpp
       ${SOURCE_DIR}/${_cartella}/*.c)
  foreach(_f ${_file})
    file(STRINGS ${_f} _righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_r ${_righe})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" _incluso "${_r}")
      foreach(_v ${_vietati})
        string(FIND "${_incluso}" "${_v}" _pos)
        if(_pos EQUAL 0)
          file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_f})
          list(APPEND _errori "${_rel} includes ${_incluso}, a layer above ${_cartella}/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(_errori)
  list(JOIN _errori "\n  " _testo)
  message(FATAL_ERROR "Include pointing up a layer:\n  ${_testo}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
