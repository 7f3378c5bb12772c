#include "frame_pacer.h"
