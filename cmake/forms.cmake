# SPDX-License-Identifier: GPL-3.0-or-later
# ea_add_forms(TARGET FORM.ui...): the forms' headers (ui_FORM.h) for TARGET's
# own sources, each made by a uic rule of its own in the current binary folder.
#
# Not AUTOUIC: with Ninja, AUTOUIC rewrites a ui_*.h inside the target's
# "Automatic MOC and UIC" step without the build knowing that the step makes
# it, so the code including it was rebuilt only by the NEXT build. Here each
# header is a declared output of a rule depending on its form, and one build
# after a form changes rebuilds everything that includes it.
function(ea_add_forms target)
  qt_wrap_ui(headers ${ARGN})
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  # A build folder made while AUTOUIC was on keeps its copies in the target's
  # autogen include folder, which comes first on the include path: remove them,
  # or they would stand for the forms for ever.
  file(GLOB stale ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/ui_*.h)
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()
