#include "ss_option.h"
