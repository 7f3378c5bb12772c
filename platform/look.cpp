#include "look.h"
