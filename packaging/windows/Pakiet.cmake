# Lays out the program's folder as the installer and the portable zip carry it, writes the
# installer's file lists (what it puts there is exactly what its uninstaller removes), runs
# makensis and packs the zip. Run with cmake -P by the target pastelundia_instalator.
# Input: PROGRAM, SOURCE_DIR, OUT_DIR, VERSION, MAKENSIS, FONT_FILES, FONT_LICENCES and TRANSLATIONS
# (;-lists).
foreach(var PROGRAM SOURCE_DIR OUT_DIR VERSION MAKENSIS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Pakiet.cmake: ${var} is not set")
  endif()
endforeach()

# The folder: the program and its data beside it, where the program looks for them.
set(stage ${OUT_DIR}/pakiet/Pastelundia)
file(REMOVE_RECURSE ${OUT_DIR}/pakiet)
file(MAKE_DIRECTORY ${stage}/Obrazki ${stage}/Czcionki)
file(COPY ${PROGRAM} DESTINATION ${stage})
file(GLOB help ${SOURCE_DIR}/resources/help/*.txt)
file(COPY ${help} DESTINATION ${stage})
file(GLOB pages ${SOURCE_DIR}/resources/Obrazki/*.png ${SOURCE_DIR}/resources/Obrazki/*.bmp)
file(COPY ${pages} DESTINATION ${stage}/Obrazki)
foreach(font IN LISTS FONT_FILES)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "the font ${font} is missing (packages fonts-dejavu-core, fonts-liberation2)")
  endif()
  file(COPY ${font} DESTINATION ${stage}/Czcionki)
endforeach()
# Each font family's licence beside its files, named after its package.
foreach(licence IN LISTS FONT_LICENCES)
  get_filename_component(package ${licence} DIRECTORY)
  get_filename_component(package ${package} NAME)
  configure_file(${licence} ${stage}/Czcionki/${package}.txt COPYONLY)
endforeach()

# Qt's own dialogs in the program's languages: Qt finds its translations through qt.conf.
if(TRANSLATIONS)
  file(MAKE_DIRECTORY ${stage}/translations)
  foreach(qm IN LISTS TRANSLATIONS)
    if(NOT EXISTS ${qm})
      message(FATAL_ERROR "Qt's translation ${qm} is missing (package qt6-translations-l10n)")
    endif()
    file(COPY ${qm} DESTINATION ${stage}/translations)
  endforeach()
  file(WRITE ${stage}/qt.conf "[Paths]\nTranslations=translations\n")
endif()

# The lists: one File line per file into its folder; the uninstaller deletes those files, then the
# folders (only when empty: nothing of anyone else's goes with them).
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(current "-")
foreach(f IN LISTS files)
  get_filename_component(dir ${f} DIRECTORY)
  string(REPLACE "/" "\\" dir_win "${dir}")
  string(REPLACE "/" "\\" f_win "${f}")
  if(NOT dir STREQUAL current)
    if(dir STREQUAL "")
      string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install "SetOutPath \"$INSTDIR\\${dir_win}\"\n")
      list(APPEND folders ${dir_win})
    endif()
    set(current ${dir})
  endif()
  string(APPEND install "File \"${stage}/${f}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${f_win}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # the deepest first
foreach(d IN LISTS folders)
  string(APPEND uninstall "RMDir \"$INSTDIR\\${d}\"\n")
endforeach()
file(WRITE ${OUT_DIR}/pakiet/pliki-instalacja.nsh "${install}")
file(WRITE ${OUT_DIR}/pakiet/pliki-usuwanie.nsh "${uninstall}")

# The size shown in "Programs and Features", in KiB.
set(size 0)
foreach(f IN LISTS files)
  file(SIZE ${stage}/${f} s)
  math(EXPR size "${size} + ${s}")
endforeach()
math(EXPR size "(${size} + 1023) / 1024")

set(setup ${OUT_DIR}/Pastelundia-${VERSION}-setup.exe)
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DPLIKI=${OUT_DIR}/pakiet
                        -DROZMIAR=${size} -DWYNIK=${setup} ${CMAKE_CURRENT_LIST_DIR}/Pastelundia.nsi
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis failed (${result})")
endif()

# The portable build: the same folder, run from wherever it is unpacked.
set(zip ${OUT_DIR}/Pastelundia-${VERSION}.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Pastelundia
                WORKING_DIRECTORY ${OUT_DIR}/pakiet RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "packing ${zip} failed (${result})")
endif()
message(STATUS "Windows packages: ${setup}, ${zip}")
