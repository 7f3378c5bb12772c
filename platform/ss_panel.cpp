#include "ss_panel.h"
