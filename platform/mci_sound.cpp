#include "mci_sound.h"
