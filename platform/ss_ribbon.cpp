#include "ss_ribbon.h"
