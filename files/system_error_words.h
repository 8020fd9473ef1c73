#pragma once

#include "message/message.h"

// Says what a system error number means for someone saving or opening a
// file, in words that fit after "Cannot save "x": ".
Message DescribeSystemError(int error);
