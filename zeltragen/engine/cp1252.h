// The Windows-1252 literal and conversions moved to the platform layer; this
// name stays for the zeltra sources that still include it.
#pragma once

#include "platform/cp1252.h"
