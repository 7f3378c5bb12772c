#include "ss_frame.h"
