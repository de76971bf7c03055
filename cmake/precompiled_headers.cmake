# Most of a Windows compile is spent parsing the same text: <windows.h>, the standard library
# and, in the tests, googletest (about 200,000 lines before the file's own code). The two mingw
# trees parse it once: one precompiled header for the program's code, one for the tests, each
# built by a small target of its own and reused by every target of that kind.
#
# A precompiled header is only used where the compile's flags match those it was made with, so
# a target with options of its own (the 32-bit paint library's SSE flags) makes its own.
# -Winvalid-pch turns a header that was silently not used into a warning. Read from a
# precompiled header, the C library's inline wmemcpy no longer counts as a system header's, and
# GCC 12 reports it as reading out of bounds for every std::wstring made from a literal: those
# two warnings are off where the header is used (the native trees still check the portable
# code with them).

set(_sundrel_pch_common <windows.h> <algorithm> <array> <cstdint> <cstring> <functional>
    <memory> <optional> <string> <string_view> <utility> <vector>)
set(_sundrel_pch_tests ${_sundrel_pch_common} <gtest/gtest.h>)

function(_sundrel_pch_holder name)
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Builds the precompiled header its target holds.\n")
  add_library(${name} OBJECT ${anchor})
endfunction()

# Whether `target` compiles C++ files of its own.
function(_sundrel_compiles_cxx target out)
  get_target_property(type ${target} TYPE)
  set(${out} FALSE PARENT_SCOPE)
  if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
    get_target_property(sources ${target} SOURCES)
    if(sources MATCHES "\\.cpp")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(_sundrel_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _sundrel_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every C++ target below the listed folders its precompiled header. Call it once, after
# every folder has been added.
function(sundrel_precompile_headers)
  if(NOT WIN32)
    return()
  endif()
  _sundrel_pch_holder(sundrel_pch_code)
  target_precompile_headers(sundrel_pch_code PRIVATE ${_sundrel_pch_common})
  _sundrel_pch_holder(sundrel_pch_tests)
  target_link_libraries(sundrel_pch_tests PRIVATE gtest)
  target_precompile_headers(sundrel_pch_tests PRIVATE ${_sundrel_pch_tests})
  # Every target starts with the options of the folders above it; one that added its own
  # cannot use the shared header.
  get_target_property(shared_options sundrel_pch_code COMPILE_OPTIONS)
  set(pch_warnings -Winvalid-pch -Wno-array-bounds -Wno-stringop-overread)
  foreach(holder sundrel_pch_code sundrel_pch_tests)
    target_compile_options(${holder} PRIVATE ${pch_warnings})
  endforeach()

  foreach(dir ${ARGN})
    _sundrel_targets_below(${CMAKE_SOURCE_DIR}/${dir} targets)
    foreach(target ${targets})
      _sundrel_compiles_cxx(${target} cxx)
      if(NOT cxx OR target MATCHES "^sundrel_pch_")
        continue()
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(options ${target} COMPILE_OPTIONS)
      set(headers ${_sundrel_pch_common})
      set(holder sundrel_pch_code)
      if(links MATCHES "(^|;)(gtest|gmock|gtest_main|gmock_main|sundrel_win_fixtures)(;|$)")
        set(headers ${_sundrel_pch_tests})
        set(holder sundrel_pch_tests)
      endif()
      if(NOT "${options}" STREQUAL "${shared_options}")
        target_precompile_headers(${target} PRIVATE ${headers})
      else()
        target_precompile_headers(${target} REUSE_FROM ${holder})
      endif()
      target_compile_options(${target} PRIVATE ${pch_warnings})
    endforeach()
  endforeach()
endfunction()
