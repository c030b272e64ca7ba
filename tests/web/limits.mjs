// SPDX-License-Identifier: MIT
// How long the browser tests wait for anything: a state that has not come
// within these bounds on a busy machine is not coming.

// One wait for a state of the page, or for the driver's own waits.
export const WaitLimit = 20000;

// A browser starting, and any one call to it.
export const Limits = { timeout: 60000, protocolTimeout: 60000 };
