#include "hint_label.h"
