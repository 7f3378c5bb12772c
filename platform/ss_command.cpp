#include "ss_command.h"
