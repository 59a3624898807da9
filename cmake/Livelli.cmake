# The layering check of the build: a file of a lower layer that includes a
# header of a layer above it fails the build, and so does a file of a form
# family (desktop/forms/<family>, its tests included) that includes a file of
# another family or of the forms' own top folder. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -DSTAMP=<file written on success> -P Livelli.cmake
# Each rule names a folder and the include prefixes its files may not use.
set(_regole
  "platform|core/ desktop/ automation/ import/ address/ checker/ components/ converters/"
  "core|desktop/ automation/ import/ address/ checker/"
  "automation|desktop/"
  "import|desktop/"
  "address|desktop/"
  "checker|desktop/"
  "desktop/framework|desktop/registry/ desktop/wizards/ desktop/validation/ desktop/output/ desktop/forms/ desktop/filing/ desktop/shell/")
set(_errori)

# The include lines of a file, as the paths they name.
function(_inclusi file out)
  file(STRINGS ${file} _righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(_elenco)
  foreach(_r ${_righe})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" _incluso "${_r}")
    list(APPEND _elenco "${_incluso}")
  endforeach()
  set(${out} "${_elenco}" PARENT_SCOPE)
endfunction()

foreach(_regola ${_regole})
  string(REPLACE "|" ";" _parti "${_regola}")
  list(GET _parti 0 _cartella)
  list(GET _parti 1 _vietati)
  separate_arguments(_vietati)
  file(GLOB_RECURSE _file ${SOURCE_DIR}/${_cartella}/*.h ${SOURCE_DIR}/${_cartella}/*.cpp
       ${SOURCE_DIR}/${_cartella}/*.c)
  foreach(_f ${_file})
    _inclusi(${_f} _elenco)
    foreach(_incluso ${_elenco})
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

# A form family uses the framework and the layers below it, never another
# family's files: what two forms share lives in the framework (and their
# tests' fixtures in tests/support).
file(GLOB _famiglie LIST_DIRECTORIES true ${SOURCE_DIR}/desktop/forms/*)
foreach(_famiglia ${_famiglie})
  if(NOT IS_DIRECTORY ${_famiglia})
    continue()
  endif()
  get_filename_component(_nome ${_famiglia} NAME)
  file(GLOB_RECURSE _file ${_famiglia}/*.h ${_famiglia}/*.cpp)
  foreach(_f ${_file})
    _inclusi(${_f} _elenco)
    foreach(_incluso ${_elenco})
      string(FIND "${_incluso}" "desktop/forms/" _pos)
      string(FIND "${_incluso}" "desktop/forms/${_nome}/" _proprio)
      if(_pos EQUAL 0 AND NOT _proprio EQUAL 0)
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_f})
        list(APPEND _errori
             "${_rel} includes ${_incluso}, outside its form family desktop/forms/${_nome}/ (a shared part belongs in desktop/framework/, a shared test fixture in tests/support/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_errori)
  list(JOIN _errori "\n  " _testo)
  message(FATAL_ERROR "Include pointing up a layer or across form families:\n  ${_testo}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
