#pragma once

#include "message/message.h"

#include <string_view>

// Why a section, key and value cannot be written to a profile file so that
// they read back as the same entry, in words that fit after "Cannot save
// "x": "; empty when they can. A section name may not be empty, hold ']' or
// a line break, or begin or end with a blank; a key may not be empty, hold
// '=' or a line break, begin with ';' or '[', or begin or end with a blank;
// a value may not hold a line break.
Message FindEntryProblem(std::string_view section, std::string_view key, std::string_view value);
