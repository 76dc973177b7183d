# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into DESTDIR and checks that the installed tree holds what
# the programs and the desktop look for, at the paths they look for it.
#
# cmake -DBUILD_DIR= -DDESTDIR= -DPREFIX= -DBINDIR= -DLIBEXECDIR= -DDATADIR= -DMANDIR= -DDOCDIR= -DMANUAL= -DMANUAL_EN= -DPATHS_HEADER=
#       -DAPPS= -DAPP_ID_PREFIX= -DICON_SIZES= -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DESTDIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${DESTDIR}" ${CMAKE_COMMAND} --install "${BUILD_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(problems)
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

# An absolute installed path, inside DESTDIR.
function(staged out path)
  set(${out} "${DESTDIR}${path}" PARENT_SCOPE)
endfunction()

# The programs.
foreach(program measure measure-cli tankcalc bearing)
  staged(exe "${BINDIR}/${program}")
  if(NOT EXISTS "${exe}")
    problem("program missing: ${BINDIR}/${program}")
  endif()
endforeach()
# The search provider is started by the session bus only: off PATH.
staged(exe "${LIBEXECDIR}/measure-search")
if(NOT EXISTS "${exe}")
  problem("program missing: ${LIBEXECDIR}/measure-search")
endif()
staged(exe "${BINDIR}/measure-search")
if(EXISTS "${exe}")
  problem("measure-search is on PATH: ${BINDIR}/measure-search")
endif()

# measure-cli's bash completion, where bash-completion loads it on demand.
staged(completion "${DATADIR}/bash-completion/completions/measure-cli")
if(NOT EXISTS "${completion}")
  problem("bash completion missing: ${DATADIR}/bash-completion/completions/measure-cli")
else()
  # Run in bash as bash-completion runs it: sourced, then called for the word
  # being completed, with the installed measure-cli on PATH.
  staged(bindir "${BINDIR}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${bindir}:/usr/bin:/bin" LC_ALL=C.UTF-8
            bash --norc --noprofile -c [[
      source "$1" || exit 1
      complete -p measure-cli || exit 1
      COMP_WORDS=(measure-cli --vers); COMP_CWORD=1; _measure_cli; printf '%s\n' "${COMPREPLY[@]}"
      COMP_WORDS=(measure-cli 1 'верста р'); COMP_CWORD=2; _measure_cli; printf '%s\n' "${COMPREPLY[@]}"
    ]] bash "${completion}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(want "complete -F _measure_cli measure-cli\n--version\nверста\\ русск.\n")
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL want)
    problem("the installed bash completion, run in bash, gave (${rc}) '${out}' '${err}', not '${want}'")
  endif()
endif()

# The manuals, Russian and English, where the installed window looks for
# them: the paths the program is built with (the generated header it
# includes) must be the paths the manuals are installed at.
foreach(pair "kInstalledManual;${MANUAL}" "kInstalledEnglishManual;${MANUAL_EN}")
  list(GET pair 0 constant)
  list(GET pair 1 installed)
  file(STRINGS "${PATHS_HEADER}" installed_line REGEX "${constant} = ")
  string(REGEX REPLACE "^.*${constant} = \"([^\"]*)\".*$" "\\1" looked_at "${installed_line}")
  if(installed STREQUAL "" OR NOT looked_at STREQUAL installed)
    problem("measure looks for a manual at '${looked_at}' (${constant} in ${PATHS_HEADER}), it is installed at '${installed}'")
  endif()
  staged(manual "${installed}")
  if(NOT EXISTS "${manual}")
    problem("manual missing: ${installed}")
    continue()
  endif()
  # Every picture, style sheet and local link of the manual resolves in the
  # installed tree.
  get_filename_component(manual_dir "${manual}" DIRECTORY)
  file(READ "${manual}" html)
  string(REGEX MATCHALL "(src|href)=\"[^\"]*\"" refs "${html}")
  set(local_refs 0)
  foreach(ref IN LISTS refs)
    string(REGEX REPLACE "^(src|href)=\"([^\"#]*).*\"$" "\\2" target "${ref}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()
    endif()
    math(EXPR local_refs "${local_refs} + 1")
    if(NOT EXISTS "${manual_dir}/${target}")
      problem("the manual ${installed} refers to ${target}, which is not installed")
    endif()
  endforeach()
  if(local_refs EQUAL 0)
    problem("the manual ${installed} refers to no picture or style sheet")
  endif()
endforeach()

# Width and height of a PNG file, or empty when it is not one.
function(png_size out file)
  file(READ "${file}" head LIMIT 24 HEX)
  string(LENGTH "${head}" length)
  if(length LESS 48)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 24 8 chunk)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${head}" 32 8 w)
  string(SUBSTRING "${head}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

# Desktop files, their programs and icons, and the metainfo that names them.
foreach(app IN LISTS APPS)
  set(id "${APP_ID_PREFIX}.${app}")
  staged(desktop "${DATADIR}/applications/${id}.desktop")
  if(NOT EXISTS "${desktop}")
    problem("desktop file missing: ${DATADIR}/applications/${id}.desktop")
    continue()
  endif()
  file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec_line}")
  staged(exe "${BINDIR}/${exec}")
  if(exec STREQUAL "" OR NOT EXISTS "${exe}")
    problem("${id}.desktop starts '${exec}', which is not installed in ${BINDIR}")
  endif()
  file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
  staged(svg "${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg")
  if(icon STREQUAL "" OR NOT EXISTS "${svg}")
    problem("${id}.desktop names the icon '${icon}', which has no scalable icon")
  endif()
  foreach(size IN LISTS ICON_SIZES)
    staged(png "${DATADIR}/icons/hicolor/${size}x${size}/apps/${icon}.png")
    if(NOT EXISTS "${png}")
      problem("icon missing: ${size}x${size}/apps/${icon}.png")
      continue()
    endif()
    png_size(got "${png}")
    if(NOT got STREQUAL "${size}x${size}")
      problem("${size}x${size}/apps/${icon}.png is not a ${size}x${size} PNG (${got})")
    endif()
  endforeach()

  staged(metainfo "${DATADIR}/metainfo/${id}.metainfo.xml")
  if(NOT EXISTS "${metainfo}")
    problem("metainfo missing: ${DATADIR}/metainfo/${id}.metainfo.xml")
    continue()
  endif()
  file(READ "${metainfo}" xml)
  if(NOT xml MATCHES "<launchable type=\"desktop-id\">${id}\\.desktop</launchable>")
    problem("${id}.metainfo.xml does not launch ${id}.desktop")
  endif()
  if(NOT xml MATCHES "<icon type=\"stock\">${icon}</icon>")
    problem("${id}.metainfo.xml does not name the icon ${icon}")
  endif()
  # What current software centres read: the developer's id, where bugs go,
  # how it is used, its colours, and the releases of the change log, whose
  # newest entry is this version.
  foreach(part "<developer id=\"${APP_ID_PREFIX}\">" "<url type=\"bugtracker\">https://"
               "<control>keyboard</control>" "<control>pointing</control>" "<color type=\"primary\"")
    string(FIND "${xml}" "${part}" at)
    if(at EQUAL -1)
      problem("${id}.metainfo.xml lacks ${part}")
    endif()
  endforeach()
  if(NOT xml MATCHES "<releases>[ \n]*<release version=\"([^\"]+)\" date=\"[0-9]+-[0-9][0-9]-[0-9][0-9]\">")
    problem("${id}.metainfo.xml has no dated release")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    problem("${id}.metainfo.xml's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
  endif()
  if(xml MATCHES "@[A-Z_]+@")
    problem("${id}.metainfo.xml keeps an unreplaced placeholder")
  endif()
endforeach()

# The desktop search: each file where its reader looks, naming one bus name
# and object path, and the service file starting the installed provider.
set(search_bus "${APP_ID_PREFIX}.measure.SearchProvider")
set(search_path "/example/tarvel/measure/SearchProvider")
set(search_files
  "gnome-shell/search-providers/${APP_ID_PREFIX}.measure.search-provider.ini|BusName=${search_bus}|ObjectPath=${search_path}"
  "dbus-1/services/${search_bus}.service|Name=${search_bus}|Exec=${LIBEXECDIR}/measure-search"
  "krunner/dbusplugins/${APP_ID_PREFIX}.measure.krunner.desktop|X-Plasma-DBusRunner-Service=${search_bus}|X-Plasma-DBusRunner-Path=${search_path}|X-KDE-PluginInfo-Version=${VERSION}|X-Plasma-Runner-Min-Letter-Count=2|X-Plasma-Request-Actions-Once=true")
foreach(entry IN LISTS search_files)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(SUBLIST parts 1 -1 lines)
  staged(path "${DATADIR}/${file}")
  if(NOT EXISTS "${path}")
    problem("search provider file missing: ${DATADIR}/${file}")
    continue()
  endif()
  file(STRINGS "${path}" content)
  foreach(line IN LISTS lines)
    if(NOT line IN_LIST content)
      problem("${file} lacks the line ${line}")
    endif()
  endforeach()
  # A match pattern would have KRunner drop every text it does not fit,
  # and the reader takes more forms than a pattern can say.
  if(content MATCHES "X-Plasma-Runner-Match-Regex")
    problem("${file} restricts the texts KRunner hands over with a match pattern")
  endif()
endforeach()
staged(provider_ini "${DATADIR}/gnome-shell/search-providers/${APP_ID_PREFIX}.measure.search-provider.ini")
if(EXISTS "${provider_ini}")
  file(STRINGS "${provider_ini}" desktop_id REGEX "^DesktopId=")
  string(REGEX REPLACE "^DesktopId=" "" desktop_id "${desktop_id}")
  staged(named_desktop "${DATADIR}/applications/${desktop_id}")
  if(NOT EXISTS "${named_desktop}")
    problem("the search provider names the desktop file ${desktop_id}, which is not installed")
  endif()
endif()

# A manual page in each language for every program, compressed, and the
# copyright and change log where Debian looks for them.
# Section 1 for the programs on PATH, 8 for the search service in libexec.
foreach(page measure.1 measure-cli.1 measure-search.8 tankcalc.1 bearing.1)
  string(REGEX MATCH "[0-9]$" section "${page}")
  foreach(sub man${section} ru/man${section})
    staged(file "${MANDIR}/${sub}/${page}.gz")
    if(NOT EXISTS "${file}")
      problem("manual page missing: ${MANDIR}/${sub}/${page}.gz")
    else()
      file(READ "${file}" magic LIMIT 2 HEX)
      if(NOT magic STREQUAL "1f8b")
        problem("${MANDIR}/${sub}/${page}.gz is not compressed with gzip")
      endif()
    endif()
  endforeach()
endforeach()
foreach(doc copyright changelog.gz)
  staged(file "${DOCDIR}/${doc}")
  if(NOT EXISTS "${file}")
    problem("${DOCDIR}/${doc} missing")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The installed tree under ${DESTDIR} is incomplete:\n  ${text}")
endif()
message(STATUS "Installed tree under ${DESTDIR} is complete")
