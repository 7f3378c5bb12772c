#include "key_preview.h"
