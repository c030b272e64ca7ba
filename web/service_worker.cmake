# SPDX-License-Identifier: MIT
# Writes the service worker with the build's version in it, a hash of the
# files it keeps, so that each build that changes one replaces the store.
#   cmake -DTEMPLATE=service_worker.js -DKEPT="index.html;..." -DOUTPUT=sw.js -P service_worker.cmake
set(hashes "")
foreach(file IN LISTS KEPT)
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
