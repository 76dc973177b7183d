# SPDX-License-Identifier: GPL-3.0-or-later
# Wayland protocols the programs and the tests speak beside Qt: the client
# code is generated from the protocol's XML by wayland-scanner at build time.
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(EA_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(EA_WAYLAND_PROTOCOLS wayland-protocols pkgdatadir)
if(NOT EA_WAYLAND_SCANNER OR NOT EA_WAYLAND_PROTOCOLS)
  message(FATAL_ERROR "wayland-scanner and wayland-protocols are needed (tools/packages.txt)")
endif()

# ea_wayland_protocol(TARGET XML): the client header (<NAME-client-protocol.h>,
# included with angle brackets) and the interface code of a protocol, built into TARGET.
function(ea_wayland_protocol target xml)
  get_filename_component(base "${xml}" NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${out}/${base}-client-protocol.h)
  set(code ${out}/${base}-protocol.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${EA_WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${EA_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  # Generated code: not ours to keep free of warnings.
  set_source_files_properties(${code} PROPERTIES COMPILE_OPTIONS "-w")
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${out})
  target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()
