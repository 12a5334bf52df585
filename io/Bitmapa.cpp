#include "Bitmapa.h"
