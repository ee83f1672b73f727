#include "support/platform/LoopTest.h"
