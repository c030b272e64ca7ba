// SPDX-License-Identifier: MIT
// One include, named by the build, compiled with only the include folders of
// what a part links: a header outside them must not be found.
#include PROBE_HEADER
