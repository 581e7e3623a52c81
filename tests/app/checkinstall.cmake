# Installs the build into a scratch prefix and checks the desktop layout:
# the program and its manual in lib/free-quillstone, a working link in bin,
# the desktop entry, the AppStream file, the program icon, the manual page,
# the bash completion and the folder watcher's systemd user unit.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P checkinstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
foreach(f lib/free-quillstone/free-quillstone lib/free-quillstone/brantik.html
          share/applications/example.velmora.FreeQuillstone.desktop
          share/metainfo/example.velmora.FreeQuillstone.metainfo.xml
          share/icons/hicolor/scalable/apps/free-quillstone.svg
          share/bash-completion/completions/free-quillstone
          lib/systemd/user/free-quillstone-watch@.service)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/man/man1/free-quillstone.1.gz
   AND NOT EXISTS ${PREFIX}/share/man/man1/free-quillstone.1)
  message(FATAL_ERROR "missing after install: share/man/man1/free-quillstone.1[.gz]")
endif()
if(NOT IS_SYMLINK ${PREFIX}/bin/free-quillstone)
  message(FATAL_ERROR "bin/free-quillstone is not a link")
endif()
file(REAL_PATH ${PREFIX}/bin/free-quillstone target)
file(REAL_PATH ${PREFIX}/lib/free-quillstone/free-quillstone program)
if(NOT target STREQUAL program)
  message(FATAL_ERROR "bin/free-quillstone points to ${target}")
endif()
file(READ ${PREFIX}/share/applications/example.velmora.FreeQuillstone.desktop desktop)
foreach(line "Exec=free-quillstone %F" "Icon=free-quillstone" "video/x-matroska" "video/x-msvideo")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()
# The unit finds the program on systemd's own search path and names the
# folder by the instance.
file(READ ${PREFIX}/lib/systemd/user/free-quillstone-watch@.service unit)
foreach(line "ExecStart=free-quillstone --watch $WATCH_OPTIONS -- %f"
             "EnvironmentFile=-%h/.config/free-quillstone/watch.env" "WantedBy=default.target")
  string(FIND "${unit}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "watch unit lacks ${line}")
  endif()
endforeach()
# Claiming folders would make the desktop open every folder with the program
# (its own Open Folder included) instead of the file manager.
string(FIND "${desktop}" "inode/directory" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "desktop entry claims folders (inode/directory)")
endif()
find_program(BASH bash)
if(BASH)
  execute_process(COMMAND ${BASH} -n ${PREFIX}/share/bash-completion/completions/free-quillstone
                  RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bash completion does not parse:\n${out}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                  ${PREFIX}/share/metainfo/example.velmora.FreeQuillstone.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "metainfo does not validate:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
