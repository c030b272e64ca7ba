// SPDX-License-Identifier: MIT
// The window caption, stored scrambled.
#pragma once

#include <string>

// The window caption is kept scrambled; Unscramble turns it back into text.
inline const std::string StoredMask = "Y]gxF%@>Dy9m9M_D&2q3Uz>3Ja<9kn,sOc)o4+/luA4wbvvG<%<!frD%_r0s2k(";
inline const std::string StoredScrambledCaption = ")Me=f3 ^y,c(MADy S Bz/#BG/9\\[mbDd";
