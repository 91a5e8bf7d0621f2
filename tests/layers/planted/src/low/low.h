#pragma once

#include "high/high.h"  // planted: low reaches up
#include "low/other.h"
