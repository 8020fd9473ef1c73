#pragma once

#include "message/message.h"

#include <string_view>

// Texts that carry a puzzle in a form Kadrel does not read, known by how
// they start: JSON, another program's game identifier, NUL bytes (binary
// data, or UTF-16 without its mark). The reason, or an empty message for a
// text that may be read.
Message ForeignFormReason(std::string_view text);

// A text that writes its digits full width ("５３..７"), as East Asian
// input methods do: the reason, or an empty message when it has too few such
// digits to be a puzzle.
Message FullWidthReason(std::string_view text);
