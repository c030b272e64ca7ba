# SPDX-License-Identifier: MIT
# Settings of the WebAssembly build (em++ through emcmake); the other
# defaults of cmake/KelvaraOptions.cmake apply after these.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel)
endif()

# Without exceptions em++ aborts on the first throw, losing buffered output.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# em++'s JavaScript optimizer needs acorn, which Debian keeps in its own folder.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# Programs run under node unless their folder says otherwise (web/ does):
# compiled at once, since node's fetch cannot load the module, with standard
# input and output straight on the process's own, and main's return value
# as the exit status.
find_program(NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE})
add_link_options(-sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
                 -sALLOW_MEMORY_GROWTH=1)
