# SPDX-License-Identifier: MIT
# Writes the service worker with the build's version in it, a hash of the
# files it keeps, so that each build that changes one replaces the store, and
# each file's own hash, against which the worker checks what it stores.
#   cmake -DTEMPLATE=service_worker.js "-DKEPT=./=index.html;favicon.png=favicon.png" -DOUTPUT=sw.js
#     -P service_worker.cmake
# KEPT pairs each address the worker stores with the file served there.
set(hashes "")
set(entries "")
foreach(pair IN LISTS KEPT)
  string(FIND "${pair}" "=" at)
  string(SUBSTRING "${pair}" 0 ${at} address)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${pair}" ${at} -1 file)
  file(SHA256 "${file}" hash)
  string(APPEND hashes ${hash})
  list(APPEND entries "'${address}': '${hash}'")
endforeach()
list(JOIN entries ", " KEPT_HASHES)
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
