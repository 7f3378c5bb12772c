#include "window_services.h"
