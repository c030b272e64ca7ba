// SPDX-License-Identifier: MIT
// The caption unscrambler: a stored text and its mask back to the caption.
#pragma once

#include <string>

// Turns a scrambled text back into plain text: a running subtraction of the
// mask from the text over printable ASCII (32 to 126), modulo 95.
//
// Returns the error text when the result is not printable. Throws
// plant::RangeError for a character below 32, a step leaving 0 to 255 or an
// input longer than 255, and plant::int32::DivisionByZero for an empty mask
// with a non-empty text.
std::string Unscramble(const std::string& Mask, const std::string& Scrambled);

inline const std::string UnscrambleErrorText = "qErr:Invalid char in result.. changes needed in KB73swp.";
